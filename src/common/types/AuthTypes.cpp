/*
 * Maps a combined permission value back to its two halves, the entity and the name of the
 * permission. The entity comes from a table of value ranges, so it depends on the order of the
 * enumeration; the name is cut from the enumerator's own spelling, so renaming one changes the
 * result.
 */
#include "common/types/AuthTypes.h"

#include <QMetaEnum>

namespace korvale {

namespace {

using enum TnvAuthEntity;
using enum TnvAuthEntityPermissions;

struct TEntityRange {
    TnvAuthEntityPermissions First;
    TnvAuthEntityPermissions Last;
    TnvAuthEntity Entity;
};

// Both ends are inclusive. A value added before the first or behind the last of its group needs
// its row changed here. The cpSetAccount row runs on through the cpSetAccountPlan values, so both
// share ateSetAccount.
constexpr TEntityRange EntityRanges[] = {
    {cpCostDrv_Delete, cpCostDrv_UpdatePeriod, ateCostDrv},
    {cpDash_Delete, cpDash_Update, ateDashboard},
    {cpDashRep_Delete, cpDashRep_Update, ateDashRep},
    {cpFinreport_Delete, cpFinreport_Update, ateFinReport},
    {cpReports_Delete, cpReports_Update, ateReport},
    {cpSetAccount_Delete, cpSetAccountPlan_Update, ateSetAccount},
    {cpSetCustPost_Delete, cpSetCustPost_Update, ateCustPost},
    {cpSetDash_Delete, cpSetDash_Update, ateSetDash},
    {cpSetDoctype_Confirmation, cpSetDoctype_UpdatePeriod, ateDocumentType},
    {cpSetDocTypeBankStmnts_Confirmation, cpSetDocTypeBankStmnts_Reread, ateSetDocTypeBankStmnt},
    {cpSetDocTypeStat_Delete, cpSetDocTypeStat_Update, ateDocumentTypeStat},
    {cpSetDocTypeStatP_Delete, cpSetDocTypeStatP_Update, ateDocumentTypeStatP},
    {cpSetItemCateg_Delete, cpSetItemCateg_UpdatePeriod, ateItemCategory},
    {cpSetSubjDepartment_Delete, cpSetSubjDepartment_UpdatePeriod, ateDepartment},
    {cpSetSubjType_Delete, cpSetSubjType_Update, ateSubjType},
    {cpSetSubjWarehouse_Delete, cpSetSubjWarehouse_UpdatePeriod, ateWarehouse},
    {cpSqli_Delete, cpSqli_Update, atePELKO},
};

} // namespace

TnvAuthEntity AuthEntityPermissionToAuthEntity(TnvAuthEntityPermissions permission)
{
    for (const TEntityRange& range : EntityRanges) {
        if (permission >= range.First && permission <= range.Last)
            return range.Entity;
    }
    // Reached by cpDoNotUse, which lies in no range.
    return ateAuthorization;
}

QString AuthEntityPermissionName(TnvAuthEntityPermissions permission)
{
    // valueToKey gives null for a number that is no enumerator, and the result is then an empty
    // string.
    const QString name =
        QString::fromLatin1(QMetaEnum::fromType<TnvAuthEntityPermissions>().valueToKey(static_cast<int>(permission)));
    // cpDoNotUse names no entity: only its prefix goes.
    return name.contains(u'_') ? name.section(u'_', 1, 1) : name.mid(2);
}

} // namespace korvale
