#pragma once

// The checks of functions and entities. A date is that of a document, and limits the permissions that have a period.
// A denial is reported as ResponseKind says, which may raise EAbort. A list that cannot be loaded raises its error.
// While no user is prepared and no database is connected, everything is granted.

#include "authorization/check/AuthorizationCheckBase.h"

namespace korvale {

class TnvDataset;

class TnvAuthorizationCheckCustom : public TnvAuthorizationCheckBase {
public:
    // A name that the database does not list is not guarded, and passes. The empty name stands for the application.
    bool Check(const QString& funcAuth, TnvAuthPermission permission, TDateTime dateCheck = {});
    bool Check(const QString& value, TnvAuthEntityPermissions permission, TDateTime dateCheck = {});
    bool Check(
        const QString& value, const QString& valueSub, TnvAuthEntityPermissions permission, TDateTime dateCheck = {});

    /// An unknown name is refused, but not reported.
    bool CheckAny(const QString& value, const QList<TnvAuthEntityPermissions>& permissions, TDateTime dateCheck = {});

    TnvAuthPermission CheckAuthPermission(
        const QString& funcAuth, const QString& value, TnvAuthEntity entity, TDateTime dateCheck = {}) override;
    TnvAuthPermission CheckAuthPermission(
        const QString& funcAuth, TnvAuthEntity entity, TDateTime dateCheck = {}) override;

    // Opens the dataset read-only or editable, as the user's permission allows; without any, closes it.
    bool TableOpen(TnvDataset& dataset, const QString& funcAuth, TDateTime dateCheck = {});
    bool TableOpen(TnvDataset& dataset, const QString& value, TnvAuthEntity entity, TDateTime dateCheck = {});
    bool TableOpen(TnvDataset& dataset, const QString& value, const QString& valueSub, TnvAuthEntity entity,
        TDateTime dateCheck = {});

protected:
    static bool ApplyTableAccess(TnvDataset& dataset, TnvAuthPermission permission);

private:
    TnvCheckResponse Resolve(
        const QString& value, const QString& valueSub, TnvAuthEntityPermissions permission, TDateTime dateCheck);
};

} // namespace korvale
