#pragma once

// The process-wide service that tells whether the current user may do something:
//
//     GetAuthorizationCheck(TnvAuthResponse::atrVerboseAbort).Check(function, TnvAuthPermission::atpSelect);
//
// This class adds the rules for documents of other clerks; the general checks are those of its base.

#include "authorization/check/AuthorizationCheckCustom.h"

namespace korvale {

class TDataSet;

class TnvAuthorizationCheck : public TnvAuthorizationCheckCustom {
public:
    // Whether the user may work on the current document of the dataset's topmost master. One that names another
    // clerk needs the permission on the clerk function. The first argument plays no part.
    bool CheckClerkMove(const QString& funcAuth, TnvAuthPermission permission, TDataSet* dataset);
    bool CheckClerkMove(const QString& value, TnvAuthEntityPermissions permission, TDataSet* dataset);
    bool CheckClerkOrder(const QString& funcAuth, TnvAuthPermission permission, TDataSet* dataset);
    bool CheckClerkOrder(const QString& value, TnvAuthEntityPermissions permission, TDataSet* dataset);

    // As TableOpen, but a user who lacks the clerk function gets no documents of other clerks.
    bool TableOpenMove(TnvDataset& dataset, const QString& funcAuth);
    bool TableOpenMove(TnvDataset& dataset, const QString& value, TnvAuthEntity entity, TDateTime dateCheck = {});
    bool TableOpenOrder(TnvDataset& dataset, const QString& funcAuth);
    bool TableOpenOrder(TnvDataset& dataset, const QString& value, TnvAuthEntity entity, TDateTime dateCheck = {});

    bool IsSQLInterActive(TnvAuthPermission permission);

private:
    bool CheckClerk(QStringView clerkFunction, TnvAuthEntity entity, const QString& permission, TDataSet* dataset);
    bool TableOpenForClerk(TnvDataset& dataset, QStringView clerkFunction, TnvAuthPermission permission);
};

/// Creates the service on first use. `responseKind` governs the reports of the checks that follow.
TnvAuthorizationCheck& GetAuthorizationCheck(TnvAuthResponse responseKind);

/// Ends the service before the program's end or the library's unloading would. No check may be running.
void FreeAuthorizationCheck();

} // namespace korvale
