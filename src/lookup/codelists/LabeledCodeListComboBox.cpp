/*
 * Ties the captioned combo box to its code list and makes sure that the list is open at the points
 * where it is needed. The text of a value comes from the list's rows, so the list is opened before
 * a value is set and before a search begins.
 */
#include "lookup/codelists/LabeledCodeListComboBox.h"

namespace korvale {

TCustomEdit* TnvcxLabeledLookupComboBoxProperties::CreateEditor(QWidget* parent)
{
    return new TnvcxLabeledLookupComboBox(Shared(this), parent);
}

TnvcxLabeledLookupComboBox::TnvcxLabeledLookupComboBox(QWidget* parent)
    : TnvcxLabeledLookupComboBox(std::make_shared<TnvcxLabeledLookupComboBoxProperties>(), parent)
{
}

TnvcxLabeledLookupComboBox::TnvcxLabeledLookupComboBox(
    std::shared_ptr<TnvcxLabeledLookupComboBoxProperties> properties, QWidget* parent)
    : TCodeListEdit(std::move(properties), parent)
    , TLabeledEdit(*static_cast<QWidget*>(this))
{
}

void TnvcxLabeledLookupComboBox::SetEditValue(const QVariant& value)
{
    // Leaves an open list with columns as it is, so setting one value after another does not read
    // it again.
    Properties().EnsureColumns();
    TCodeListEdit::SetEditValue(value);
}

// The host may have registered the code list only after the type was set.
void TnvcxLabeledLookupComboBox::Loaded()
{
    // A source that is already there, whether set by hand or taken from a code list, is kept.
    if (!Properties().ListDataSet())
        Properties().ApplyLookupType();
    Properties().IncrementalFiltering = false;
}

void TnvcxLabeledLookupComboBox::SearchButtonClick()
{
    Properties().EnsureColumns();
    TCodeListEdit::SearchButtonClick();
}

} // namespace korvale
