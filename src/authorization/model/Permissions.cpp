/*
 * Builds sets of permissions from the columns of a row or from another set, and sums a set up as
 * one state, letter or period. Add links each permission to its set, which the cascade between
 * permissions relies on. Generate and Assign take values over as they are, whereas New and Grant
 * use the setters and so can change other permissions of the set.
 */
#include "authorization/model/Permissions.h"

#include "dataset/DataSet.h"
#include "platform/Text.h"

namespace korvale {

template <typename TItem>
TItem& TPermissions::Add(std::unique_ptr<TItem> permission)
{
    TItem& added = Append(std::move(permission));
    // Has to follow Append, because SetPermissions looks up the index in this list.
    added.SetPermissions(this);
    return added;
}

TPermission& TPermissions::New(const QString& name, bool granted)
{
    TPermission& permission = Add(std::make_unique<TPermission>(name));
    // Granted only once it is in the set, so that the change reaches the permissions already
    // there: a new granted Delete also grants an existing Select.
    permission.SetGranted(granted);
    return permission;
}

TPeriodPermission& TPermissions::New(const QString& name, bool granted, int period)
{
    TPeriodPermission& permission = Add(std::make_unique<TPeriodPermission>(name));
    permission.SetGranted(granted);
    // SetGranted has just made the period Unlimited, so the wanted period is set after it.
    permission.SetPeriod(granted ? period : 0);
    return permission;
}

void TPermissions::Generate(const TDataSet& recordset, bool values)
{
    constexpr QStringView prefix = u"anPermission";
    for (const TField& field : recordset.Fields()) {
        // The type test also keeps a companion column such as anPermissionUpdatePeriod, when it is
        // not Boolean, from becoming a permission itself.
        if (field.DataType() != TFieldType::ftBoolean || !field.FieldName().startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QString name = field.FieldName().mid(prefix.size());
        // With values off no field value is read, only the column names, so the recordset needs no
        // current row.
        const bool granted = values && field.AsBoolean();
        if (const TField* period = recordset.FindField(field.FieldName() + u"Period"_s))
            Add(std::make_unique<TPeriodPermission>(name, granted, granted ? period->AsInteger() : 0));
        else
            Add(std::make_unique<TPermission>(name, granted));
    }
}

void TPermissions::Generate(const TPermissions& source, bool values)
{
    // The count is taken beforehand because New appends to this set; the loop would end even if
    // the source were the set itself.
    for (int index = 0, count = source.Count(); index < count; ++index) {
        const TPermission& model = source[index];
        const bool hasPeriod = dynamic_cast<const TPeriodPermission*>(&model) != nullptr;
        // The copy has to keep the model's type, since a period permission refuses to be assigned
        // from one without a period.
        TPermission& permission = hasPeriod ? New(model.Name(), false, 0) : New(model.Name(), false);
        if (values)
            permission.Assign(model);
    }
}

void TPermissions::Assign(const TPermissions& source)
{
    for (const TPermission& model : source) {
        if (TPermission* permission = ByName(model.Name()))
            permission->Assign(model);
    }
}

int TPermissions::IndexByName(QStringView name) const
{
    return IndexWhere([name](const TPermission& permission) { return SameText(permission.Name(), name); });
}

int TPermissions::IndexByName(QStringView name, TPermission*& permission) const
{
    const int index = IndexByName(name);
    permission = ItemOrNull(index);
    return index;
}

bool TPermissions::IsGranted(QStringView name) const
{
    const TPermission* permission = ByName(name);
    return permission && permission->Granted();
}

void TPermissions::Grant(bool granted)
{
    // Grant(true) also lifts limits: an Update granted for 30 days becomes unlimited.
    for (TPermission& permission : *this)
        permission.Grant(granted);
}

TPermissionState TPermissions::State() const
{
    // An empty set counts as full, and there is no first item to compare with.
    if (IsEmpty())
        return TPermissionState::psFull;
    const TPermissionState first = begin()->State();
    const auto differs = [first](const TPermission& permission) { return permission.State() != first; };
    return std::any_of(begin(), end(), differs) ? TPermissionState::psMixed : first;
}

QChar TPermissions::CumulativePermission() const
{
    // Tested from the strongest down, so Select and Update together give W.
    if (IsGranted(DeletePermission))
        return u'D';
    if (IsGranted(UpdatePermission))
        return u'W';
    return IsGranted(SelectPermission) ? u'R' : u'0';
}

int TPermissions::CumulativePeriod() const
{
    const TPermission* update = ByName(UpdatePermission);
    // An Update permission that has no period makes the cast throw.
    return update ? TPeriodPermission::Cast(*update).Period() : 0;
}

} // namespace korvale
