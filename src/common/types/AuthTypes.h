/*
 * Defines the entities, permissions and responses of authorization as enumerations whose names can
 * be read at run time. TnvAuthEntityPermissions joins an entity and a permission in one value, and
 * the two functions at the end take it apart again. They rely on the order and the spelling of its
 * enumerators, so changes to that enumeration affect their results.
 */
#pragma once

// The vocabulary of every authorization call.

#include <QObject>
#include <QString>

namespace korvale {

namespace authtypes {
// Gives the namespace the meta-object that the Q_ENUM_NS lines below register with. The using
// declarations further down make the types usable directly from korvale.
Q_NAMESPACE

// How a denial is reported: silently or with a message, and whether it then aborts.
enum class TnvAuthResponse { atrSilent, atrVerbose, atrSilentAbort, atrVerboseAbort };
Q_ENUM_NS(TnvAuthResponse)

enum class TnvAuthEntity {
    // Also the answer of AuthEntityPermissionToAuthEntity for a value that belongs to no entity's
    // range.
    ateAuthorization,
    ateDocumentType,
    ateDocumentTypeStat,
    ateDocumentTypeStatP,
    ateItemCategory,
    ateCostDrv,
    ateSubjType,
    ateDepartment,
    ateWarehouse,
    ateSetAccount,
    ateSetDocTypeBankStmnt,
    ateCustPost,
    ateFinReport,
    ateDashboard,
    ateDashRep,
    ateSetDash,
    // The entity of the cpSqli values, although the names differ.
    atePELKO,
    ateReport,
};
Q_ENUM_NS(TnvAuthEntity)

enum class TnvAuthPermission { atpNone, atpSelect, atpUpdate, atpDelete };
Q_ENUM_NS(TnvAuthPermission)

// Each value names an entity and one of its permissions.
enum class TnvAuthEntityPermissions {
    // The values of one entity must stay adjacent, because the mapping to entities tests ranges.
    // No numbers are given explicitly, so inserting a value shifts all those behind it.
    cpCostDrv_Delete,
    cpCostDrv_Select,
    cpCostDrv_Update,
    cpCostDrv_UpdatePeriod,
    cpDash_Delete,
    cpDash_Select,
    cpDash_Update,
    cpDashRep_Delete,
    cpDashRep_Select,
    cpDashRep_Update,
    cpFinreport_Delete,
    cpFinreport_Print,
    cpFinreport_Select,
    cpFinreport_Update,
    cpReports_Delete,
    cpReports_Select,
    cpReports_Update,
    cpSetAccount_Delete,
    cpSetAccount_Select,
    cpSetAccount_Update,
    cpSetAccountPlan_Delete,
    cpSetAccountPlan_Select,
    cpSetAccountPlan_Update,
    cpSetCustPost_Delete,
    cpSetCustPost_Select,
    cpSetCustPost_Update,
    cpSetDash_Delete,
    cpSetDash_Select,
    cpSetDash_Update,
    cpSetDoctype_Confirmation,
    cpSetDoctype_ConfirmedDelete,
    cpSetDoctype_ConfirmedSelect,
    cpSetDoctype_ConfirmedUpdate,
    cpSetDoctype_Delete,
    cpSetDoctype_LedgerItemDelete,
    cpSetDoctype_OverPaymentAllowed,
    cpSetDoctype_OwnerConfirmation,
    cpSetDoctype_OwnerConfirmedDelete,
    cpSetDoctype_OwnerConfirmedUpdate,
    cpSetDoctype_OwnerDelete,
    cpSetDoctype_OwnerSelect,
    cpSetDoctype_OwnerUpdate,
    cpSetDoctype_Select,
    cpSetDoctype_Update,
    cpSetDoctype_UpdatePeriod,
    cpSetDocTypeBankStmnts_Confirmation,
    cpSetDocTypeBankStmnts_PostOverview,
    cpSetDocTypeBankStmnts_Reread,
    cpSetDocTypeStat_Delete,
    cpSetDocTypeStat_Select,
    cpSetDocTypeStat_Update,
    cpSetDocTypeStatP_Delete,
    cpSetDocTypeStatP_Select,
    cpSetDocTypeStatP_Update,
    cpSetItemCateg_Delete,
    cpSetItemCateg_Select,
    cpSetItemCateg_Update,
    cpSetItemCateg_UpdatePeriod,
    cpSetSubjDepartment_Delete,
    cpSetSubjDepartment_Select,
    cpSetSubjDepartment_Update,
    cpSetSubjDepartment_UpdatePeriod,
    cpSetSubjType_Delete,
    cpSetSubjType_Select,
    cpSetSubjType_Update,
    cpSetSubjWarehouse_Delete,
    cpSetSubjWarehouse_Select,
    cpSetSubjWarehouse_Update,
    cpSetSubjWarehouse_UpdatePeriod,
    cpSqli_Delete,
    cpSqli_Select,
    cpSqli_Update,
    // Stands outside the ranges and has no underscore, so its entity is ateAuthorization and its
    // permission name "DoNotUse".
    cpDoNotUse,
};
// AuthEntityPermissionName needs this registration to turn a value into its name.
Q_ENUM_NS(TnvAuthEntityPermissions)

} // namespace authtypes

using authtypes::TnvAuthEntity;
using authtypes::TnvAuthEntityPermissions;
using authtypes::TnvAuthPermission;
using authtypes::TnvAuthResponse;

// Several groups can share an entity: cpSetAccount_Select and cpSetAccountPlan_Select both give
// ateSetAccount.
TnvAuthEntity AuthEntityPermissionToAuthEntity(TnvAuthEntityPermissions permission);

// The permission's half of the value's name: "UpdatePeriod" for cpCostDrv_UpdatePeriod.
QString AuthEntityPermissionName(TnvAuthEntityPermissions permission);

} // namespace korvale
