/*
 * Carries a change of the current row both ways: the view's selection model calls MoveDataSet, and
 * the model's signals call Follow. FIsMoving is set during either move, so the echo from the other
 * side is ignored. FHaveRowsChanged records that the row must be selected again even if its number
 * is the same.
 */
#include "controls/grids/views/FocusLink.h"

#include "controls/base/EventGuard.h"

#include <QListView>
#include <QScopedValueRollback>

namespace korvale {

TFocusLink::TFocusLink(QAbstractItemView& view, TGridModel& model)
    : FView(view)
    , FModel(model)
{
    // Has to come first, since setModel gives the view a new selection model, and the next line
    // connects to that one.
    view.setModel(&model);
    connect(view.selectionModel(), &QItemSelectionModel::currentChanged, this, &TFocusLink::MoveDataSet);
    connect(&model, &TGridModel::FocusedRowChanged, this, &TFocusLink::Follow);
    // The selection has to cover the row anew.
    connect(&model, &TGridModel::columnsInserted, this, [this] { FHaveRowsChanged = true; });
    connect(&model, &TGridModel::ColumnsChanged, this, &TFocusLink::Follow);
    connect(&model, &TGridModel::RowsChanged, this, [this] {
        FHaveRowsChanged = true;
        Follow();
        FView.viewport()->update();
    });
}

void TFocusLink::MoveDataSet(const QModelIndex& current)
{
    if (FIsMoving)
        return;
    const QScopedValueRollback moving(FIsMoving, true);
    Guarded([&] { FModel.SetFocusedRow(current.row()); });
    // The view is in the middle of selecting, and would undo a correction made now.
    if (FHaveRowsChanged || current.row() != FModel.FocusedRow())
        QMetaObject::invokeMethod(this, &TFocusLink::Follow, Qt::QueuedConnection);
}

void TFocusLink::Follow()
{
    if (FIsMoving)
        return;
    const QModelIndex current = FView.currentIndex();
    // The exchange stands first so that the flag is cleared whichever condition decides.
    if (std::exchange(FHaveRowsChanged, false) || current.row() != FModel.FocusedRow()
        || current.column() != FocusedColumn())
        SelectFocusedRow();
}

void TFocusLink::SelectFocusedRow()
{
    const QScopedValueRollback moving(FIsMoving, true);
    FView.selectionModel()->setCurrentIndex(FModel.index(FModel.FocusedRow(), FocusedColumn()),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TFocusLink::FocusedColumn() const
{
    // A list shows a single model column, so its current index has to lie there.
    if (const auto* list = qobject_cast<const QListView*>(&FView))
        return list->modelColumn();
    // Stays in the current column while that is visible, otherwise takes the first visible one.
    // With none, -1 leads to an invalid index.
    const TGridColumn* column = FModel.Columns().value(FView.currentIndex().column());
    if (!column || !column->Visible())
        column = FModel.VisibleColumns().value(0);
    return column ? column->Index() : -1;
}

} // namespace korvale
