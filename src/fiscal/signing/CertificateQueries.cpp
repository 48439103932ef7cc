/*
 * Builds two queries that share their columns and settings and differ only in the condition. A
 * dataset is configured first, then given its parameter values, and opened by the caller.
 */
#include "fiscal/signing/CertificateQueries.h"

#include "component/nvdatabase/Dataset.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

void Configure(TnvDataset& query, QStringView condition)
{
    query.SetDontHandleException(true);
    query.SetCompressBlobs(true);
    query.SetKeyFields(u"anQID"_s);
    query.SetUpdatingTable(u"tSV_Certificates"_s);
    query.SetSQL(
        u"select  \r  C.acCertificate, C.acInfo, C.acState, C.anUserId\rfrom\r  tSV_Certificates C\rwhere \r  %1"_s.arg(
            condition));
    // The parameters come from the names in the SQL text, so this must follow SetSQL. Both
    // conditions compare numbers only.
    for (TParam& param : query.Params())
        param.SetDataType(TFieldType::ftInteger);
}

} // namespace

void ConfigureCertificateQuery(TnvDataset& query)
{
    Configure(query, u"C.anQId = :nCertificateId");
}

void ConfigureCertificateGroupQuery(TnvDataset& query)
{
    // With group 100, subgroup 102 and user 0, this finds rows of user 0 and rows without a user.
    Configure(query,
        u"C.anGroup = :nGroup\r  and C.anGroupSub = :nGroupSub\r  and (C.anUserId = :nUserId or C.anUserId is Null)");
}

void SetCertificateParams(TnvDataset& query, int certificateId)
{
    query.SetParam(u"nCertificateId"_s, certificateId);
}

void SetCertificateGroupParams(TnvDataset& query, int group, int subgroup, int userId)
{
    // These names must match the placeholders in the group condition.
    query.SetParam(u"nGroup"_s, group);
    query.SetParam(u"nGroupSub"_s, subgroup);
    query.SetParam(u"nUserId"_s, userId);
}

} // namespace korvale
