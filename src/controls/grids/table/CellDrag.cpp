/*
 * Starts a drag of the focused cell once the mouse has moved far enough from where it was armed.
 * The text is copied when the drag begins, while the view is held weakly, so SourceOf gives null
 * if the view has gone.
 */
#include "controls/grids/table/CellDrag.h"

#include "controls/grids/table/TableView.h"

#include <QApplication>
#include <QDrag>

namespace korvale {

TCellMimeData::TCellMimeData(TnvcxGridDBTableView& source)
    : FSource(&source)
{
    setText(source.currentIndex().data().toString());
}

TnvcxGridDBTableView* TCellMimeData::SourceOf(const QMimeData* data)
{
    const auto* cell = dynamic_cast<const TCellMimeData*>(data);
    return cell ? qobject_cast<TnvcxGridDBTableView*>(cell->FSource) : nullptr;
}

TCellDrag::TCellDrag(TnvcxGridDBTableView& view)
    : FView(view)
{
}

void TCellDrag::MoveTo(const QPoint& point)
{
    if (!IsArmed() || (point - *FStart).manhattanLength() < QApplication::startDragDistance())
        return;
    // Before exec, which runs until the drop: moves that arrive meanwhile must not start a second
    // drag.
    Disarm();
    const TGridModel& model = FView.DataController();
    if (!model.Row(model.FocusedRow()).IsData())
        return;
    auto* drag = new QDrag(&FView);
    drag->setMimeData(new TCellMimeData(FView));
    drag->setPixmap(FView.viewport()->grab(FView.visualRect(FView.currentIndex())));
    drag->exec(Qt::CopyAction);
}

} // namespace korvale
