/*
 * Filters the inner widget's events and turns them into the editor's life cycle: keys pass through
 * HandleKey, focus changes through HandleFocusIn and HandleFocusOut. Two flags carry the state:
 * FEditModified says that what is shown awaits validation, FModifiedAfterEnter that something
 * awaits posting. PostEditValue validates first, then tells the cell and OnPost, and only then
 * clears the second flag and moves the value to which Escape returns. Errors thrown on the way are
 * caught by the guard in eventFilter or, when the focus leaves, by HandleFocusOut.
 */
#include "controls/editors/CustomEdit.h"

#include "controls/texts/ControlTexts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace korvale {

TCustomEdit::TCustomEdit(std::shared_ptr<TEditProperties> properties, QWidget* parent)
    : TEditFrame(std::move(properties), parent)
{
}

TCustomEdit::~TCustomEdit()
{
    // The inner widget is yet to lose the focus, and nothing is left here to validate.
    if (InnerWidget())
        InnerWidget()->removeEventFilter(this);
}

void TCustomEdit::SetInnerWidget(QWidget* inner)
{
    // The filter needs a widget, so inner must not be null.
    TEditFrame::SetInnerWidget(inner);
    inner->installEventFilter(this);
}

void TCustomEdit::SetSite(IEditSite& site, QAbstractItemView* view, const QModelIndex& cell)
{
    FSite = &site;
    FSiteView = view;
    // Kept as a persistent index, so it follows its row when others are inserted or removed, and
    // turns invalid when its own goes.
    FSiteCell = cell;
    SetBorderless(true);
}

QAbstractItemView* TCustomEdit::SiteView() const
{
    // Null without a view, and also once the view has been destroyed.
    return qobject_cast<QAbstractItemView*>(FSiteView);
}

void TCustomEdit::SetEditValue(const QVariant& value)
{
    // The flags fall before the value is stored, so handlers of the change already find an
    // unmodified editor.
    FEditModified = FModifiedAfterEnter = false;
    FPrevEditValue = value;
    InternalSetEditValue(value);
}

void TCustomEdit::InternalSetEditValue(const QVariant& value)
{
    const QVariant previous = std::exchange(FEditValue, value);
    ShowEditValue();
    // A change between a string and another type counts even if VarSameValue finds the two equal:
    // going from "5" to 5 is reported.
    if (VarIsStr(previous) != VarIsStr(value) || !VarSameValue(previous, value))
        DoEditValueChanged();
}

void TCustomEdit::SetEditModified(bool modified)
{
    FEditModified = modified;
    // Only ever raised here: passing false marks the entry as validated, but it still has to be
    // posted.
    FModifiedAfterEnter |= modified;
}

bool TCustomEdit::CanModify()
{
    bool canEdit = !ReadOnly();
    if (canEdit && OnEditing)
        OnEditing(canEdit);
    return canEdit;
}

bool TCustomEdit::PickValue(const QVariant& value)
{
    if (!CanModify())
        return false;
    // The value is stored directly, so there is no entry left to validate, yet the raised
    // FModifiedAfterEnter makes a later PostPendingEdit post it.
    FEditModified = false;
    FModifiedAfterEnter = true;
    InternalSetEditValue(value);
    if (Properties().ImmediatePost)
        PostEditValue();
    return true;
}

bool TCustomEdit::ValidateEdit(bool)
{
    FEditModified = false;
    return true;
}

void TCustomEdit::DoOnValidate(TEditValidation& validation)
{
    if (const auto handler = Properties().OnValidate)
        handler(*this, validation);
}

void TCustomEdit::RaiseValidationError(const QString& text) const
{
    if (Properties().BeepOnError)
        QApplication::beep();
    throw EEditValidationError(text.isEmpty() ? ControlText(u"Invalid input value") : text);
}

void TCustomEdit::PostEditValue()
{
    // An exception from here, the site or OnPost skips the lines below, so FModifiedAfterEnter and
    // the previous value stay as they were and Escape can still go back.
    ValidateEdit();
    if (FSite)
        FSite->CellValuePosted(*this);
    if (OnPost)
        OnPost();
    FModifiedAfterEnter = false;
    FPrevEditValue = FEditValue;
    Q_EMIT EditValuePosted();
}

void TCustomEdit::PostPendingEdit()
{
    if (FModifiedAfterEnter || FEditModified)
        PostEditValue();
}

bool TCustomEdit::ResetEditValue()
{
    if (!FModifiedAfterEnter && !FEditModified)
        return false;
    FEditModified = FModifiedAfterEnter = false;
    // Passes a copy, because a handler that posts during the call assigns FPrevEditValue while the
    // argument is still being compared.
    InternalSetEditValue(QVariant(FPrevEditValue));
    return true;
}

void TCustomEdit::DoChange()
{
    if (AreChangeEventsLocked())
        return;
    Q_EMIT Changed();
    // Calls a copy of the handler, which stays alive even if the call replaces OnChange. The lock
    // holds back the signal as well.
    if (const TEditEvent handler = Properties().OnChange)
        handler(*this);
}

void TCustomEdit::DoEditValueChanged()
{
    if (AreChangeEventsLocked())
        return;
    Q_EMIT EditValueChanged();
    if (const TEditEvent handler = Properties().OnEditValueChanged)
        handler(*this);
}

void TCustomEdit::DoButtonClick(int index)
{
    if (const auto handler = Properties().OnButtonClick)
        handler(*this, index);
}

void TCustomEdit::DblClick()
{
    if (OnDblClick)
        OnDblClick(*this);
}

void TCustomEdit::KeyDown(QKeyEvent& key)
{
    // Comes before Enter and Escape, so a ClearKey set to one of them wins. The key is accepted
    // even if PickValue refuses; Enter and Escape stay unaccepted and go on to the cell.
    if (!Properties().ClearKey.isEmpty() && Properties().ClearKey == QKeySequence(key.keyCombination())) {
        PickValue(ClearValue());
        key.accept();
    } else if (IsEnterKey(key) && Properties().ValidateOnEnter) {
        PostPendingEdit();
    } else if (key.key() == Qt::Key_Escape) {
        ResetEditValue();
    }
}

bool TCustomEdit::HandleKey(QKeyEvent& key)
{
    // Each handler may delete the editor, so self is tested before every further use of a member.
    const QPointer<QObject> self = this;
    key.ignore();
    if (OnKeyDown)
        OnKeyDown(key);
    if (self && !key.isAccepted())
        KeyDown(key);
    if (self && !key.isAccepted() && FSite)
        FSite->CellKeyDown(*this, key);
    const bool isTaken = !self || key.isAccepted();
    // Qt delivers key events accepted, so the inner widget gets this one in its usual state; the
    // result alone tells whether the key was taken.
    key.accept();
    return isTaken;
}

void TCustomEdit::wheelEvent(QWheelEvent* event)
{
    event->ignore();
    MouseWheel(*event);
}

bool TCustomEdit::KeepsFocus(Qt::FocusReason reason) const
{
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason;
}

void TCustomEdit::HandleFocusIn()
{
    // The focus also comes back from a popup that never counted as a loss; DoEnter and Entered
    // must not run again then.
    if (Focused())
        return;
    SetFocused(true);
    DoEnter();
    Q_EMIT Entered();
}

void TCustomEdit::DoFocusLost()
{
    PostPendingEdit();
}

void TCustomEdit::HandleFocusOut()
{
    if (!Focused())
        return;
    SetFocused(false);
    try {
        DoFocusLost();
    } catch (...) {
        // Qt is in the middle of moving the focus. An editor that is hidden by then was abandoned, and one that its
        // grid has reset has been reported.
        QTimer::singleShot(0, this, [this, error = std::current_exception()] {
            if (!isVisible() || (IsInplace() && !FModifiedAfterEnter))
                return;
            setFocus();
            HandleException(error);
        });
        // Without DoExit, Exited and CellExited the cell's editor stays open for the correction.
        return;
    }
    DoExit();
    Q_EMIT Exited();
    if (FSite)
        FSite->CellExited(*this);
}

bool TCustomEdit::InnerEvent(QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        return HandleKey(static_cast<QKeyEvent&>(event));
    case QEvent::FocusIn:
        HandleFocusIn();
        return false;
    case QEvent::FocusOut:
        if (!KeepsFocus(static_cast<QFocusEvent&>(event).reason()))
            HandleFocusOut();
        return false;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton)
            DblClick();
        return false;
    default:
        return false;
    }
}

bool TCustomEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != InnerWidget())
        return false;
    const QPointer<QObject> self = this;
    // Stays true if InnerEvent throws, so a key whose handling failed does not reach the inner
    // widget.
    bool isTaken = true;
    if (!Guarded([&] { isTaken = InnerEvent(*event); }))
        event->accept();
    return isTaken || !self;
}

} // namespace korvale
