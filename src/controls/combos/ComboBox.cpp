/*
 * Creates the combo box that belongs to a set of properties, and copies Items on top of the
 * settings that the base class copies.
 */
#include "controls/combos/ComboBox.h"

namespace korvale {

TCustomEdit* TnvcxComboBoxProperties::CreateEditor(QWidget* parent)
{
    return new TnvcxComboBox(Shared(this), parent);
}

void TnvcxComboBoxProperties::Assign(const TEditProperties& source)
{
    TListEditProperties::Assign(source);
    CopyFrom(source, &TnvcxComboBoxProperties::Items);
}

// Without given properties the editor starts with a fresh set.
TComboBox::TComboBox(QWidget* parent)
    : TComboBox(std::make_shared<TnvcxComboBoxProperties>(), parent)
{
}

TComboBox::TComboBox(std::shared_ptr<TnvcxComboBoxProperties> properties, QWidget* parent)
    : TListEdit(std::move(properties), parent)
{
}

} // namespace korvale
