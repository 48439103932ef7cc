#pragma once

// A grid view on paper: its visible columns, scaled down to the page's width if need be, under captions that repeat
// on every page.

#include "controls/grids/data/GridModel.h"

class QPainter;
class QPrinter;
class QWidget;

namespace korvale {

class TGridReport {
public:
    /// Fetches all the rows. With `footer` the columns' summaries follow them.
    explicit TGridReport(TGridModel& model, bool footer = false);

    /// A4; lying if the columns are much too wide for it standing.
    void SetUpPage(QPrinter& printer) const;

    /// The printer's range of pages, or all.
    void Print(QPrinter& printer) const;

    /// Modal.
    void Preview(QWidget* owner) const;

private:
    int TableWidth() const;
    QString CellText(const TGridRow& row, const TGridColumn& column) const;
    void PrintPage(QPainter& painter, std::span<const TGridRow> rows) const;
    void PrintCells(QPainter& painter, int top, const std::function<QString(const TGridColumn&)>& textOf) const;

    const TGridModel& FModel;
    TGridColumns FColumns;
    std::vector<TGridRow> FRows;
};

} // namespace korvale
