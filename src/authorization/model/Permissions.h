#pragma once

// The permissions of one principal on one entity. Names are compared without regard to case.

#include "authorization/model/OwningList.h"
#include "authorization/model/Permission.h"

namespace korvale {

class TDataSet;

class TPermissions : public TOwningList<TPermission> {
public:
    // Both append a permission and grant it through its setter.
    TPermission& New(const QString& name, bool granted);
    TPeriodPermission& New(const QString& name, bool granted, int period);

    // Both append one permission for each of the source's: with its values as they stand, or else revoked.
    /// The Boolean field "anPermissionX" gives X; with a field "anPermissionXPeriod", X has a period.
    void Generate(const TDataSet& recordset, bool values);
    void Generate(const TPermissions& source, bool values);
    /// Takes the values of the permissions that both sets have.
    void Assign(const TPermissions& source);

    TPermission* ByName(QStringView name) const { return ItemOrNull(IndexByName(name)); }
    int IndexByName(QStringView name, TPermission*& permission) const;
    /// False also for a name that the set lacks.
    bool IsGranted(QStringView name) const;

    void Grant(bool granted);
    TPermissionState State() const;
    /// "D", "W" or "R" for the highest of Delete, Update and Select that is granted; else "0".
    QChar CumulativePermission() const;
    /// The period of Update; 0 without it.
    int CumulativePeriod() const;

    bool IsInherited = false; ///< The set comes from a group of the principal.
    TDateTime SetOn;
    QString SetBy;

private:
    int IndexByName(QStringView name) const;
    template <typename TItem>
    TItem& Add(std::unique_ptr<TItem> permission);
};

} // namespace korvale
