/*
 * Serves copies of certificate table rows through two cached queries, whose parameters are set
 * anew on every call. The lookup by certificate id is answered from the cache where possible,
 * while the lookup by group drops its cached rows and reads again. Both share one reread step,
 * which turns a failed read into an exception.
 */
#include "fiscal/signing/SignDatasets.h"

#include "component/nvdatabase/cache/CacheDatasetsThreadPool.h"
#include "fiscal/signing/CertificateQueries.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

constexpr QStringView CertificateTable = u"tSV_Certificates";

void Reread(TnvDatasetCache& query)
{
    if (!TCacheDatasets::RefreshTable(query, true, true))
        throw EDatabaseError(u"The certificate table cannot be read. %1"_s.arg(query.LastError));
}

} // namespace

TCachedCopy TSignDatasets::DatasetSetCertificate(int certificateId)
{
    if (PrepareCacheDataset(FDatasetSetCertificate, CertificateTable.toString()))
        ConfigureCertificateQuery(*FDatasetSetCertificate);
    SetCertificateParams(*FDatasetSetCertificate, certificateId);
    TCachedCopy copy;
    if (TryGetCachedCopy(*FDatasetSetCertificate, copy))
        return copy;
    // A cache miss costs one read; if that fails, the exception leaves before a copy is made.
    Reread(*FDatasetSetCertificate);
    return GetCachedCopy(*FDatasetSetCertificate);
}

TCachedCopy TSignDatasets::DatasetSetCertificateGroup(int group, int subgroup, int userId)
{
    if (PrepareCacheDataset(FDatasetSetCertificateGroup, CertificateTable.toString()))
        ConfigureCertificateGroupQuery(*FDatasetSetCertificateGroup);
    SetCertificateGroupParams(*FDatasetSetCertificateGroup, group, subgroup, userId);
    // The old rows go before the read, so the copy returned below cannot come from an earlier
    // call.
    FDatasetSetCertificateGroup->CacheToTrash();
    Reread(*FDatasetSetCertificateGroup);
    return GetCachedCopy(*FDatasetSetCertificateGroup);
}

TSignDatasets& GetSignDatasets()
{
    return CacheDatasetsThreadPool().ReturnClassObject<TSignDatasets>();
}

} // namespace korvale
