/*
 * Lets a grid column or a field pick from a code list, and shows the key itself where the code
 * list begins with it, so that drawing a cell needs no lookup. AdoptCodeList makes that choice;
 * DisplayText and TextFieldName follow it. The control adds a veto to the button handling of its
 * base class.
 */
#include "lookup/codelists/CodeListComboBox.h"

#include "controls/editors/EditRegistry.h"
#include "controls/grids/data/GridColumn.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace korvale {

TnvcxLookupComboBoxProperties::TnvcxLookupComboBoxProperties()
{
    ClearKey = Qt::Key_Delete;
}

void TnvcxLookupComboBoxProperties::Register()
{
    RegisteredEditProperties().append(
        {u"TnvcxLookupComboBoxProperties"_s, u"nvLookupComboBox|Represents a norvane lookup combo box control"_s,
            [] { return std::make_shared<TnvcxLookupComboBoxProperties>(); }});
}

TCustomEdit* TnvcxLookupComboBoxProperties::CreateEditor(QWidget* parent)
{
    return new TnvcxLookupComboBox(Shared(this), parent);
}

void TnvcxLookupComboBoxProperties::Assign(const TEditProperties& source)
{
    using T = TnvcxLookupComboBoxProperties;
    const auto* same = dynamic_cast<const T*>(&source);
    if (same && same->LookupType() == LookupType() && same->ListSource() == ListSource() && ListDataSet()
        && ListDataSet()->State() == TDataSetState::dsBrowse)
        return;
    TCodeListProperties::Assign(source);
    if (!same)
        return;
    // A setting added to this class has to be named here, or copies lose it.
    CopyFrom(source, &T::ShowFieldNameValue, &T::OnBeforeButtonClick);
    IncrementalFiltering = false;
    // Needs the lookup type that the base class has copied by now. The code list's buttons are
    // applied last and override copied ones.
    EnsureColumns();
    if (const TnvCodeList* codeList = CodeLists().FindCodeList(LookupType()))
        SetVisibleButtons(codeList->VisibleButtons);
}

QString TnvcxLookupComboBoxProperties::DisplayText(const QVariant& value) const
{
    if (!ShowFieldNameValue)
        return TCodeListProperties::DisplayText(value);
    const TGridColumn* column = TGridColumn::Of(*this);
    const TField* field = column ? column->Field() : nullptr;
    const bool isFormatted = field && field->IsNumeric() && !field->DisplayFormat().isEmpty();
    // An empty value or one that is no number, such as A7, falls through to plain text.
    const std::optional<double> number = isFormatted && !VarIsEmpty(value) ? TryVarToFloat(value) : std::nullopt;
    return number ? FormatFloat(field->DisplayFormat(), *number) : TryVarToStr(value).value_or(QString());
}

QString TnvcxLookupComboBoxProperties::TextFieldName() const
{
    return ShowFieldNameValue ? *KeyFieldNames : TCodeListProperties::TextFieldName();
}

void TnvcxLookupComboBoxProperties::AdoptCodeList(const TnvCodeList& codeList)
{
    SetFixedList(codeList.IsFixedListDB);
    // ApplyLookupType has sorted the fields, so value(0) is the one with the lowest position. With
    // the key CODE, fields CODE and NAME show the key, while NAME and CODE need the open list to
    // find the text, hence the columns at once.
    ShowFieldNameValue = SameText(codeList.Fields.value(0).FieldName, codeList.KeyField);
    if (!ShowFieldNameValue)
        CreateColumns();
}

TnvcxCustomLookupComboBox::TnvcxCustomLookupComboBox(QWidget* parent)
    : TnvcxCustomLookupComboBox(std::make_shared<TnvcxLookupComboBoxProperties>(), parent)
{
}

TnvcxCustomLookupComboBox::TnvcxCustomLookupComboBox(
    std::shared_ptr<TnvcxLookupComboBoxProperties> properties, QWidget* parent)
    : TCellCombo(std::move(properties), parent)
{
}

bool TnvcxCustomLookupComboBox::MayClickButton(int index)
{
    const QList<TEditButton>& buttons = Properties().Buttons;
    bool cancel = false;
    // The handler gets the button's place among the visible ones: with button 0 hidden, button 1
    // is reported as 0.
    if (const TOnBeforeButtonClick handler = Properties().OnBeforeButtonClick)
        handler(*this, int(std::ranges::count(buttons.first(index), true, &TEditButton::Visible)), cancel);
    return !cancel;
}

void TnvcxCustomLookupComboBox::DoButtonDown(int index)
{
    // The drop-down button is asked about on press and the others on click, so one click asks
    // once.
    if (index != Properties().DropDownButtonIndex() || MayClickButton(index))
        TCodeListEdit::DoButtonDown(index);
}

void TnvcxCustomLookupComboBox::DoButtonClick(int index)
{
    if (index == Properties().DropDownButtonIndex() || MayClickButton(index))
        TCodeListEdit::DoButtonClick(index);
}

} // namespace korvale
