/*
 * Filters the events of the whole application and picks out key and mouse presses on widgets. A
 * key goes to the form that owns the focused control, which may consume it, while a click brings
 * the embedded form around it to the front and still reaches the control. Handlers may destroy
 * widgets, so guarded pointers are tested after each such call.
 */
#include "forms/form/FormInput.h"

#include "controls/base/Application.h"
#include "controls/helpers/ParentForms.h"
#include "forms/organiser/FactoriesComponentList.h"

namespace korvale {

TFormInput::TFormInput()
{
    EnsureApplication().installEventFilter(this);
}

bool TFormInput::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress;
    if (!watched->isWidgetType() || (!isKey && event->type() != QEvent::MouseButtonPress))
        return false;
    const QPointer<QWidget> receiver = static_cast<QWidget*>(watched);
    // A key counts as taken unless PreviewKey says otherwise, so one whose handling fails midway
    // isn't also given to the control.
    bool isTaken = isKey;
    Guarded([&] {
        if (isKey)
            isTaken = PreviewKey(*receiver, *event);
        else
            MouseActivate(*receiver);
    });
    // A receiver destroyed by the handler mustn't get the event.
    return isTaken || !receiver;
}

bool TFormInput::PreviewKey(QWidget& receiver, QEvent& key)
{
    // A key that a control leaves alone passes here again on its way through the parents.
    const QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    auto* form = &receiver == first ? qobject_cast<TMainModalForm*>(GetOwnerForm(&receiver)) : nullptr;
    return form && form->KeyDown(static_cast<QKeyEvent&>(key));
}

void TFormInput::MouseActivate(QWidget& clicked)
{
    TForm* outermost = FindParentForm(&clicked);
    const QPointer<TMainModalForm> form = qobject_cast<TMainModalForm*>(outermost ? outermost : &clicked);
    if (!form || form->isWindow() || !form->isAncestorOf(&clicked) || !form->Visible() || !form->isEnabled()
        || form->Placement().WindowState() == TWindowState::wsMinimized) {
        return;
    }
    // The click has placed the focus already, and outranks FocusOnActivate.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    // Noted before the activation, which may move the focus.
    const bool isFocusInside = form->isAncestorOf(focused);
    if (form->IsMDIChild())
        form->BringToFront();
    else if (form->FormsList())
        form->FormsList()->Activate(form, true);
    // Activation may have destroyed or hidden the form, or opened a modal dialog that must keep
    // the focus.
    if (!form || !form->Visible() || QApplication::activeModalWidget())
        return;
    if (isFocusInside && focused)
        focused->setFocus(Qt::MouseFocusReason);
    else if (!form->isAncestorOf(QApplication::focusWidget()))
        form->SetFocus();
}

} // namespace korvale
