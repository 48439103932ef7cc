/*
 * Answers permission questions in two ways: as a yes or no that passes through Verdict, which
 * reports a refusal, and as the highest permission granted, found silently by probing. The
 * overloads fill in an empty sub-value or the authorization kind and end in ResolvePermission,
 * whose response carries the decision. TableOpen turns the probed permission into the state of a
 * dataset.
 */
#include "authorization/check/AuthorizationCheckCustom.h"

#include "component/nvdatabase/Dataset.h"

namespace korvale {

using enum TnvAuthPermission;

bool TnvAuthorizationCheckCustom::Check(const QString& funcAuth, TnvAuthPermission permission, TDateTime dateCheck)
{
    return Verdict(
        ResolvePermission(funcAuth, {}, TnvAuthEntity::ateAuthorization, dateCheck, PermissionName(permission)));
}

bool TnvAuthorizationCheckCustom::Check(const QString& value, TnvAuthEntityPermissions permission, TDateTime dateCheck)
{
    return Check(value, {}, permission, dateCheck);
}

bool TnvAuthorizationCheckCustom::Check(
    const QString& value, const QString& valueSub, TnvAuthEntityPermissions permission, TDateTime dateCheck)
{
    return Verdict(Resolve(value, valueSub, permission, dateCheck));
}

bool TnvAuthorizationCheckCustom::CheckAny(
    const QString& value, const QList<TnvAuthEntityPermissions>& permissions, TDateTime dateCheck)
{
    TnvCheckResponse response;
    for (const TnvAuthEntityPermissions permission : permissions) {
        response = Resolve(value, {}, permission, dateCheck);
        if (response.FGrantedPeriod)
            return true;
    }
    // Only the permission tried last is reported, not each one. Verdict's result is dropped
    // because it is true for an undecided response: an empty list leaves the response Cleared, yet
    // the answer is still false.
    Verdict(response);
    return false;
}

TnvAuthPermission TnvAuthorizationCheckCustom::CheckAuthPermission(
    const QString& funcAuth, const QString& value, TnvAuthEntity entity, TDateTime dateCheck)
{
    // The strongest comes first, so the first hit is the highest: with update and select granted
    // but not delete, the second pass returns atpUpdate. Verdict must stay out of this loop, since
    // its date check calls this method.
    for (const TnvAuthPermission permission : {atpDelete, atpUpdate, atpSelect}) {
        if (ResolvePermission(funcAuth, value, entity, dateCheck, PermissionName(permission)).FGrantedPeriod)
            return permission;
    }
    return atpNone;
}

TnvAuthPermission TnvAuthorizationCheckCustom::CheckAuthPermission(
    const QString& funcAuth, TnvAuthEntity entity, TDateTime dateCheck)
{
    return CheckAuthPermission(funcAuth, {}, entity, dateCheck);
}

bool TnvAuthorizationCheckCustom::TableOpen(TnvDataset& dataset, const QString& funcAuth, TDateTime dateCheck)
{
    return TableOpen(dataset, funcAuth, TnvAuthEntity::ateAuthorization, dateCheck);
}

bool TnvAuthorizationCheckCustom::TableOpen(
    TnvDataset& dataset, const QString& value, TnvAuthEntity entity, TDateTime dateCheck)
{
    return TableOpen(dataset, value, {}, entity, dateCheck);
}

bool TnvAuthorizationCheckCustom::TableOpen(
    TnvDataset& dataset, const QString& value, const QString& valueSub, TnvAuthEntity entity, TDateTime dateCheck)
{
    return ApplyTableAccess(dataset, CheckAuthPermission(value, valueSub, entity, dateCheck));
}

bool TnvAuthorizationCheckCustom::ApplyTableAccess(TnvDataset& dataset, TnvAuthPermission permission)
{
    if (permission == atpNone) {
        dataset.Close();
        return false;
    }
    // The mode is changed only on a closed dataset, and one that already has the right mode is not
    // closed.
    if (const bool editable = permission != atpSelect; editable != dataset.Editable()) {
        dataset.Close();
        dataset.SetEditable(editable);
    }
    dataset.Open();
    return true;
}

TnvCheckResponse TnvAuthorizationCheckCustom::Resolve(
    const QString& value, const QString& valueSub, TnvAuthEntityPermissions permission, TDateTime dateCheck)
{
    // One enumerator yields both the entity kind and the permission name, so the two cannot
    // disagree.
    return ResolvePermission(
        value, valueSub, AuthEntityPermissionToAuthEntity(permission), dateCheck, AuthEntityPermissionName(permission));
}

} // namespace korvale
