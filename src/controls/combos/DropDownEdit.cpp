/*
 * Gives a text editor a popup, opened and closed by keys, by its button and, where the value can
 * be changed but not typed, by a click on the text. ShowPopup and CloseUp are the two ends of one
 * cycle: the first notes the old value, then prepares, places and shows the window; the second
 * hides it, takes the choice for Enter or Tab and reports the close. FIsDroppedDown ties them
 * together and makes a repeated call of either do nothing.
 */
#include "controls/combos/DropDownEdit.h"

#include "controls/base/Keys.h"

#include <QApplication>
#include <QKeyEvent>

namespace korvale {

using enum TCloseUpReason;

namespace {

bool IsToggleKey(const QKeyEvent& key)
{
    // While Alt is held F4 does not count, so Alt+F4 is left to the window; Ctrl+F4 is left alone
    // as well.
    if (key.modifiers().testFlag(Qt::AltModifier))
        return key.key() == Qt::Key_Down || key.key() == Qt::Key_Up;
    return key.key() == Qt::Key_F4 && !key.modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

TDropDownEditProperties::TDropDownEditProperties()
{
    AddButton({});
}

TCustomEdit* TDropDownEditProperties::CreateEditor(QWidget* parent)
{
    return new TDropDownEdit(Shared(this), parent);
}

void TDropDownEditProperties::Assign(const TEditProperties& source)
{
    using T = TDropDownEditProperties;
    TTextEditProperties::Assign(source);
    CopyFrom(source, &T::PopupWidth, &T::PopupHeight, &T::PopupMinWidth, &T::PopupMinHeight, &T::PopupAlignment,
        &T::OnInitPopup, &T::OnPopup, &T::OnCloseUp);
}

TDropDownEdit::TDropDownEdit(std::shared_ptr<TDropDownEditProperties> properties, QWidget* parent)
    : TTextEdit(std::move(properties), parent)
{
}

TDropDownEdit::~TDropDownEdit()
{
    InnerEdit().removeEventFilter(this);
    // With the flag cleared, a CloseUp during the deletion returns at once instead of running
    // handlers on an editor that is being destroyed.
    FIsDroppedDown = false;
    delete FPopupWindow;
}

TEditPopupWindow& TDropDownEdit::PopupWindow()
{
    if (!FPopupWindow)
        FPopupWindow = CreatePopupWindow();
    return *FPopupWindow;
}

void TDropDownEdit::SetDroppedDown(bool droppedDown)
{
    if (droppedDown && !FIsDroppedDown)
        DropDown();
    else if (!droppedDown)
        CloseUp(crClose);
}

void TDropDownEdit::DropDown()
{
    if (CanDropDown())
        ShowPopup();
}

void TDropDownEdit::ShowPopup()
{
    if (FIsDroppedDown || !isVisible() || !isEnabled())
        return;
    setFocus(Qt::MouseFocusReason);
    FOldValue = EditingValue();
    // DoInitPopup prepares the control before Place asks for its size. The flag is set before
    // show(), because InnerEvent needs it to recognise the focus change that the popup causes.
    DoInitPopup();
    ReleaseButton();
    FIsDroppedDown = true;
    PopupWindow().Place();
    PopupWindow().show();
    if (const TEditEvent handler = Properties().OnPopup)
        handler(*this);
}

void TDropDownEdit::DoInitPopup()
{
    if (const TEditEvent handler = Properties().OnInitPopup)
        handler(*this);
}

void TDropDownEdit::CloseUp(TCloseUpReason reason)
{
    if (!FIsDroppedDown)
        return;
    const bool takesValue = reason == crEnter || reason == crTab;
    FPopupWindow->hide();
    // The flag falls before the value is taken, so a focus loss or a handler that calls CloseUp
    // again does not close twice.
    FIsDroppedDown = false;
    if (takesValue)
        TakePopupValue();
    DoCloseUp();
}

void TDropDownEdit::DoCloseUp()
{
    if (const TEditEvent handler = Properties().OnCloseUp)
        handler(*this);
}

void TDropDownEdit::KeyDown(QKeyEvent& key)
{
    if (IsToggleKey(key)) {
        SetDroppedDown(!FIsDroppedDown);
        key.accept();
    } else if (FIsDroppedDown && IsTabKey(key)) {
        CloseUp(crTab);
        // An inplace editor uses up the Tab that closes its popup; elsewhere the key stays
        // unaccepted and can still move the focus.
        key.setAccepted(IsInplace());
    } else if (FIsDroppedDown && (IsEnterKey(key) || key.key() == Qt::Key_Escape)) {
        CloseUp(IsEnterKey(key) ? crEnter : crCancel);
        key.accept();
    } else {
        TTextEdit::KeyDown(key);
    }
}

bool TDropDownEdit::IsDropDownArea(const QPoint& point) const
{
    return ButtonRect(Properties().DropDownButtonIndex()).contains(point)
        || (IsClickToDropDown() && InnerEdit().geometry().contains(point));
}

void TDropDownEdit::DoButtonDown(int index)
{
    if (index == Properties().DropDownButtonIndex())
        SetDroppedDown(!FIsDroppedDown);
}

void TDropDownEdit::DoFocusLost()
{
    CloseUp(crClose);
    TTextEdit::DoFocusLost();
}

bool TDropDownEdit::KeepsFocus(Qt::FocusReason reason) const
{
    return TTextEdit::KeepsFocus(reason) || (FIsDroppedDown && FPopupWindow->isAncestorOf(QApplication::focusWidget()));
}

bool TDropDownEdit::InnerEvent(QEvent& event)
{
    // The caret and the selection stay while the popup is open.
    if (event.type() == QEvent::FocusOut && FIsDroppedDown
        && static_cast<QFocusEvent&>(event).reason() == Qt::PopupFocusReason)
        return true;
    if (event.type() == QEvent::MouseButtonPress && IsClickToDropDown()
        && static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) {
        SetDroppedDown(!FIsDroppedDown);
        event.accept();
        return true;
    }
    return TTextEdit::InnerEvent(event);
}

void TDropDownEdit::hideEvent(QHideEvent*)
{
    CloseUp(crCancel);
}

} // namespace korvale
