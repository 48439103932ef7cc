#pragma once

// Keeps an item view's current row and the model's focused row, and so the dataset's cursor, together.

#include "controls/grids/data/GridModel.h"

#include <QAbstractItemView>

namespace korvale {

class TFocusLink final : public QObject {
public:
    /// Makes `model` the view's.
    TFocusLink(QAbstractItemView& view, TGridModel& model);

    /// If the view stands elsewhere, brings it to the focused row, which becomes the selection.
    void Follow();

private:
    void MoveDataSet(const QModelIndex& current);
    void SelectFocusedRow();
    int FocusedColumn() const;

    QAbstractItemView& FView;
    TGridModel& FModel;
    bool FIsMoving = false;
    bool FHaveRowsChanged = false;
};

} // namespace korvale
