// Loading a certificate record from the business database's certificate table.

#include "fiscal/signing/SignCertificate.h"

#include "authorization/AuthorizationCheck.h"
#include "component/nvdatabase/Dataset.h"
#include "fiscal/signing/CertificateQueries.h"
#include "fiscal/signing/SignDatasets.h"
#include "platform/Literals.h"
#include "platform/NumberText.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

constinit std::atomic<int> CurrentUser = 1;

// Aborts, after a message, unless the user may work with the certificates of other users.
void RequireAccessToForeignCertificates()
{
    TnvAuthorizationCheck& service = GetAuthorizationCheck(TnvAuthResponse::atrVerboseAbort);
    if (!service.Check(u"SIFMAILJOURNALCERTUSR"_s, TnvAuthPermission::atpUpdate))
        Abort();
}

} // namespace

void TnvSignCertificate::SetCurrentUserId(int userId)
{
    CurrentUser = userId;
}

bool TnvSignCertificate::LoadFromDB(const QVariant& certificateId)
{
    const int id = StrToIntDef(VarToStr(certificateId), -1);
    if (id < 0)
        return false;
    const TCachedCopy row = GetSignDatasets().DatasetSetCertificate(id);
    if (row->IsEmpty())
        return false;
    if (const TField& user = row->FieldByName(u"anUserId"_s); !user.IsNull() && user.AsInteger() != CurrentUser)
        RequireAccessToForeignCertificates();
    return LoadRow(*row, TnvSignCertificateOrigin::scoDB);
}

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
    // A query unpacks a compressed blob by itself; a cached copy may hold it as it is stored.
    const QByteArray stored = row.FieldByName(u"acCertificate"_s).AsBytes();
    LoadBytes(DecompressBlob(stored).value_or(stored), Decrypt(row.FieldByName(u"acInfo"_s).AsString()));
    FOrigin = origin;
    return FIsLoaded;
}

} // namespace korvale
