#include "forms/lib/SVComp.h"

#include "common/lib/Vrn.h"
#include "controls/editors/CheckBox.h"
#include "controls/editors/RadioGroup.h"
#include "controls/grids/Grid.h"
#include "controls/helpers/ParentForms.h"
#include "lookup/codelists/LookupListEdit.h"
#include "lookup/combo/LookupComboBox.h"
#include "platform/Text.h"

#include <QTreeWidget>

namespace korvale {

namespace {

template <typename T, typename TAction>
T Attempt(const T& onFailure, TAction action)
{
    try {
        return action();
    } catch (const std::exception&) {
        return onFailure;
    }
}

/// The table itself, the one that a grid shows, or the one whose cells a viewport holds.
TnvcxGridDBTableView* TableOf(QObject* component)
{
    if (const auto* grid = qobject_cast<TnvcxGrid*>(component))
        return dynamic_cast<TnvcxGridDBTableView*>(grid->ActiveView());
    auto* around = qobject_cast<TnvcxGridDBTableView*>(component ? component->parent() : nullptr);
    return around && around->viewport() == component ? around : qobject_cast<TnvcxGridDBTableView*>(component);
}

bool HasFocusInWindow(const QWidget& control)
{
    const QWidget* focusTaker = &control;
    while (focusTaker->focusProxy())
        focusTaker = focusTaker->focusProxy();
    return control.window()->focusWidget() == focusTaker;
}

bool IsItemIndex(const QVariant& value)
{
    const TVarType type = VarType(value);
    return type == varSmallint || type == varShortInt || type == varByte || type == varInt64;
}

bool Write(TRadioGroup& group, const QVariant& value)
{
    if (!IsItemIndex(value)) {
        group.SetEditValue(value);
        return false;
    }
    const qint64 index = VarToInt64(value);
    if (index < 0 || index >= group.Count())
        return false;
    group.SetItemIndex(static_cast<int>(index));
    return true;
}

bool Write(TCustomEdit& editor, const QVariant& value)
{
    if (TnvVrn::IsEmpty(value)) {
        editor.Clear();
        return false;
    }
    auto* box = qobject_cast<TnvcxCustomCheckBox*>(&editor);
    if (box && VarType(value) == varBoolean)
        box->SetChecked(VarToBool(value));
    else
        editor.SetEditValue(value);
    return true;
}

bool Write(TVoCustomLookupComboBox& combo, const QVariant& value)
{
    const bool hasParent = combo.parentWidget() != nullptr;
    combo.SetEditValueEx(value, hasParent, hasParent);
    if (!hasParent) {
        combo.DoPerformLookup(false, -1);
        combo.TriggerOnCloseUp(true);
    }
    return false;
}

/// The table in one of whose cells a code list is open; null for any other editor.
TnvcxGridDBTableView* TableOfCodeList(const TCustomEdit& editor)
{
    return qobject_cast<const TLookupListEdit*>(&editor) ? TnvcxGridDBTableView::Of(editor) : nullptr;
}

} // namespace

bool TnvSVComp::CanFocus(const QObject* sender)
{
    return CanFocusComponent(sender);
}

bool TnvSVComp::Focus(QObject* sender, bool checkIfFocused)
{
    if (!CanFocus(sender))
        return false;
    // Leaving the control that has the focus runs its handlers, which may free this one.
    const QPointer<QWidget> control = qobject_cast<QWidget*>(sender);
    return Attempt(false, [&] {
        if (!checkIfFocused || !HasFocusInWindow(*control))
            control->setFocus(Qt::OtherFocusReason);
        return control && HasFocusInWindow(*control);
    });
}

QVariant TnvSVComp::FocusedValue(QObject* grid, const QString& fieldName)
{
    TnvcxGridDBTableView* table = TableOf(grid);
    return table ? Attempt(Unassigned(), [&] { return table->Controller().FocusedValue(Trim(fieldName)); })
                 : Unassigned();
}

QVariant TnvSVComp::SelectedValue(const TRadioGroup& radioGroup, int index)
{
    return index >= 0 && index < radioGroup.Count() ? radioGroup.ItemValue(index) : radioGroup.EditValue();
}

QVariant TnvSVComp::ValueRead(QObject* component)
{
    return Attempt(Null(), [component]() -> QVariant {
        if (const auto* group = qobject_cast<TRadioGroup*>(component))
            return TnvVrn::Coalesce({SelectedValue(*group, -1)}, group->ItemIndex());
        if (const auto* editor = qobject_cast<TCustomEdit*>(component))
            return editor->EditValue();
        if (const auto* tree = qobject_cast<QTreeWidget*>(component))
            return tree->currentIndex().data(Qt::EditRole);
        return FocusedValue(component, {});
    });
}

bool TnvSVComp::ValueWrite(QObject* component, const QVariant& value)
{
    return Attempt(false, [&] {
        if (auto* group = qobject_cast<TRadioGroup*>(component))
            return Write(*group, value);
        if (auto* combo = qobject_cast<TVoCustomLookupComboBox*>(component))
            return Write(*combo, value);
        auto* editor = qobject_cast<TCustomEdit*>(component);
        if (TnvcxGridDBTableView* table = editor ? TableOfCodeList(*editor) : nullptr) {
            table->Controller().SetFocusedValue(TnvVrn::ToStr(value));
            return false;
        }
        return editor && Write(*editor, value);
    });
}

} // namespace korvale
