/*
 * Paints a table view's row header with an arrow at the focused row, and lets a drag of one row's
 * edge set the height of them all. While the edge moves, the resize signal only notes the latest
 * height; the mouse release makes it the default section size.
 */
#include "controls/grids/table/RowIndicator.h"

#include "controls/grids/table/TableView.h"

#include <QPainter>

namespace korvale {

TRowIndicator::TRowIndicator(TnvcxGridDBTableView& view)
    : QHeaderView(Qt::Vertical, &view)
    , FView(view)
{
    setMinimumSectionSize(12);
    setSectionsClickable(true);
    connect(&view, &TnvcxGridDBTableView::SettingsChanged, this, [this] {
        setSectionResizeMode(FView.Options().DataRowSizing ? Interactive : Fixed);
        viewport()->update();
    });
    connect(&view.DataController(), &TGridModel::FocusedRowChanged, viewport(), qOverload<>(&QWidget::update));
    connect(&view.DataController(), &TGridModel::RowsChanged, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QHeaderView::sectionResized, this, [this](int, int, int height) { FDraggedHeight = height; });
}

void TRowIndicator::paintSection(QPainter* painter, const QRect& bounds, int row) const
{
    FView.Look().DrawHeader(*painter, bounds);
    if (row == FView.DataController().FocusedRow())
        DrawGridArrow(*painter, QRectF(bounds).center(), Qt::RightArrow);
}

void TRowIndicator::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    if (FDraggedHeight > 0)
        setDefaultSectionSize(FDraggedHeight);
    // Cleared last, because a new default size resizes the sections, and their signal notes a
    // height once more.
    FDraggedHeight = 0;
}

} // namespace korvale
