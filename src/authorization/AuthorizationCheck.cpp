#include "authorization/AuthorizationCheck.h"

#include "authorization/check/ClerkRestriction.h"
#include "authorization/check/ThreradPrepareListAuth.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/StdProc.h"
#include "dataset/DataSource.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

using enum TnvAuthEntity;
using enum TnvAuthPermission;

// The functions that open the goods movements and the orders of other clerks.
constexpr QStringView MoveClerkFunction = u"PROMETNOTUSERNOTECLERK";
constexpr QStringView OrderClerkFunction = u"NAROCNOTUSERNOTECLERK";

const TnvDataset& TopMaster(const TnvDataset& dataset)
{
    const TDataSource* source = dataset.MasterSource();
    const auto* master = source ? qobject_cast<const TnvDataset*>(source->DataSet()) : nullptr;
    return master ? TopMaster(*master) : dataset;
}

bool NamesAnotherClerk(const TnvDataset& document, int userId)
{
    return std::ranges::any_of(ClerkFields, [&](QStringView name) {
        const TField* field = document.FindField(name.toString());
        return field && field->AsInteger() != 0 && field->AsInteger() != userId;
    });
}

struct TInstance {
    std::mutex Lock;
    std::unique_ptr<TnvAuthorizationCheck> Service;
};

TInstance& Instance()
{
    static TInstance instance;
    return instance;
}

} // namespace

bool TnvAuthorizationCheck::CheckClerkMove(const QString&, TnvAuthPermission permission, TDataSet* dataset)
{
    return CheckClerk(MoveClerkFunction, ateAuthorization, PermissionName(permission), dataset);
}

bool TnvAuthorizationCheck::CheckClerkMove(const QString&, TnvAuthEntityPermissions permission, TDataSet* dataset)
{
    return CheckClerk(
        MoveClerkFunction, AuthEntityPermissionToAuthEntity(permission), AuthEntityPermissionName(permission), dataset);
}

bool TnvAuthorizationCheck::CheckClerkOrder(const QString&, TnvAuthPermission permission, TDataSet* dataset)
{
    return CheckClerk(OrderClerkFunction, ateAuthorization, PermissionName(permission), dataset);
}

bool TnvAuthorizationCheck::CheckClerkOrder(const QString&, TnvAuthEntityPermissions permission, TDataSet* dataset)
{
    return CheckClerk(OrderClerkFunction, AuthEntityPermissionToAuthEntity(permission),
        AuthEntityPermissionName(permission), dataset);
}

bool TnvAuthorizationCheck::TableOpenMove(TnvDataset& dataset, const QString& funcAuth)
{
    return TableOpenMove(dataset, funcAuth, ateAuthorization);
}

bool TnvAuthorizationCheck::TableOpenMove(
    TnvDataset& dataset, const QString& value, TnvAuthEntity entity, TDateTime dateCheck)
{
    return TableOpenForClerk(dataset, MoveClerkFunction, CheckAuthPermission(value, entity, dateCheck));
}

bool TnvAuthorizationCheck::TableOpenOrder(TnvDataset& dataset, const QString& funcAuth)
{
    return TableOpenOrder(dataset, funcAuth, ateAuthorization);
}

bool TnvAuthorizationCheck::TableOpenOrder(
    TnvDataset& dataset, const QString& value, TnvAuthEntity entity, TDateTime dateCheck)
{
    return TableOpenForClerk(dataset, OrderClerkFunction, CheckAuthPermission(value, entity, dateCheck));
}

bool TnvAuthorizationCheck::IsSQLInterActive(TnvAuthPermission permission)
{
    return Check(u"SIFPROGRUNSQL"_s, permission);
}

bool TnvAuthorizationCheck::CheckClerk(
    QStringView clerkFunction, TnvAuthEntity entity, const QString& permission, TDataSet* dataset)
{
    const auto* detail = qobject_cast<const TnvDataset*>(dataset);
    if (!detail)
        return true;
    const TnvDataset& document = TopMaster(*detail);
    if (!NamesAnotherClerk(document, UserId()))
        return true;

    const TField* date = document.FindField(u"adDate"_s);
    const TnvCheckResponse response =
        ResolvePermission(clerkFunction.toString(), {}, entity, date ? date->AsDateTime() : TDateTime(), permission);
    if (!response.FGrantedPeriod)
        Verdict(response);
    return response.FGrantedPeriod;
}

bool TnvAuthorizationCheck::TableOpenForClerk(
    TnvDataset& dataset, QStringView clerkFunction, TnvAuthPermission permission)
{
    if (permission == atpNone)
        return ApplyTableAccess(dataset, permission);

    const QString function = clerkFunction.toString();
    bool restricted = false;
    if (CheckAuthPermission(function, ateAuthorization) == atpNone) {
        PostTable(&dataset);
        dataset.Close();
        const TnvCheckResponse response =
            ResolvePermission(function, {}, ateAuthorization, {}, PermissionName(atpSelect));
        restricted = response.FIsLoaded == TnvCheckResponse::Decided;
    }
    if (restricted)
        RestrictToClerk(dataset, UserId());
    else
        LiftClerkRestriction(dataset);
    return ApplyTableAccess(dataset, permission);
}

TnvAuthorizationCheck& GetAuthorizationCheck(TnvAuthResponse responseKind)
{
    TInstance& instance = Instance();
    const std::lock_guard lock(instance.Lock);
    if (!instance.Service)
        instance.Service = std::make_unique<TnvAuthorizationCheck>();
    instance.Service->SetResponseKind(responseKind);
    return *instance.Service;
}

void FreeAuthorizationCheck()
{
    // The loaders work through the default database, which the caller may free next.
    TnvThreadBase::WaitForThreads(TnvThreradPrepareListAuth::Group);
    const std::lock_guard lock(Instance().Lock);
    Instance().Service.reset();
}

} // namespace korvale
