/*
 * Keeps a form's state and normal bounds and applies them to the widget that really moves, which
 * for an MDI child is the sub-window around it. Changes of state save the normal bounds first and
 * then go through ApplyState, unless the form is a window. An event filter on the form handles
 * sizing at the border, and one on the parent and its viewport refits a minimized or maximized
 * form when they move or resize. Relocate must wrap every change of parent, as it moves that
 * filter along.
 */
#include "forms/form/FormPlacement.h"

#include "controls/helpers/Comp.h"
#include "forms/form/CaptionBar.h"
#include "forms/form/MainModalForm.h"
#include "forms/organiser/ScrollBox.h"

#include <QMouseEvent>
#include <QWindow>

namespace korvale {

namespace {

using enum TWindowState;

constexpr int BorderWidth = 4;
// Reaches further than the border is wide, so that a corner is easier to hit: along the border,
// the last 14 pixels before a corner size both ways.
constexpr int CornerReach = 14;
constexpr int MinimizedWidth = 240;
constexpr int CascadeStep = 28;
// After this many steps the cascade starts again at the first position.
constexpr int CascadeLength = 8;

QList<QWidget*> VisibleSiblings(const QWidget& control)
{
    QList<QWidget*> siblings = control.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    siblings.removeIf([&](const QWidget* other) { return other == &control || other->isHidden(); });
    return siblings;
}

// Left with top, and right with bottom, lie on the falling diagonal. There the two flags tested
// are both set or both clear; in the other two corners they differ.
Qt::CursorShape CursorFor(Qt::Edges edges)
{
    const bool isHorizontal = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool isVertical = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (isHorizontal && isVertical)
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    if (isHorizontal)
        return Qt::SizeHorCursor;
    return isVertical ? Qt::SizeVerCursor : Qt::ArrowCursor;
}

} // namespace

TFormPlacement::TFormPlacement(TMainModalForm& form)
    : QObject(&form)
    , FForm(form)
    , FWidget(form)
{
    // Without tracking, the form would get moves only while a button is down, and the cursor
    // couldn't change over the border.
    form.setMouseTracking(true);
    form.installEventFilter(this);
    SetSizeable(true);
}

// An MDI child must already have its sub-window as its parent, because the parent is dereferenced
// here.
QWidget& TFormPlacement::Carrier() const
{
    return FForm.IsMDIChild() ? *FWidget.parentWidget() : FWidget;
}

TWindowState TFormPlacement::WindowState() const
{
    if (!FWidget.isWindow())
        return FState;
    if (FWidget.isMinimized())
        return wsMinimized;
    return FWidget.isMaximized() ? wsMaximized : wsNormal;
}

void TFormPlacement::SetWindowState(TWindowState state)
{
    const TWindowState before = WindowState();
    if (state == before || FIsAlignedToClient)
        return;
    // Only minimizing remembers the previous state. A maximized form that is minimized comes back
    // maximized from Restore; the next Restore makes it normal.
    FRestoredState = state == wsMinimized ? before : wsNormal;
    if (FWidget.isWindow()) {
        // Indexed by TWindowState, so the order must be the same as in that enumeration.
        constexpr Qt::WindowState states[] = {Qt::WindowNoState, Qt::WindowMinimized, Qt::WindowMaximized};
        FWidget.setWindowState(states[int(state)]);
        return;
    }
    // Must come before FState changes, since the carrier's geometry is the normal one only while
    // the state is normal.
    FNormalBounds = NormalBounds();
    FState = state;
    ApplyState();
}

void TFormPlacement::Restore()
{
    SetWindowState(WindowState() == wsMinimized ? FRestoredState : wsNormal);
}

QRect TFormPlacement::NormalBounds() const
{
    if (WindowState() == wsNormal)
        return Carrier().geometry();
    return FWidget.isWindow() ? FWidget.normalGeometry() : FNormalBounds;
}

void TFormPlacement::SetNormalBounds(const QRect& bounds)
{
    // In another state an embedded form keeps the bounds here and takes them when it becomes
    // normal.
    FNormalBounds = bounds;
    if (WindowState() == wsNormal)
        Carrier().setGeometry(bounds);
}

void TFormPlacement::SetSizeable(bool sizeable)
{
    FIsSizeable = sizeable;
    // The margin leaves a strip that no child covers, so mouse events there reach the form itself.
    // Without a border it shrinks to nothing.
    FWidget.setContentsMargins(QMargins(1, 1, 1, 1) * (sizeable ? BorderWidth : 0));
}

void TFormPlacement::SetAlignClient(bool align)
{
    if (align == FIsAlignedToClient)
        return;
    // Saved while the old state still holds, so that ending the alignment can bring the form back
    // to where it was.
    FNormalBounds = NormalBounds();
    FIsAlignedToClient = align;
    FState = align ? wsMaximized : wsNormal;
    SetSizeable(!align);
    ApplyState();
}

// Lays an embedded form out for its present state and may be repeated at will, which the event
// filter relies on. A minimized form hides its main panel and leaves just the caption bar. An
// aligned form covers the parent's whole contents, whereas a merely maximized one covers the
// visible area.
void TFormPlacement::ApplyState()
{
    if (FWidget.isWindow())
        return;
    QWidget& carrier = Carrier();
    FForm.nvMainPanel->setVisible(FState != wsMinimized);
    TScrollBox::SetFollowsView(carrier, FState != wsNormal);
    if (FState == wsNormal)
        carrier.setGeometry(FNormalBounds);
    else if (FState == wsMinimized)
        carrier.setGeometry(MinimizedBounds());
    else
        carrier.setGeometry(FIsAlignedToClient ? carrier.parentWidget()->contentsRect() : VisibleArea());
}

QRect TFormPlacement::VisibleArea() const
{
    QWidget* parent = Carrier().parentWidget();
    const TScrollBox* box = TScrollBox::OfCanvas(parent);
    return box ? box->VisibleArea() : parent->contentsRect();
}

// The first free place in the rows along the bottom.
QRect TFormPlacement::MinimizedBounds() const
{
    const QRect area = VisibleArea();
    const QSize size(MinimizedWidth, FForm.pCaption->height() + 2 * BorderWidth);
    // An area narrower than one bar still gets a column, which also avoids a division by zero
    // below.
    const int columns = std::max(1, area.width() / size.width());
    const QList<QWidget*> siblings = VisibleSiblings(Carrier());
    // Slots run from left to right and then upwards. In an area 800 wide there are 3 columns, so
    // slot 4 is the second place in the second row from the bottom. Each sibling can block one
    // slot at most, so the search ends.
    for (int slot = 0;; ++slot) {
        const QPoint corner =
            area.bottomLeft() + QPoint(slot % columns * size.width(), 1 - (slot / columns + 1) * size.height());
        if (std::ranges::none_of(siblings, [&](const QWidget* other) { return other->pos() == corner; }))
            return {corner, size};
    }
}

void TFormPlacement::Relocate(const std::function<void()>& reparent)
{
    // State and bounds are read before anything changes, because afterwards they would describe
    // the new surroundings.
    const TWindowState state = WindowState();
    FNormalBounds = NormalBounds();
    if (FWidget.isWindow())
        FWidget.setWindowState(Qt::WindowNoState);
    // The filters have to leave the old parent before the change and join the new one after it.
    WatchParent(false);
    reparent();
    WatchParent(true);

    // A form that becomes a window starts in the normal state. It keeps its size but not its
    // position, which was relative to the old parent.
    if (FWidget.isWindow()) {
        FState = wsNormal;
        FForm.nvMainPanel->show();
        FWidget.resize(FNormalBounds.size());
        FWidget.setAttribute(Qt::WA_Moved, false);
        return;
    }
    // Only the first stay inside a control gets a cascaded position. With 9 visible siblings the
    // offset is 9 % 8 * 28 = 28 pixels from the corner of the visible area.
    if (!std::exchange(FIsPlaced, true)) {
        const int offset = int(VisibleSiblings(Carrier()).size()) % CascadeLength * CascadeStep;
        FNormalBounds.moveTopLeft(VisibleArea().topLeft() + QPoint(offset, offset));
    }
    FState = state;
    ApplyState();
    // Else the dialog would centre itself on the screen when it is shown.
    FWidget.setAttribute(Qt::WA_Moved);
}

void TFormPlacement::WatchParent(bool watch)
{
    // A window has no parent to watch. The viewport is watched besides the canvas because the
    // visible area can change with it alone.
    QWidget* parent = FWidget.isWindow() ? nullptr : Carrier().parentWidget();
    const TScrollBox* box = TScrollBox::OfCanvas(parent);
    for (QWidget* control : {parent, box ? box->viewport() : nullptr}) {
        if (control)
            watch ? control->installEventFilter(this) : control->removeEventFilter(this);
    }
}

void TFormPlacement::BeginDrag(const QPoint& globalPoint)
{
    if (WindowState() == wsMaximized)
        return;
    // The drag may outlast the form, so the callback holds a guarded pointer.
    TnvComp::DragControlWithMouse(Carrier(), globalPoint, [self = QPointer<TFormPlacement>(this)] {
        if (self)
            self->EndSizeMove();
    });
}

void TFormPlacement::EndSizeMove()
{
    if (FWidget.isWindow())
        return;
    // Nothing scrolls to what lies above or to the left of the workspace.
    QWidget& carrier = Carrier();
    carrier.move(std::max(0, carrier.x()), std::max(0, carrier.y()));
    if (auto* box = qobject_cast<TScrollBox*>(FForm.Parent()))
        box->ScrollInView(carrier);
}

bool TFormPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // A form that is being destroyed still gets events as a widget.
    if (!qobject_cast<TMainModalForm*>(&FWidget) || FForm.IsFreed())
        return false;
    if (watched == &FWidget)
        return BorderEvent(*event);
    // A normal form keeps its place when the parent changes. The event is passed on in either
    // case.
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && FState != wsNormal)
        Guarded([this] { ApplyState(); });
    return false;
}

// Sizes an embedded form from press to release and swallows the mouse events in between. A move
// without the left button also ends the sizing, in case the release went elsewhere.
bool TFormPlacement::BorderEvent(QEvent& event)
{
    const QEvent::Type type = event.type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (FSizingEdges) {
        SizeTo(mouse.globalPosition().toPoint());
        if (!mouse.buttons().testFlag(Qt::LeftButton)) {
            FSizingEdges = {};
            EndSizeMove();
        }
        return true;
    }
    const Qt::Edges edges = EdgesAt(mouse.position().toPoint());
    FWidget.setCursor(CursorFor(edges));
    if (!edges || type != QEvent::MouseButtonPress || mouse.button() != Qt::LeftButton)
        return false;
    // A window asks the system to size it. The form tracks the mouse itself if the system declines
    // or the form is embedded.
    if (!FWidget.isWindow() || !FWidget.windowHandle()->startSystemResize(edges)) {
        FSizingEdges = edges;
        FSizingStart = mouse.globalPosition().toPoint();
        FSizingBounds = Carrier().geometry();
    }
    return true;
}

// In a form 300 wide, the point (2, 10) gives left and top, while (2, 100) gives only left if the
// form is high enough. Points inside the contents give no edge, however near a corner.
Qt::Edges TFormPlacement::EdgesAt(const QPoint& point) const
{
    Qt::Edges edges;
    if (!FIsSizeable || WindowState() != wsNormal || FWidget.contentsRect().contains(point))
        return edges;
    edges.setFlag(Qt::LeftEdge, point.x() < CornerReach);
    edges.setFlag(Qt::TopEdge, point.y() < CornerReach);
    edges.setFlag(Qt::RightEdge, point.x() >= FWidget.width() - CornerReach);
    edges.setFlag(Qt::BottomEdge, point.y() >= FWidget.height() - CornerReach);
    return edges;
}

void TFormPlacement::SizeTo(const QPoint& globalPoint)
{
    // Measured from the start of the drag and not from the last event, so that stopping at the
    // least size loses no movement.
    const QPoint shift = globalPoint - FSizingStart;
    const QSize least = FWidget.minimumSize().expandedTo({MinimizedWidth, FForm.pCaption->height() + 2 * BorderWidth});
    QRect bounds = FSizingBounds;
    // The opposite edge stays put. With left 100, width 300 and a least width of 240, right is 399
    // and left stops at 160.
    if (FSizingEdges.testFlag(Qt::LeftEdge))
        bounds.setLeft(std::min(bounds.left() + shift.x(), bounds.right() + 1 - least.width()));
    if (FSizingEdges.testFlag(Qt::TopEdge))
        bounds.setTop(std::min(bounds.top() + shift.y(), bounds.bottom() + 1 - least.height()));
    if (FSizingEdges.testFlag(Qt::RightEdge))
        bounds.setWidth(std::max(bounds.width() + shift.x(), least.width()));
    if (FSizingEdges.testFlag(Qt::BottomEdge))
        bounds.setHeight(std::max(bounds.height() + shift.y(), least.height()));
    Carrier().setGeometry(bounds);
}

} // namespace korvale
