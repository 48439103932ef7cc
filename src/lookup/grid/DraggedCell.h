#pragma once

// What is dragged out of a detached result grid. It stands for the grid's focused cell, and only within this process.

#include "lookup/grid/Grid.h"

#include <QMimeData>
#include <QPointer>

namespace korvale {

class TVoDraggedCell : public QMimeData {
public:
    explicit TVoDraggedCell(TVoGrid& grid)
        : FGrid(&grid)
    {
        setData(TVoGrid::DragFormat.toString(), grid.GetFieldNameByColumnIndex(grid.FocusedColumn()).toUtf8());
    }

    /// Null for any other data, and so for whatever comes from another process.
    static TVoGrid* GridOf(const QMimeData* data)
    {
        const auto* cell = dynamic_cast<const TVoDraggedCell*>(data);
        return cell ? cell->FGrid.data() : nullptr;
    }

private:
    QPointer<TVoGrid> FGrid;
};

} // namespace korvale
