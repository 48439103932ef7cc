// What the keys, the mouse and the focus do to the lookup combo box.

#include "controls/grids/table/TableView.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"
#include "lookup/grid/Grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvale {

using enum TCloseUpReason;
using enum TVoInternalLookupState;
using enum TVoSelectionMethod;

namespace {

bool IsErasingKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete || key.matches(QKeySequence::Cut);
}

TVoSelectionMethod MethodOf(const QKeyEvent& key)
{
    if (IsEnterKey(key))
        return dsmEnter;
    return key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier) ? dsmShiftTab : dsmTab;
}

void OfferToGridModeView(const TCustomEdit& editor, QKeyEvent& key)
{
    const TnvcxGridDBTableView* view = TnvcxGridDBTableView::Of(editor);
    if (view && view->GridMode() && view->OnKeyDown)
        view->OnKeyDown(key);
}

/// Shift, Ctrl, Alt, AltGr or Meta, whose key comes as Super on X and Wayland.
bool IsModifierKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    default:
        return false;
    }
}

/// Runs a function once the press that is under way is over: when the mouse buttons that are down now are up,
/// wherever they are let go, at the next key press other than a modifier alone, or when the application loses the
/// focus, since the button then comes up in another program. Deleting it forgets the press.
class TPressEnd final : public QObject {
public:
    TPressEnd(QObject& owner, std::function<void()> onEnd)
        : QObject(&owner)
        , FOnEnd(std::move(onEnd))
    {
        qApp->installEventFilter(this);
    }

    ~TPressEnd() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A key that an action takes comes as no KeyPress, but it is announced.
        const QEvent::Type type = event->type();
        const bool isKey = (type == QEvent::ShortcutOverride || type == QEvent::KeyPress)
            && !IsModifierKey(static_cast<const QKeyEvent&>(*event));
        const bool isOver = isKey || type == QEvent::ApplicationDeactivate
            || (type == QEvent::MouseButtonRelease
                && static_cast<const QMouseEvent&>(*event).buttons() == Qt::NoButton);
        if (!isOver || std::exchange(FIsOver, true))
            return false;
        // This goes once the event has been delivered. The function may have the owner deleted later, not at once.
        deleteLater();
        Guarded(FOnEnd);
        return false;
    }

private:
    std::function<void()> FOnEnd;
    bool FIsOver = false;
};

} // namespace

void TVoCustomLookupComboBox::DoTextEdited()
{
    const bool isErasing = std::exchange(FIsErasing, false);
    if (DroppedDown() && Text().isEmpty())
        ClearActiveRow();
    StartTypingTimer(!isErasing || DroppedDown());
}

void TVoCustomLookupComboBox::KeyDown(QKeyEvent& key)
{
    FIsErasing = IsErasingKey(key);
    if (IsEnterKey(key) || IsTabKey(key))
        DecideByKey(key);
    else if (key.key() == Qt::Key_Escape)
        Escape(key);
    else if ((DroppedDown() || IsDetached()) && Grid()->Navigate(key))
        key.accept();
    else
        TDropDownEdit::KeyDown(key);
}

void TVoCustomLookupComboBox::DecideByKey(QKeyEvent& key)
{
    const TVoSelectionMethod method = MethodOf(key);
    const bool wasDroppedDown = DroppedDown();
    FUndoCalledDuringCloseUp = false;
    if (!AcceptEntry(method, wasDroppedDown) && method == dsmEnter && Properties().ValidateOnEnter)
        RaiseNotInList();
    CloseUp(CloseUpReasonOf(method));
    // In a cell the key goes on to the grid. On a form, an Enter that had a task here is not for the default button.
    key.setAccepted(
        IsInplace() ? FUndoCalledDuringCloseUp : method == dsmEnter && (wasDroppedDown || FocusNextOnEnter));
    if (method == dsmEnter && !key.isAccepted())
        OfferToGridModeView(*this, key);
}

void TVoCustomLookupComboBox::Escape(QKeyEvent& key)
{
    StopTypingTimer();
    if (DroppedDown() && Lookup().IsFreeEntry())
        ClearActiveRow();
    TDropDownEdit::KeyDown(key);
}

void TVoCustomLookupComboBox::MouseWheel(QWheelEvent& wheel)
{
    if (!DroppedDown())
        return;
    Grid()->ScrollByWheel(wheel);
    wheel.accept();
}

void TVoCustomLookupComboBox::DblClick()
{
    const QScopedValueRollback<QPointer<TVoCustomLookupComboBox>> current(CurrentDblClickLookupComboBox(), this);
    if (!OnDblClick && IsDetached())
        return;
    LookUpValue();
    if (OnDblClick)
        TDropDownEdit::DblClick();
    else
        Properties().LookupEdit(*this);
}

bool TVoCustomLookupComboBox::InnerEvent(QEvent& event)
{
    if (event.type() == QEvent::FocusIn && !Focused()) {
        FMouseActivated = static_cast<QFocusEvent&>(event).reason() == Qt::MouseFocusReason;
    } else if (event.type() == QEvent::MouseButtonRelease && std::exchange(FMouseActivated, false)) {
        if (Properties().SelectAllOnMouseActivate && !InnerEdit().hasSelectedText())
            SelectAll();
    }
    return TDropDownEdit::InnerEvent(event);
}

void TVoCustomLookupComboBox::PopupClickedAway()
{
    // The press closes the popup before it moves the focus: the loss of the focus that it brings is one with the
    // popup open, and the popup's OnCloseUp comes after the choice that this loss makes. A press that moves no focus
    // leaves nothing behind once it is over, and its OnCloseUp comes then.
    if (!DroppedDown() || !Focused() || QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    FWasDroppedDown = true;
    FIsCloseUpHeld = true;
    if (!FPressEnd)
        FPressEnd = new TPressEnd(*this, [this] {
            FPressEnd.clear();
            ForgetPressBeside();
        });
}

void TVoCustomLookupComboBox::ForgetPressBeside()
{
    delete FPressEnd.data();
    FWasDroppedDown = false;
    SendHeldCloseUp();
}

void TVoCustomLookupComboBox::SendHeldCloseUp()
{
    if (std::exchange(FIsCloseUpHeld, false))
        TriggerOnCloseUp(false);
}

void TVoCustomLookupComboBox::DoFocusLost()
{
    // A cell and a detached grid have their entry validated like any editor's. Without typing there is nothing to
    // decide: a row that the pointer rests on in an open list has not been chosen. A choice under way decides alone.
    FWasDroppedDown |= DroppedDown();
    try {
        Finally(
            [&] {
                if (!FStates.Has(disInEntrySelection)) {
                    if (IsInplace() || IsDetached())
                        PostPendingEdit();
                    else if (ModifiedAfterEnter() && !AcceptEntry(dsmFocusChange, FWasDroppedDown))
                        ResetEditValue();
                }
                CloseUp(crClose);
            },
            [&] { SendHeldCloseUp(); });
    } catch (...) {
        // A refused one keeps the focus, and brings no exit to forget the popup.
        FWasDroppedDown = false;
        throw;
    }
}

void TVoCustomLookupComboBox::DoExit()
{
    FMouseActivated = false;
    const auto forget = qScopeGuard([this] { FWasDroppedDown = false; });
    AlignText();
    InnerEdit().setCursorPosition(Properties().Alignment->testFlag(Qt::AlignRight) ? int(Text().size()) : 0);
    if (!Grid() || IsDetached() || Lookup().Editor() != this || !Provider().GetActive())
        return;
    // The row that is kept is the one that the host reads for the value, which need not be the highlighted one.
    const QVariant value = TDropDownEdit::EditValue();
    const int active = Grid()->RecNoOf(Grid()->ActiveNode());
    Provider().Hibernate(RowHasValue(active, value) ? active : FetchedRowOf(value));
    Grid()->SyncSelectionToRecNo();
}

} // namespace korvale
