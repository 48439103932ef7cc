#include "authorization/storage/KindProcedures.h"

#include "platform/Exception.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

using enum TnvAuthEntity;

/// The names follow from the prefix, unless one is spelled out.
struct TKindRow {
    TnvAuthEntity Kind;
    QStringView Prefix;
    QStringView Entities = {};
    QStringView EntitiesWithSecurity = {};
    QStringView Securities = {};
    QStringView Save = {};
};

constexpr TKindRow Kinds[] = {
    {.Kind = ateAuthorization,
        .Prefix = u"psv_authorization",
        .Entities = u"[dbo].[psv_authorization_tree]",
        .EntitiesWithSecurity = u"[dbo].[psv_authorization_tree]",
        .Securities = u"[dbo].[psv_principal_inherited_security]"},
    {.Kind = ateDocumentType, .Prefix = u"psv_document_type", .Entities = u"[dbo].[pSV_SetDocType_select]"},
    {ateDocumentTypeStat, u"pSV_SetDocTypeStat"},
    {ateDocumentTypeStatP, u"pSV_SetDocTypeStatP"},
    {ateItemCategory, u"pTK_SetItemCateg"},
    {ateCostDrv, u"pTK_CostDrv"},
    {ateSubjType, u"pTK_SetSubjType"},
    {ateDepartment, u"pTK_SetSubjDepartment"},
    {ateWarehouse, u"pTK_SetSubjWarehouse"},
    {ateSetAccount, u"pOR_SetAccount"},
    {.Kind = ateSetDocTypeBankStmnt,
        .Prefix = u"pSV_SetDocTypeBankStmnts",
        .Save = u"[dbo].[pSV_SetDocTypeBankStmntsBankStmnts_security_save]"},
    {.Kind = ateCustPost, .Prefix = u"pTK_SetCustPost", .Save = u"[pTK_SetCustPost_security_save]"},
    {.Kind = ateFinReport, .Prefix = u"pTK_Finreport", .Save = u"[dbo].[pTK_FinReport_security_save]"},
    {ateDashboard, u"pVX_Dash"},
    {ateDashRep, u"pVX_DashRep"},
    {ateSetDash, u"pVX_SetDash"},
    {atePELKO, u"pSV_Sqli"},
    {ateReport, u"pSV_Reports"},
};
static_assert(std::size(Kinds) == EntityKindCount);

} // namespace

size_t KindIndex(TnvAuthEntity kind)
{
    for (size_t index = 0; index < EntityKindCount; ++index) {
        if (Kinds[index].Kind == kind)
            return index;
    }
    throw EArgumentException(u"Add support for \"%1\""_s.arg(static_cast<int>(kind)));
}

TKindProcedures KindProcedures(TnvAuthEntity kind)
{
    const TKindRow& row = Kinds[KindIndex(kind)];
    const auto name = [&row](QStringView suffix, QStringView irregular = {}) {
        return irregular.isEmpty() ? u"[dbo].[%1_%2]"_s.arg(row.Prefix, suffix) : irregular.toString();
    };
    return {
        .Entities = name(u"select", row.Entities),
        .EntitiesWithSecurity = name(u"security_select", row.EntitiesWithSecurity),
        .Securities = name(u"security_select", row.Securities),
        .MissingPrincipals = name(u"security_missing_select"),
        .Save = name(u"security_save", row.Save),
        .Delete = name(u"security_delete"),
    };
}

} // namespace korvale
