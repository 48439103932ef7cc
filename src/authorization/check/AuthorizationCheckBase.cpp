#include "authorization/check/AuthorizationCheckBase.h"

#include "authorization/check/ThreradPrepareListAuth.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/functions/StdProc.h"
#include "platform/Text.h"

namespace korvale {

namespace {

using enum TnvAuthEntity;
using enum TnvAuthPermission;

// The process has one service, so the kind can be the thread's rather than the service's.
thread_local TnvAuthResponse ThreadResponseKind = TnvAuthResponse::atrSilent;

struct TPermissionText {
    TnvAuthPermission Permission;
    QStringView Letter;
    QStringView Name;
};

constexpr TPermissionText PermissionTexts[] = {
    {atpNone, u"0", u"None"},
    {atpSelect, u"R", SelectPermission},
    {atpUpdate, u"W", UpdatePermission},
    {atpDelete, u"D", DeletePermission},
};

/// From a Connect until the Disconnect, also where the calling thread has no connection yet or has lost it.
bool IsConnected()
{
    TnvDatabase* database = FindDefaultDatabase();
    return database && ((database->CanConnect() && database->ConnectionSPID() != 0) || database->Connected());
}

/// Only a name that is peculiar to some kinds may be missing from a set without denying.
void Decide(TnvCheckResponse& response, const TPermissions* permissions)
{
    const QString& name = response.FAuthPermissionStr;
    if (const TPermission* permission = permissions ? permissions->ByName(name) : nullptr)
        response.LoadPermission(*permission);
    else if (!permissions || TnvAuthorizationCheckBase::AuthPermissionStrToType(name) != atpNone)
        response.Deny();
}

void LookUp(TnvCheckResponse& response, TEntityCache& cache)
{
    const QString& key = response.FAuthFunc;
    TEntityCache::TList list = cache.GetEntities(response.FAuthEntity);
    TEntity* entity = list->Find(key);
    if (!entity) {
        list = cache.ReloadEntities(response.FAuthEntity);
        entity = list ? list->Find(key) : nullptr;
    }
    if (!entity) {
        DeveloperError(u"No authorization is defined for \"%1\""_s.arg(key));
        return;
    }
    response.LoadEntity(*entity);
    Decide(response, list->PermissionsOn(*entity));
}

} // namespace

TnvAuthResponse TnvAuthorizationCheckBase::ResponseKind() const
{
    return ThreadResponseKind;
}

void TnvAuthorizationCheckBase::SetResponseKind(TnvAuthResponse kind)
{
    ThreadResponseKind = kind;
}

TnvAuthorizationCheckBase::TnvAuthorizationCheckBase()
    : FCache(std::make_shared<TEntityCache>())
{
}

TnvAuthorizationCheckBase::~TnvAuthorizationCheckBase() = default;

void TnvAuthorizationCheckBase::Prepare(int userId)
{
    if (!FCache->SetUserId(userId))
        return;
    FReadFromDbNeeded = true;
    StartLoaders();
}

bool TnvAuthorizationCheckBase::IsPrepared() const
{
    FCache->WaitForTree();
    return FCache->UserId().has_value();
}

int TnvAuthorizationCheckBase::UserId() const
{
    return FCache->UserId().value_or(0);
}

void TnvAuthorizationCheckBase::Clear()
{
    FReadFromDbNeeded = true;
    FCache->Clear();
}

void TnvAuthorizationCheckBase::Refresh()
{
    Clear();
    if (FCache->UserId())
        StartLoaders();
}

void TnvAuthorizationCheckBase::RefreshEntities(const TEntities& entities)
{
    FCache->DropOthers(entities);
}

void TnvAuthorizationCheckBase::StartLoaders()
{
    for (const TnvAuthEntity kind : {ateAuthorization, ateSetDash, ateDocumentType})
        TnvThreradPrepareListAuth::Run(FCache, kind);
}

TnvAuthPermission TnvAuthorizationCheckBase::AuthPermissionStrToType(const QString& text)
{
    for (const TPermissionText& entry : PermissionTexts) {
        if (text == entry.Letter || SameText(text, entry.Name))
            return entry.Permission;
    }
    if (text.size() == 1)
        DeveloperError(u"\"%1\" is no permission"_s.arg(text));
    return atpNone;
}

QString TnvAuthorizationCheckBase::PermissionName(TnvAuthPermission permission)
{
    for (const TPermissionText& entry : PermissionTexts) {
        if (entry.Permission == permission)
            return entry.Name.toString();
    }
    throw EArgumentException(u"%1 is no permission"_s.arg(static_cast<int>(permission)));
}

TnvCheckResponse TnvAuthorizationCheckBase::ResolvePermission(
    const QString& value, const QString& valueSub, TnvAuthEntity kind, TDateTime date, const QString& permission)
{
    if (IsBlank(value) && IsBlank(valueSub))
        return ResolvePermission(u"APPL"_s, {}, ateAuthorization, date, PermissionName(atpSelect));

    TnvCheckResponse response;
    const bool hasUser = FCache->UserId().has_value();
    if (!hasUser && !IsConnected()) {
        response.FGrantedPeriod = true;
        return response;
    }
    response.LoadAuth(IsBlank(valueSub) ? value : value + u'-' + valueSub, permission, kind, date);
    if (hasUser)
        LookUp(response, *FCache);
    else
        response.Deny();
    return response;
}

} // namespace korvale
