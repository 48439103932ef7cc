/*
 * Ties one named field to a control through callbacks. The field is looked up again whenever the
 * link's activity, layout or field name changes, and the control is then told to reload. FModified
 * marks input that the record lacks, and both reloading and writing it back end by clearing it.
 */
#include "dataset/FieldDataLink.h"

namespace korvale {

namespace {

void Fire(const std::function<void()>& event)
{
    if (event)
        event();
}

} // namespace

void TFieldDataLink::SetFieldName(const QString& name)
{
    if (std::exchange(FFieldName, name) != name)
        LayoutChanged();
}

bool TFieldDataLink::CanModify() const
{
    return !ReadOnly() && FField && FField->CanModify();
}

bool TFieldDataLink::Edit()
{
    return CanModify() && TDataLink::Edit();
}

void TFieldDataLink::ActiveChanged()
{
    LayoutChanged();
    Fire(OnActiveChange);
}

void TFieldDataLink::EditingChanged()
{
    FModified = false;
    Fire(OnEditingChange);
}

void TFieldDataLink::LayoutChanged()
{
    TField* field = Active() ? DataSet()->FindField(FFieldName) : nullptr;
    // A new caption or format must not cost the user what is being typed.
    if (field && field == FField && FModified)
        return;
    FField = field;
    RecordChanged(nullptr);
}

void TFieldDataLink::RecordChanged(TField* field)
{
    // Null stands for the whole record and so always concerns this field.
    if (field && field != FField)
        return;
    // The flag is cleared after the callback, so a control that calls Modified() while it is being
    // refilled does not stay marked.
    Fire(OnDataChange);
    FModified = false;
}

void TFieldDataLink::UpdateData()
{
    if (FModified && FField)
        Fire(OnUpdateData);
    FModified = false;
}

} // namespace korvale
