/*
 * Takes a form through creation, showing and closing, and offers unused keys to its controls. Both
 * kinds of closing ask through AskToClose. For a modal form SetModalResult queues CloseModal,
 * which hides the form and thereby ends the exec() in ShowModal; a refusal sets the result back to
 * mrNone and the wait goes on.
 */
#include "controls/base/Form.h"

#include "controls/base/Application.h"
#include "controls/skin/SkinDefaults.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

namespace korvale {

namespace {

// Evaluated as the base class's argument, because no QWidget may be constructed before the
// application object exists.
QWidget* WithApplication(QWidget* owner)
{
    EnsureApplication();
    return owner;
}

QWidget* ParentInWindow(const QWidget& control)
{
    // The parent of a window is its owner, not its surroundings, so a climb stops there.
    return control.isWindow() ? nullptr : control.parentWidget();
}

} // namespace

TForm::TForm(QWidget* owner)
    : TGuarded(WithApplication(owner))
{
    SkinDefaults().ConfigureControl(this, TnvSkinFontGroup::sfgNormal);
}

void TForm::FinishCreation()
{
    // Marked before the work starts, so showing the form from within DoCreate does not run it a
    // second time.
    if (std::exchange(FIsCreated, true))
        return;
    FinishLoading(*this);
    DoCreate();
}

TModalResult TForm::ShowModal()
{
    FinishCreation();
    FModalResult = mrNone;
    FIsShownModally = true;
    // The form may be deleted while exec() runs, and then no member may be touched.
    const QPointer<TForm> self = this;
    exec();
    if (!self)
        return mrCancel;
    FIsShownModally = false;
    // Hiding the form ends the wait as well.
    if (FModalResult == mrNone)
        FModalResult = mrCancel;
    return FModalResult;
}

void TForm::SetModalResult(TModalResult result)
{
    FModalResult = result;
    if (FIsShownModally && result != mrNone)
        QMetaObject::invokeMethod(this, GuardedSlot([this] { CloseModal(); }), Qt::QueuedConnection);
}

void TForm::CloseModal()
{
    // Several calls may be queued for one closing. Those that find the form hidden, the result
    // withdrawn or the question still open do nothing.
    if (!FIsShownModally || FModalResult == mrNone || FIsAskingToClose || isHidden())
        return;
    TCloseAction action = TCloseAction::caNone;
    // If a handler throws, the action stays caNone and the form stays open.
    Guarded([&] { action = AskToClose(); });
    if (action == TCloseAction::caNone)
        FModalResult = mrNone;
    // Checked again because a close handler can itself have set the result to mrNone.
    if (FModalResult == mrNone)
        return;
    hide();
    if (action == TCloseAction::caFree)
        deleteLater();
}

TCloseAction TForm::AskToClose()
{
    // Keeps a handler that calls Close from being asked again, and is reset even if one throws.
    const QScopedValueRollback asking(FIsAskingToClose, true);
    if (!CloseQuery())
        return TCloseAction::caNone;
    TCloseAction action = TCloseAction::caHide;
    DoClose(action);
    return action;
}

void TForm::Close()
{
    if (FIsShownModally) {
        SetModalResult(mrCancel);
        return;
    }
    switch (FIsAskingToClose ? TCloseAction::caNone : AskToClose()) {
    case TCloseAction::caNone:
        break;
    case TCloseAction::caMinimize:
        showMinimized();
        break;
    case TCloseAction::caFree:
        // Deletion waits for the event loop, so the form can still be hidden below.
        deleteLater();
        [[fallthrough]];
    case TCloseAction::caHide:
        hide();
        break;
    }
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(canClose);
    return canClose;
}

void TForm::DoClose(TCloseAction& action)
{
    if (OnClose)
        OnClose(action);
}

void TForm::DoShow()
{
    if (OnShow)
        OnShow();
}

void TForm::setVisible(bool visible)
{
    // Only the change from hidden to visible counts. An exception is reported and the form is
    // shown nevertheless.
    if (visible && !isVisible()) {
        Guarded([this] {
            FinishCreation();
            DoShow();
        });
    }
    QDialog::setVisible(visible);
}

void TForm::accept()
{
    // Does not reach QDialog::accept, so a modal form still asks before closing, and any other
    // form only stores the result.
    SetModalResult(mrOk);
}

void TForm::reject()
{
    Guarded([this] { Close(); });
}

void TForm::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        Activate();
    else
        Deactivate();
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (FIsShownModally) {
        FModalResult = mrCancel;
        CloseModal();
    } else {
        reject();
    }
    // An ignored close event leaves the window open, as a refused or minimized form needs.
    event->setAccepted(isHidden());
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    if (OfferDialogKey(*event))
        return;
    // QDialog would call reject() on Escape.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

bool TForm::OfferDialogKey(const QKeyEvent& key)
{
    const QList<QWidget*> controls = findChildren<QWidget*>();
    return std::ranges::any_of(controls, [&](QWidget* control) {
        auto* target = dynamic_cast<IDialogKeyTarget*>(control);
        // The search also finds controls of other windows that this form owns, which must not get
        // its keys.
        return target && control->window() == window() && control->isVisible() && control->isEnabled()
            && target->HandleDialogKey(key);
    });
}

TForm* GetParentForm(QWidget* control)
{
    TForm* outermost = nullptr;
    // For a control in a form embedded in another, GetOwnerForm gives the inner form and this loop
    // goes on to the outer one.
    for (TForm* form = GetOwnerForm(control); form; form = GetOwnerForm(ParentInWindow(*form)))
        outermost = form;
    return outermost;
}

TForm* GetOwnerForm(QWidget* control)
{
    for (; control; control = ParentInWindow(*control)) {
        if (auto* form = qobject_cast<TForm*>(control))
            return form;
    }
    return nullptr;
}

} // namespace korvale
