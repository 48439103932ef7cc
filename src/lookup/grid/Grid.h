#pragma once

// The rows of a lookup: the control of its popup or, detached, a grid on a form. It holds no data, and reads each cell
// from the provider as it paints it.
//
// A node is a row of the view, counted from 0; -1 is none. Columns count as the data source defines them, wherever the
// user has moved them: their places and widths are those of horizontalHeader().
// A cell can be dragged out of a detached grid: the drag's source is the grid, and the cell its focused one.

#include "controls/base/EventGuard.h"
#include "dataaccess/provider/Interfaces.h"
#include "lookup/grid/GridSortColumns.h"

#include <QTableView>

namespace korvale {

class TnvVoLookup;
class TVoGridModel;

struct TVoInternalColumnInfo {
    QString FieldName;
    QString DisplayName;
    QString DisplayFormat;
    QString NullValue;
    bool IsSearchColumn = false;
    /// Among the provider's fields; -1 while it has none of that name.
    int FieldIndex = -1;
};

struct TVoGridCell {
    QVariant Value;
    QString Text;
    TFieldType DataType = TFieldType::ftUnknown;
    bool IsNumeric = false;
    bool IsPending = false; ///< The row has not arrived.
    bool IsDistinct = false; ///< The row is that of the combo box's value.
};

/// `record` is null without a focused row, and while that has not arrived.
using TVoScrollGridRowEvent = std::function<void(TVoGrid& sender, IVoRecord* record)>;

class TVoGrid : public TGuarded<QTableView>, public IVoGrid {
    Q_OBJECT

public:
    static constexpr int NoNode = -1;
    static constexpr QStringView DragFormat = u"application/x-korvale-lookup-cell";

    explicit TVoGrid(TnvVoLookup& lookup);
    ~TVoGrid() override;

    TnvVoLookup& Lookup() const { return FLookup; }

    bool Detached() const { return FIsDetached; }
    /// For the combo box's DetachGrid and ReattachGrid.
    void SetDetached(bool detached);

    /// A popup's grid never has the focus, but looks as if it had.
    bool ShowsFocus() const { return !FIsDetached || hasFocus(); }
    QRgb GridLineColor() const;

    // Columns

    /// Null leaves none. The user's layout and order stay if the source's name and columns are as before.
    void SetColumns(const TVoDataSourceInfo* dataSource);
    int ColumnCount() const;
    const TVoInternalColumnInfo& ColumnInfo(int column) const;
    /// Without regard to case or a table prefix; -1 when there is none.
    int GetColumnIndexByFieldName(const QString& fieldName) const;
    /// Empty when there is no such column.
    QString GetFieldNameByColumnIndex(int column) const;
    int FocusedColumn() const { return currentIndex().column(); }

    /// Spreads the room that the columns leave or lack over all of them; 0 stands for the grid's own client width.
    void AutoResizeColumns(int clientWidth = 0);
    /// The width at which the columns just fit.
    int GetRequiredAutoWidth() const;

    // Rows

    /// The rows that were announced, arrived or not.
    int NodeCount() const;
    int GetRowHeight() const;
    int HeaderHeight() const;
    /// The whole rows that fit, and at least 1.
    int PageSize() const;
    /// Takes the heights and the fonts from the skin defaults.
    void InitHeaderHeight();

    /// The focused row, which is also the selected one.
    int ActiveNode() const { return currentIndex().row(); }
    void SetActiveNode(int node);
    /// Moves it as the key asks; false for a key that does not move between rows.
    bool Navigate(const QKeyEvent& key);
    void ScrollByWheel(QWheelEvent& wheel);
    /// The point is in the viewport.
    int GetNodeAt(int x, int y) const;

    /// 0 while the node's row has not arrived.
    int RecNoOf(int node) const;
    /// Null then. The record is valid until another node is read, which painting does.
    IVoRecord* GetRecordByNode(int node) const;
    TVoGridCell GetCellValue(int node, int column) const;
    QString GetNodeText(int node, int column) const { return GetCellValue(node, column).Text; }

    // Sorting

    TVoGridSortColumns& SortColumns() { return FSortColumns; }
    bool MultiSort() const { return FMultiSort; }
    void SetMultiSort(bool multiSort);
    /// What a click on the column's header does. Shift adds the column to the order, and Ctrl takes it out.
    void SortByColumn(int column, Qt::KeyboardModifiers modifiers);

    void DataClearingNotification() override;
    void DataStreamingStartNotification(int totalRows, int availableRows, bool reliable) override;
    void DataFieldsAvailableNotification() override;
    void DataStreamingEndNotification(int totalRows) override;
    void DataAvailableNotification(int lastRowIndex, int rows, bool isSelectedRow) override;
    void SyncSelectionToRecNo() override;

    /// The rows are those of a text that was typed, which may be highlighted in them.
    bool DroppedDownByUserTyping = false;
    TVoBeforeGridCellPaintEvent CustomBeforeGridCellPaint;

    /// Before the rows are fetched in the new order.
    std::function<void(TVoGrid& sender)> OnUserSort;
    std::function<void(TVoGrid& sender)> OnRowsAllocated;
    TVoScrollGridRowEvent OnScrollRow;
    /// Sees each key of a detached grid first, and takes it by accepting it.
    std::function<void(QKeyEvent& key)> OnKeyDown;
    /// A double click on a row of a detached grid.
    std::function<void(TVoGrid& sender)> OnRowDblClick;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int ClientWidth() const;
    void Resort(const TVoDataSourceInfo& dataSource);
    void DragCell();

    TnvVoLookup& FLookup;
    TVoGridModel* FModel;
    TVoGridSortColumns FSortColumns{*this};
    TVoDataSourceName FSourceName;
    TVoDataSourceColumns FSourceColumns;
    QPoint FLastMousePos;
    std::optional<QPoint> FPressedAt;
    bool FIsDetached = false;
    bool FIsResorting = false;
    bool FMultiSort = true;
};

} // namespace korvale
