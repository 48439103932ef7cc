#pragma once

// One named right in a set. Within the set, Delete implies Update and Update implies Select.

#include "platform/DateTime.h"

namespace korvale {

class TPermissions;

inline constexpr QStringView SelectPermission = u"Select";
inline constexpr QStringView UpdatePermission = u"Update";
inline constexpr QStringView DeletePermission = u"Delete";

enum class TPermissionState { psNone, psFull, psMixed };

class TPermission {
public:
    explicit TPermission(QString name, bool granted = false);
    virtual ~TPermission() = default;
    Q_DISABLE_COPY_MOVE(TPermission)

    const QString& Name() const { return FName; }
    int Index() const { return FIndex; }
    TPermissions* Permissions() const { return FPermissions; }
    /// Records the permission's place in `permissions` too.
    void SetPermissions(TPermissions* permissions);

    bool Granted() const { return FGranted; }
    /// A change carries over to the permissions of the set that it implies, or that imply it.
    virtual void SetGranted(bool granted);
    virtual void Grant(bool granted) { SetGranted(granted); }
    /// Leaves the rest of the set alone.
    virtual void Assign(const TPermission& source);
    virtual TPermissionState State() const;

private:
    void Cascade() const;

    QString FName;
    bool FGranted;
    int FIndex = -1;
    TPermissions* FPermissions = nullptr;
};

/// A right that holds only for documents that are at most `Period` days old.
class TPeriodPermission final : public TPermission {
public:
    static constexpr int Unlimited = 32767;

    explicit TPeriodPermission(QString name, bool granted = false, int period = 0);

    /// Throws EInvalidCast for a permission that has no period.
    static const TPeriodPermission& Cast(const TPermission& permission);

    int Period() const { return FPeriod; }
    /// A period above 0 also grants the permission.
    void SetPeriod(int period);
    /// Whether it is granted for a document of that date. The zero date passes any period.
    bool GrantedPeriod(TDateTime dateFrom) const;

    void SetGranted(bool granted) override;
    /// Resets the period even if the flag stays.
    void Grant(bool granted) override;
    void Assign(const TPermission& source) override;
    TPermissionState State() const override;

private:
    int FPeriod;
};

} // namespace korvale
