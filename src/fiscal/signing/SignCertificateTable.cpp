// Loading a certificate record from the business database's certificate table.

#include "fiscal/signing/SignCertificate.h"

#include "component/nvdatabase/Dataset.h"
#include "fiscal/signing/CertificateQueries.h"
#include "platform/Literals.h"

namespace korvale {

bool TnvSignCertificate::LoadFromDBGroup(int group, int subgroup, int userId)
{
    if (group % 100 != 0)
        return false;
    const auto query = GetDefaultDatabase().CreateDataset();
    ConfigureCertificateGroupQuery(*query);
    SetCertificateGroupParams(*query, group, subgroup, userId);
    query->Open();
    return !query->IsEmpty() && LoadRow(*query, TnvSignCertificateOrigin::scoDBGroup);
}

bool TnvSignCertificate::LoadRow(TDataSet& row, TnvSignCertificateOrigin origin)
{
    const QByteArray stored = row.FieldByName(u"acCertificate"_s).AsBytes();
    LoadBytes(DecompressBlob(stored).value_or(stored), Decrypt(row.FieldByName(u"acInfo"_s).AsString()));
    FOrigin = origin;
    return FIsLoaded;
}

} // namespace korvale
