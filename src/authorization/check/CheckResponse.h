#pragma once

// What is known about one request for a permission.

#include "common/types/AuthTypes.h"
#include "platform/DateTime.h"

namespace korvale {

class TEntity;
class TPermission;

struct TnvCheckResponse {
    enum TStage {
        Cleared,
        Requested, ///< The request is recorded, but nothing guards it.
        Decided,
    };

    void Clear() { *this = {}; }
    void LoadAuth(const QString& key, const QString& permissionName, TnvAuthEntity kind, TDateTime date);
    void LoadEntity(const TEntity& entity);
    void LoadPermission(const TPermission& permission);
    /// Decides against the request where there is no permission to ask.
    void Deny() { FIsLoaded = Decided; }

    TStage FIsLoaded = Cleared;
    bool FGranted = false;
    int FPeriod = -1; ///< Days; -1 for a permission without a period.
    bool FGrantedPeriod = false; ///< Granted, and within the period.
    QString FPermissionName;
    QString FPermissionCaption; ///< No permission has a caption.
    QString FValue;
    QString FAuthFunc; ///< The key that was looked up.
    QString FAuthPermissionStr;
    TnvAuthEntity FAuthEntity = TnvAuthEntity::ateAuthorization;
    TDateTime FAuthDate;
    QString FEntityTitle;
};

} // namespace korvale
