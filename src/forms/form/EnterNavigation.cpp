// Enter as a second Tab key.

#include "forms/form/MainModalForm.h"

#include "component/nvdatabase/functions/StdProc.h"
#include "controls/combos/DropDownEdit.h"
#include "controls/grids/Grid.h"
#include "controls/helpers/ParentForms.h"
#include "forms/form/FocusOrder.h"
#include "forms/host/FormsHost.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextEdit>

namespace korvale {

namespace {

// True while a key is being handled, so that a nested call returns false and does not post a
// second move.
bool isNavigating = false;

bool IsDroppedDown(QWidget& control)
{
    QWidget* editor = GetOuterControl(&control);
    if (const auto* dropDown = qobject_cast<TDropDownEdit*>(editor))
        return dropDown->DroppedDown();
    const auto* comboBox = qobject_cast<QComboBox*>(editor);
    return comboBox && comboBox->view()->isVisible();
}

/// A cell's editor belongs to its grid.
bool IsInGrid(const QWidget* control)
{
    // The walk ends at the window, so a grid in a parent window does not count.
    for (; control && !control->isWindow(); control = control->parentWidget()) {
        if (qobject_cast<const TnvcxGrid*>(control) || qobject_cast<const QTableView*>(control))
            return true;
    }
    return false;
}

// Enter stays with controls that the host names, with multi-line text editors, where it starts a
// new line, and with anything inside a grid.
bool NeedsEnter(QWidget& control)
{
    return FormsHost()->HandlesEnter(*GetOuterControl(&control)) || qobject_cast<QTextEdit*>(&control)
        || qobject_cast<QPlainTextEdit*>(&control) || IsInGrid(&control);
}

/// The control has the key first. If that leaves the focus elsewhere, as in a message about its value, it stays there.
void PostMoveFrom(QWidget& control, bool forward)
{
    const auto move = [&control, forward] {
        if (TForm* form = GetOwnerForm(&control); form && control.hasFocus())
            SelectNextControl(*form, &control, forward);
    };
    // The control is also the context of the queued call. If it is destroyed before the call runs,
    // Qt drops the call, and the captured reference is never used.
    QMetaObject::invokeMethod(&control, GuardedSlot(move), Qt::QueuedConnection);
}

} // namespace

// True means that the key was Enter and navigation is enabled, not that the focus will move. With
// Ctrl, an open list or a control that needs Enter, it is still true, though no move is posted.
bool TMainModalForm::NavigateWithEnter(int key, Qt::KeyboardModifiers shift, bool enabled, bool dropDownNextField)
{
    if (isNavigating || !enabled || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return false;
    const QScopedValueRollback navigating(isNavigating, true);
    // Enter on the numeric pad carries this flag. Left in, it would make Shift+Enter there differ
    // from plain Shift in the test below, and the focus would go forward instead of back.
    shift.setFlag(Qt::KeypadModifier, false);
    try {
        QWidget* control = QApplication::focusWidget();
        if (control && shift != Qt::ControlModifier && (dropDownNextField || !IsDroppedDown(*control))
            && !NeedsEnter(*control)) {
            PostMoveFrom(*control, shift != Qt::ShiftModifier);
        }
    } catch (const Exception& error) {
        LogError(error, nullptr, u"NavigateWithEnter"_s);
    }
    return true;
}

bool TMainModalForm::NavigateWithEnter2(int key, Qt::KeyboardModifiers shift, bool enabled, bool dropDownNextField)
{
    // Clears the guard first, so the key is handled even when this is called while another one is
    // being handled.
    isNavigating = false;
    return NavigateWithEnter(key, shift, enabled, dropDownNextField);
}

} // namespace korvale
