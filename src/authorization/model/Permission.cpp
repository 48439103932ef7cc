/*
 * Keeps the permissions of a set consistent while single ones change. A setter that really changes
 * its flag calls the setters of the related permissions in the set, which do the same in turn; a
 * flag that already has the value ends the chain. A period permission adds an age limit in days
 * that follows the flag: revoking sets it to 0, granting to Unlimited.
 */
#include "authorization/model/Permission.h"

#include "authorization/model/Permissions.h"
#include "platform/Clock.h"
#include "platform/Text.h"

namespace korvale {

namespace {

struct TImplication {
    QStringView Stronger;
    QStringView Weaker;
};

// Delete to Select also follows by way of Update, but the direct pair keeps the rule in a set that
// has no Update.
constexpr TImplication Implications[] = {
    {UpdatePermission, SelectPermission},
    {DeletePermission, SelectPermission},
    {DeletePermission, UpdatePermission},
};

} // namespace

TPermission::TPermission(QString name, bool granted)
    : FName(std::move(name))
    , FGranted(granted)
{
}

void TPermission::SetPermissions(TPermissions* permissions)
{
    FPermissions = permissions;
    // The permission must already be in the list, or its index becomes -1.
    FIndex = permissions ? permissions->IndexOf(*this) : -1;
}

void TPermission::SetGranted(bool granted)
{
    if (granted == FGranted)
        return;
    // Stored before the cascade, which reads the new value to choose its direction.
    FGranted = granted;
    if (FPermissions)
        Cascade();
}

/// A grant goes down to the weaker permissions, a revocation up to the stronger ones.
void TPermission::Cascade() const
{
    // Granting Delete also grants Select and Update; revoking Select also revokes Update and
    // Delete.
    for (const auto& [stronger, weaker] : Implications) {
        if (!SameText(FName, FGranted ? stronger : weaker))
            continue;
        if (TPermission* other = FPermissions->ByName(FGranted ? weaker : stronger))
            other->SetGranted(FGranted);
    }
}

void TPermission::Assign(const TPermission& source)
{
    FName = source.FName;
    FGranted = source.FGranted;
}

TPermissionState TPermission::State() const
{
    return FGranted ? TPermissionState::psFull : TPermissionState::psNone;
}

TPeriodPermission::TPeriodPermission(QString name, bool granted, int period)
    : TPermission(std::move(name), granted)
    , FPeriod(granted ? period : 0)
{
}

const TPeriodPermission& TPeriodPermission::Cast(const TPermission& permission)
{
    if (const auto* withPeriod = dynamic_cast<const TPeriodPermission*>(&permission))
        return *withPeriod;
    throw EInvalidCast(u"The permission \"%1\" has no period"_s.arg(permission.Name()));
}

void TPeriodPermission::SetPeriod(int period)
{
    if (period == FPeriod)
        return;
    if (period > 0)
        SetGranted(true);
    // Comes after SetGranted, which sets the period to Unlimited when it changes the flag and
    // would overwrite this value.
    FPeriod = period;
}

bool TPeriodPermission::GrantedPeriod(TDateTime dateFrom) const
{
    if (!Granted())
        return false;
    // With a period of 30, a document dated 30 days ago passes and one dated 31 days ago does not.
    // A future date gives a negative count and passes.
    return dateFrom == TDateTime() || FPeriod == Unlimited || dateFrom.Date().daysTo(Today().Date()) <= FPeriod;
}

void TPeriodPermission::SetGranted(bool granted)
{
    // Without this test, granting again would turn a limited period into Unlimited.
    if (granted != Granted())
        Grant(granted);
}

void TPeriodPermission::Grant(bool granted)
{
    // The qualified call is needed: the override would come straight back to Grant without end.
    TPermission::SetGranted(granted);
    FPeriod = granted ? Unlimited : 0;
}

void TPeriodPermission::Assign(const TPermission& source)
{
    // The cast comes first, so that a source without a period throws before anything here has
    // changed.
    FPeriod = Cast(source).FPeriod;
    TPermission::Assign(source);
}

TPermissionState TPeriodPermission::State() const
{
    return Granted() && FPeriod != Unlimited ? TPermissionState::psMixed : TPermission::State();
}

} // namespace korvale
