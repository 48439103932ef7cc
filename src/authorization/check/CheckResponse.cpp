/*
 * Records one request step by step, from the question to the decision. LoadAuth has to run before
 * LoadPermission, which judges the period by the date stored there.
 */
#include "authorization/check/CheckResponse.h"

#include "authorization/model/Entity.h"

namespace korvale {

void TnvCheckResponse::LoadAuth(const QString& key, const QString& permissionName, TnvAuthEntity kind, TDateTime date)
{
    FIsLoaded = Requested;
    FAuthFunc = key;
    FAuthPermissionStr = permissionName;
    FAuthEntity = kind;
    FAuthDate = date;
}

void TnvCheckResponse::LoadEntity(const TEntity& entity)
{
    FEntityTitle = entity.Title;
}

void TnvCheckResponse::LoadPermission(const TPermission& permission)
{
    FIsLoaded = Decided;
    FPermissionName = permission.Name();
    FGranted = permission.Granted();
    // Holds for a permission without a period, where FPeriod keeps its -1; one with a period
    // replaces it below.
    FGrantedPeriod = FGranted;
    if (const auto* withPeriod = dynamic_cast<const TPeriodPermission*>(&permission)) {
        FPeriod = withPeriod->Period();
        FGrantedPeriod = withPeriod->GrantedPeriod(FAuthDate);
    }
}

} // namespace korvale
