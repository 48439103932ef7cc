#pragma once

// Paints the cells of a result grid: the selected row, the row of the value, and the typed text within a cell.

#include "controls/base/Color.h"
#include "lookup/grid/Grid.h"

#include <QStyledItemDelegate>

namespace korvale {

class TVoGridPainter : public QStyledItemDelegate {
public:
    explicit TVoGridPainter(TVoGrid& grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void PaintCell(QPainter& painter, const QRect& bounds, int node, int column) const;
    TVoGridCellPaintInfo PaintInfo(const TVoGridCell& cell, int node, int column) const;
    TColor NormalTextColor() const;
    /// Empty when nothing is to be marked in the cell.
    QString TextToHighlight(const TVoGridCell& cell, int column) const;

    TVoGrid& FGrid;
};

} // namespace korvale
