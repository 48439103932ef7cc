/*
 * Holds a lookup combo box's settings and decides what a click on its buttons does.
 * BeforeButtonClick serves the control and fetch-stop buttons itself and otherwise says whether
 * ButtonClick should follow, which offers the click to the handlers before it opens the filter
 * dialog. The data source behind all this comes from FLookup, whose rebuilds write to this
 * object's Buttons.
 */
#include "lookup/settings/LookupProperties.h"

#include "controls/dialogs/MessageDialog.h"
#include "controls/editors/EditRegistry.h"
#include "dataaccess/filter/Filter.h"
#include "dataaccess/source/DataSourceList.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/filter/FilterDialog.h"
#include "lookup/globals/ControlMenu.h"
#include "lookup/globals/LookupGlobals.h"
#include "platform/Format.h"
#include "platform/Literals.h"
#include "platform/NumberText.h"
#include "sqlserver/Command.h"

#include <QScopedValueRollback>

namespace korvale {

TVoLookupComboBoxProperties::TVoLookupComboBoxProperties()
{
    RegisterLookupEditProperties();
    BeepOnError = true;
    // FLookup's constructor only stores this name; setting it also runs the first build of columns
    // and buttons.
    FLookup.SetDataSource(UnassignedDataSourceName.toString());
}

TCustomEdit* TVoLookupComboBoxProperties::CreateEditor(QWidget* parent)
{
    return new TVoLookupComboBox(Shared(this), parent);
}

void TVoLookupComboBoxProperties::Assign(const TEditProperties& source)
{
    using T = TVoLookupComboBoxProperties;
    if (&source == this)
        return;
    // Puts this object's own click handler back on return, whatever the inherited Assign does to
    // it.
    const QScopedValueRollback ownHandler(OnButtonClick);
    TDropDownEditProperties::Assign(source);
    CopyFrom(source, &T::PopupSizeable, &T::PopupSysPanelStyle, &T::UseLeftAlignmentOnEditing, &T::OnBeforeButtonClick,
        &T::OnError);
    if (const auto* same = dynamic_cast<const T*>(&source))
        FLookup.Assign(same->FLookup);
    else
        FLookup.InitializeForDataSourceInfo(FLookup.GetActiveDataSource());
}

int TVoLookupComboBoxProperties::DropDownButtonIndex() const
{
    const int index = IndexOfButton(DropDownButtonTag);
    // Without a drop-down button this is one past the end: with two buttons it gives 2, which
    // matches neither.
    return index >= 0 ? index : static_cast<int>(Buttons->size());
}

bool TVoLookupComboBoxProperties::BeforeButtonClick(TVoCustomLookupComboBox& sender, int buttonIndex)
{
    const int tag = Buttons->value(buttonIndex).Tag;
    if (tag == ControlButtonTag) {
        LookupControlMenu().PopUpFor(sender);
        return false;
    }
    if (tag == FetchStopButtonTag) {
        const QString text = Format(u"Prikazanih je %s zapisov od %s!\r\nUporabite dodatni filter!",
            FormatFloat(u"#,##0", FetchStopRecord), FormatFloat(u"#,##0", FetchStopRecordAll));
        ShowMessageDialogBasic(text, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
        return false;
    }
    // Stays true without a handler, so the click goes on to ButtonClick.
    bool allowDefault = true;
    if (const auto handler = OnBeforeButtonClick)
        handler(sender, buttonIndex, allowDefault);
    return allowDefault;
}

void TVoLookupComboBoxProperties::ButtonClick(TVoCustomLookupComboBox& sender, int buttonIndex)
{
    // A click that a handler has dealt with never opens the dialog.
    const bool wasHandled = GlobalEventHandlerRegistry().ButtonClick().RunWith(OnButtonClick, sender, buttonIndex);
    if (!wasHandled && FLookup.GetButtonTypeByIndex(buttonIndex) == TVoLookupEditButton::ebCustom)
        OpenFilterDialog(sender);
}

QList<std::pair<QString, QVariant>> TVoLookupComboBoxProperties::ParamValues(const QString& sql) const
{
    QList<std::pair<QString, QVariant>> values;
    if (const TVoParamValueRequiredEvent supply = OnParamValueRequired) {
        // A parameter that the handler leaves alone is still listed, with an invalid QVariant.
        for (const QString& name : ParamNames(sql)) {
            QVariant value;
            supply(name, value);
            values.append({name, value});
        }
    }
    return values;
}

void TVoLookupComboBoxProperties::OpenFilterDialog(TVoCustomLookupComboBox& sender)
{
    TVoFilter filter;
    // An unassigned or unregistered source opens no dialog.
    if (!FLookup.MakeCurrentDataSourceCopy(filter.DataSource))
        return;
    // The key goes both ways: the dialog starts from the current value, and its choice is read
    // back from here. If EditFilter returns false, the editor keeps its value.
    filter.Key.Value = sender.EditValue();
    for (const auto& [name, value] : ParamValues(filter.DataSource.SQL))
        filter.FixedParams.AddField(name, value);
    if (TVoFilterDialogForm::EditFilter(sender.window(), filter, &sender.font(), true, {}, &sender))
        sender.SetEditValue(filter.Key.Value);
}

void TVoLookupComboBoxProperties::LookupEdit(TVoCustomLookupComboBox& sender)
{
    if (const TVoDataSourceInfo* active = FLookup.GetActiveDataSource()) {
        // A handler may change the data source.
        const TVoDataSourceInfo dataSource = *active;
        GlobalEventHandlerRegistry().LookupEdit().RunWith(OnLookupEdit, sender, dataSource);
    }
}

void RegisterLookupEditProperties()
{
    const QString className = u"TVoLookupComboBoxProperties"_s;
    QList<TEditPropertiesClass>& classes = RegisteredEditProperties();
    // Each constructor call comes through here, so the class must be added only once.
    if (std::ranges::find(classes, className, &TEditPropertiesClass::ClassName) != classes.end())
        return;
    // The constructor that this factory runs calls this function again, which then finds the class
    // listed and returns.
    classes.append({className, u"VoLookupComboBox|NorVane Lookup ComboBox Control"_s,
        [] { return std::make_shared<TVoLookupComboBoxProperties>(); }});
}

} // namespace korvale
