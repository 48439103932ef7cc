/*
 * Both functions accept a control through the same IsUsable test, so a control that is disabled,
 * hidden within the form or outside it never counts.
 */
#include "forms/form/FocusOrder.h"

#include <QWidget>

namespace korvale {

namespace {

bool IsUsable(const QWidget& control, const QWidget& form)
{
    // isVisibleTo ignores whether the form itself is shown, so the answer holds for a hidden form
    // too.
    return &control != &form && form.isAncestorOf(&control) && control.isEnabled() && control.isVisibleTo(&form);
}

} // namespace

QWidget* ActiveControlOf(const QWidget& form)
{
    QWidget* control = form.focusWidget();
    return control && IsUsable(*control, form) ? control : nullptr;
}

bool SelectNextControl(QWidget& form, const QWidget* current, bool forward)
{
    const QWidget* start = current && form.isAncestorOf(current) ? current : &form;
    const QWidget* position = start;
    // The starting control is tested last, so a lone tab stop gets the focus again.
    do {
        QWidget* control = forward ? position->nextInFocusChain() : position->previousInFocusChain();
        if ((control->focusPolicy() & Qt::TabFocus) && !control->focusProxy() && IsUsable(*control, form)) {
            control->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        position = control;
    } while (position != start);
    return false;
}

} // namespace korvale
