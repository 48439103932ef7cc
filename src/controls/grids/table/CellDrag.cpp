#include "controls/grids/table/CellDrag.h"

#include "controls/grids/table/TableView.h"

#include <QApplication>
#include <QKeyEvent>

namespace korvale {

TCellDrag::TCellDrag(TnvcxGridDBTableView& view)
    : FView(view)
{
}

void TCellDrag::MoveTo(const QPoint& point)
{
    if (!FLabel && FStart && (point - *FStart).manhattanLength() >= QApplication::startDragDistance())
        Start();
    if (!FLabel)
        return;
    FLabel->move(FLabel->parentWidget()->mapFromGlobal(point) + QPoint(14, 10));
    FLabel->show();
    FView.viewport()->setCursor(TargetAt(point) ? Qt::DragCopyCursor : Qt::ForbiddenCursor);
}

void TCellDrag::Drop(const QPoint& point)
{
    const bool wasDragging = FLabel;
    End();
    if (IGridDropTarget* target = wasDragging ? TargetAt(point) : nullptr)
        target->DropCell(FView);
}

void TCellDrag::Start()
{
    const TGridModel& model = FView.DataController();
    if (!model.Row(model.FocusedRow()).IsData())
        return;
    FLabel = new QLabel(FView.window());
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setText(FView.currentIndex().data().toString());
    FLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FLabel->setAutoFillBackground(true);
    FLabel->setBackgroundRole(QPalette::ToolTipBase);
    FLabel->setForegroundRole(QPalette::ToolTipText);
    FLabel->setFrameShape(QFrame::Box);
    FLabel->setMargin(2);
    FView.installEventFilter(this);
}

void TCellDrag::End()
{
    FStart.reset();
    delete FLabel;
    FView.removeEventFilter(this);
    FView.viewport()->unsetCursor();
}

bool TCellDrag::eventFilter(QObject*, QEvent* event)
{
    const bool givesUp = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (givesUp)
        End();
    return givesUp;
}

IGridDropTarget* TCellDrag::TargetAt(const QPoint& point) const
{
    const QWidget* window = FView.window();
    QWidget* widget = window->childAt(window->mapFromGlobal(point));
    for (widget = widget ? widget : QApplication::widgetAt(point); widget; widget = widget->parentWidget()) {
        auto* target = dynamic_cast<IGridDropTarget*>(widget);
        if (target && widget->isEnabled() && target->AcceptsCell(FView))
            return target;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

} // namespace korvale
