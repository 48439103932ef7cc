// The result grid's keys, mouse and sorting.

#include "lookup/combo/LookupComboBox.h"
#include "lookup/grid/DraggedCell.h"
#include "lookup/grid/Grid.h"
#include "lookup/grid/LookupCursor.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace korvale {

namespace {

/// The row that a key asks for, which may lie beyond the rows; nothing for other keys.
std::optional<int> TargetNode(const QKeyEvent& key, int node, int pageSize, int nodeCount)
{
    const bool hasNode = node != TVoGrid::NoNode;
    const bool withControl = key.modifiers().testFlag(Qt::ControlModifier);
    // With Alt held the key becomes 0 and falls to the default, so such combinations do not move
    // the row.
    switch (key.modifiers().testFlag(Qt::AltModifier) ? 0 : key.key()) {
    case Qt::Key_Up:
        return node - 1;
    case Qt::Key_Down:
        return node + 1;
    case Qt::Key_PageUp:
        return node - pageSize;
    case Qt::Key_PageDown:
        // Without a focused row, node is -1, and adding a page of 10 would land on row 9; the
        // first row is taken instead. The other keys need no such case: Down gives 0, and Up gives
        // -2, which Navigate clamps to 0.
        return hasNode ? node + pageSize : 0;
    case Qt::Key_Home:
        return withControl ? std::optional(0) : std::nullopt;
    case Qt::Key_End:
        return withControl ? std::optional(nodeCount - 1) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

bool TVoGrid::Navigate(const QKeyEvent& key)
{
    const std::optional<int> target = TargetNode(key, ActiveNode(), PageSize(), NodeCount());
    // std::clamp needs a lower bound that is not above the upper one, so an empty grid is left out
    // here. The key still counts as a navigation key then, and true is returned.
    if (target && NodeCount() > 0)
        SetActiveNode(std::clamp(*target, 0, NodeCount() - 1));
    return target.has_value();
}

void TVoGrid::ScrollByWheel(QWheelEvent& wheel)
{
    QCoreApplication::sendEvent(verticalScrollBar(), &wheel);
}

void TVoGrid::keyPressEvent(QKeyEvent* event)
{
    // Key events arrive accepted. Clearing that first lets isAccepted() tell whether the handler
    // took the key. Keys that nobody takes below stay ignored, and Qt passes them on to the parent
    // widget.
    event->ignore();
    if (const auto handler = OnKeyDown)
        handler(*event);
    if (event->isAccepted() || Navigate(*event))
        event->accept();
    else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right || event->matches(QKeySequence::Copy))
        QTableView::keyPressEvent(event);
}

bool TVoGrid::viewportEvent(QEvent* event)
{
    bool isHandled = true;
    Guarded([&] { isHandled = QTableView::viewportEvent(event); });
    return isHandled;
}

void TVoGrid::mousePressEvent(QMouseEvent* event)
{
    const int node = GetNodeAt(event->pos().x(), event->pos().y());
    if (node == NoNode)
        return;
    const int column = columnAt(event->pos().x());
    // A detached grid also tracks the column, since DragCell grabs the current cell and the
    // painter sets it apart from its row. In a popup just the row moves.
    if (FIsDetached && column >= 0)
        selectionModel()->setCurrentIndex(model()->index(node, column), QItemSelectionModel::NoUpdate);
    else
        SetActiveNode(node);
    if (event->button() == Qt::LeftButton)
        FPressedAt = event->pos();
}

void TVoGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->pos();
    if (FIsDetached) {
        // With a start distance of 10, a press at (50, 20) moved to (56, 25) gives 6 + 5 = 11 and
        // starts the drag.
        const bool isDragged = FPressedAt && event->buttons().testFlag(Qt::LeftButton)
            && (point - *FPressedAt).manhattanLength() >= QApplication::startDragDistance();
        if (isDragged)
            DragCell();
        return;
    }
    // A pointer that merely rests on the popup must not take the row from the keys.
    const int node = GetNodeAt(point.x(), point.y());
    // The exchange stands first, so the position is remembered even when the pointer is over no
    // row.
    if (std::exchange(FLastMousePos, point) != point && node != NoNode)
        SetActiveNode(node);
}

void TVoGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts as a click only after a press on a row of this grid. The record is that of
    // the row under the release, not the press. RecNoOf gives 0 for a row that has not arrived,
    // and such a row is not selected.
    const bool isClick = std::exchange(FPressedAt, std::nullopt).has_value();
    const int recNo = RecNoOf(GetNodeAt(event->pos().x(), event->pos().y()));
    TVoLookupResult result;
    if (isClick && !FIsDetached && recNo > 0 && FLookup.Editor())
        FLookup.Editor()->SelectLookupRecord(recNo, TVoSelectionMethod::dsmMouseSelect, result);
}

void TVoGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool isOnRow = GetNodeAt(event->pos().x(), event->pos().y()) != NoNode;
    if (const auto handler = OnRowDblClick; handler && FIsDetached && isOnRow && event->button() == Qt::LeftButton)
        handler(*this);
}

void TVoGrid::DragCell()
{
    // Reset before exec(), which runs until the drop: moves or a release that follow must not
    // start a second drag or count as a click.
    FPressedAt.reset();
    auto* drag = new QDrag(this);
    drag->setMimeData(new TVoDraggedCell(*this));
    drag->setPixmap(viewport()->grab(visualRect(currentIndex())));
    drag->exec(Qt::CopyAction);
}

void TVoGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // The whole viewport is repainted because the focus changes the colours of the entire selected
    // row, not just of the current cell.
    viewport()->update();
}

void TVoGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void TVoGrid::SetMultiSort(bool multiSort)
{
    FMultiSort = multiSort;
    // Dropping from the front leaves the least significant column: A, B, C becomes C.
    while (!multiSort && FSortColumns.Count() > 1)
        FSortColumns.Delete(0);
}

void TVoGrid::SortByColumn(int column, Qt::KeyboardModifiers modifiers)
{
    const TVoDataSourceInfo* active = FLookup.GetActiveDataSource();
    // A source other than SQL can be sorted only by a handler in OnUserSort.
    if (!active || (active->Source != TVoDataSource::dsSQL && !OnUserSort))
        return;
    const TVoDataSourceInfo dataSource = *active;
    if (modifiers.testFlag(Qt::ControlModifier)) {
        FSortColumns.RemoveColumn(column);
        if (FSortColumns.Count() == 0)
            FSortColumns.UseDataSourceDefaultSort(dataSource);
    } else {
        const bool extends = modifiers.testFlag(Qt::ShiftModifier);
        // The direction depends on the column's present place in the order, so it must be asked
        // for before Clear() empties that order.
        const TVoSortDirection direction = FSortColumns.DirectionAfterClick(column, extends);
        if (FLookup.Editor())
            FLookup.Editor()->SetKeyOrder(direction);
        if (!extends)
            FSortColumns.Clear();
        FSortColumns.Add(column, GetFieldNameByColumnIndex(column), direction);
    }
    Resort(dataSource);
}

void TVoGrid::Resort(const TVoDataSourceInfo& dataSource)
{
    // The flag covers the handler as well as the provider's Resort, and the rollback restores it
    // on the early return too.
    const QScopedValueRollback resorting(FIsResorting, true);
    if (const auto handler = OnUserSort)
        handler(*this);
    if (FIsDetached && !(FLookup.Editor() && FLookup.Editor()->Focused()))
        setFocus();
    if (!FLookup.DataProvider().GetActive())
        return;

    // The provider takes an empty order to mean the last one, which the user has just removed.
    TVoSQLOrderBy orderBy = FSortColumns.Count() > 0 ? FSortColumns.ToOrderBy() : dataSource.GetOrderByEx();
    // The last resort is the result field, so the order handed to the provider is not empty even
    // if neither the user nor the source names one.
    if (orderBy.Count() == 0)
        orderBy.AddField(dataSource.GetResultField(false));
    const TLookupCursor cursor;
    FLookup.DataProvider().Resort(orderBy);
}

} // namespace korvale
