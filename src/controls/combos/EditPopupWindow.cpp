/*
 * Shows the popup's control in a framed window next to the editor and passes key events on to the
 * inner edit. Place decides size and position from the control, the editor's properties and the
 * room on the screen. A click outside or a close by Qt ends in the editor's CloseUp, since the
 * editor holds the open state.
 */
#include "controls/combos/EditPopupWindow.h"

#include "controls/base/Painting.h"
#include "controls/combos/DropDownEdit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

namespace korvale {

TEditPopupWindow::TEditPopupWindow(TDropDownEdit& edit)
    : TGuarded(&edit, Qt::Popup)
    , FEdit(edit)
{
    setAttribute(Qt::WA_WindowPropagation);
    // This margin keeps the control off the frame that paintEvent draws.
    setContentsMargins(1, 1, 1, 1);
}

void TEditPopupWindow::SetPopupControl(QWidget* control)
{
    FControl = control;
    if (!control)
        return;
    control->setParent(this);
    control->setFocusPolicy(Qt::NoFocus);
    control->setGeometry(contentsRect());
    control->show();
}

QSize TEditPopupWindow::CalculateSize()
{
    const TDropDownEditProperties& properties = FEdit.Properties();
    const QSize natural = (FControl ? FControl->sizeHint() : QSize()).grownBy(contentsMargins());
    const QSize wanted(properties.PopupWidth > 0 ? properties.PopupWidth : natural.width(),
        properties.PopupHeight > 0 ? properties.PopupHeight : natural.height());
    // The editor's width is a lower limit even where PopupWidth is set: 100 in an editor 240 wide
    // gives 240.
    return wanted.expandedTo({std::max(properties.PopupMinWidth, FEdit.width()), properties.PopupMinHeight});
}

void TEditPopupWindow::Place()
{
    const QRect screen = FEdit.screen()->availableGeometry();
    const QRect edit(FEdit.mapToGlobal(QPoint()), FEdit.size());
    const int roomBelow = screen.bottom() - edit.bottom();
    const int roomAbove = edit.top() - screen.top();

    QSize size = CalculateSize();
    // The window goes above only if it does not fit below and has more room above. At a height of
    // 152, with 116 below and 900 above, its top lands 152 over the editor's.
    FIsAboveEdit = size.height() > roomBelow && roomAbove > roomBelow;
    size = size.boundedTo({screen.width(), std::max(1, FIsAboveEdit ? roomAbove : roomBelow)});
    const int left =
        FEdit.Properties().PopupAlignment == Qt::AlignRight ? edit.right() + 1 - size.width() : edit.left();
    // The width has been cut to the screen's by now, so the upper limit is not below the lower
    // one, which std::clamp requires.
    setGeometry({{std::clamp(left, screen.left(), screen.right() + 1 - size.width()),
                     FIsAboveEdit ? edit.top() - size.height() : edit.bottom() + 1},
        size});
    if (FControl)
        FControl->setGeometry(contentsRect());
}

bool TEditPopupWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        QCoreApplication::sendEvent(&FEdit.InnerEdit(), event);
        // For ShortcutOverride the inner edit's own answer stays, since it tells Qt whether the
        // key is typed or runs a shortcut.
        if (event->type() != QEvent::ShortcutOverride)
            event->accept();
        return true;
    default:
        return TGuarded::event(event);
    }
}

void TEditPopupWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawHairlineBox(painter, rect(), palette().color(QPalette::Dark), palette().color(QPalette::Base));
}

void TEditPopupWindow::resizeEvent(QResizeEvent*)
{
    if (FControl)
        FControl->setGeometry(contentsRect());
}

void TEditPopupWindow::mousePressEvent(QMouseEvent* event)
{
    // The click that closes the window must not reach the editor and open it again.
    const QPoint inEdit = FEdit.mapFromGlobal(event->globalPosition().toPoint());
    setAttribute(Qt::WA_NoMouseReplay, FEdit.IsDropDownArea(inEdit));
    if (!rect().contains(event->pos()))
        close();
}

void TEditPopupWindow::closeEvent(QCloseEvent* event)
{
    // Qt closes popups when the application loses the focus, and takes no refusal.
    event->accept();
    FEdit.CloseUp(TCloseUpReason::crClose);
}

} // namespace korvale
