#include "authorization/check/CheckResponse.h"

namespace korvale {

void TnvCheckResponse::LoadAuth(const QString& key, const QString& permissionName, TnvAuthEntity kind, TDateTime date)
{
    FIsLoaded = Requested;
    FAuthFunc = key;
    FAuthPermissionStr = permissionName;
    FAuthEntity = kind;
    FAuthDate = date;
}

} // namespace korvale
