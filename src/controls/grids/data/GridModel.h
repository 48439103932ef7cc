#pragma once

// The item model behind every grid view: columns over the records of a data source, with the focused row as the
// dataset's current record. Cells are read from the dataset when they are shown; none is copied.
//
// In grid mode the rows are the records as the dataset has them, fetched as the user scrolls; sorting only marks the
// columns, and it is for the form to query again. Otherwise all records are fetched, and the model filters, sorts and
// groups them.

#include "controls/editors/FieldCells.h"
#include "controls/grids/data/RowArrangement.h"
#include "dataset/DataLink.h"

#include <QAbstractTableModel>

namespace korvale {

class TGridModel final : public QAbstractTableModel, public IFieldCells, private TDataLink {
    Q_OBJECT

public:
    using TDataLink::DataSet;
    using TDataLink::DataSource;
    using TDataLink::SetDataSource;

    bool GridMode() const { return FGridMode; }
    void SetGridMode(bool gridMode);

    // Columns, from left to right

    const TGridColumns& Columns() const { return FColumns; }
    TGridColumns VisibleColumns() const;
    /// Ignores case; null when there is none.
    TGridColumn* ColumnByFieldName(const QString& fieldName) const;
    TGridColumn& CreateColumn(const QString& fieldName, const QString& caption = {});
    /// Adds a column for each visible field that has none.
    void CreateAllColumns();
    void ClearColumns();
    void MoveColumn(TGridColumn& column, int index);

    // Sorting, grouping and filtering

    const TGridColumns& SortedColumns() const { return FSorted; }
    void SortBy(TGridColumn& column, TSortOrder order, bool keepOthers = false);
    void ClearSorting();
    const TGridColumns& GroupedColumns() const { return FGrouped; }
    void GroupBy(TGridColumn& column, bool grouped);
    bool GroupFooters() const { return FGroupFooters; }
    void SetGroupFooters(bool shown);
    const TGridFilter& Filter() const { return FFilter; }
    void SetFilter(const TGridFilter& filter);

    // Rows

    /// Of kind rkNone for an index out of range.
    TGridRow Row(int index) const;
    /// Fetches every record, and gives the rows as they are with all groups expanded.
    std::vector<TGridRow> AllRows();
    const TGridGroup& Group(const TGridRow& row) const;
    bool IsExpanded(const TGridRow& row) const { return !FCollapsed.contains(Group(row).Path); }
    void SetExpanded(const TGridRow& row, bool expanded);

    /// Null for a row that is not a record.
    QVariant Value(const TGridRow& row, const TGridColumn& column) const;
    QString Text(const TGridRow& row, const TGridColumn& column) const;
    /// The column's summary over a group, or with no row over all that pass the filter. Null where it has none.
    QVariant SummaryValue(const TGridColumn& column, const TGridRow& groupRow = {}) const;
    QString SummaryText(const TGridColumn& column, const TGridRow& groupRow = {}) const;

    /// -1 when there is none, as when the current record is filtered out.
    int FocusedRow() const { return FFocusedRow; }
    /// Moves the dataset, and throws what posting its record throws.
    void SetFocusedRow(int index);

    // Editing

    bool AllowEditing = true;
    bool AllowInserting = true;
    bool AllowDeleting = true;

    /// A last row that invites the user to add a record.
    bool NewItemRow() const { return FNewItemRow; }
    void SetNewItemRow(bool shown);

    bool CanModify() const;
    /// Puts the dataset into edit state; false if it refuses.
    bool BeginEdit();
    void DeleteRows(const QList<int>& indexes);

    TField* FieldOf(const QModelIndex& index) const override;
    void SetEditingDisplayText(const QModelIndex& cell, const QString& text) override;
    /// What an editor had the cell show; none where the cell shows its value's text.
    std::optional<QString> EditingDisplayText(const QModelIndex& cell) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : FRowCount; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Throws when the field refuses the value, which leaves it in the editor.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    /// Their number, order or looks.
    void ColumnsChanged();
    void ColumnMoved(korvale::TGridColumn* column);
    void SortingChanged();
    /// Any row may stand for another record now. Not sent when rows were only fetched.
    void RowsChanged();
    void FocusedRowChanged();
    /// An open editor is to post what it holds. May throw, which stops the dataset.
    void CollectingEdits();

private:
    void ActiveChanged() override { Rearrange(); }
    void EditingChanged() override;
    void DataSetChanged() override { Rearrange(); }
    void DataSetScrolled() override { FollowCursor(); }
    void LayoutChanged() override { Rearrange(); }
    void RecordChanged(TField* field) override;
    void UpdateData() override;
    void CheckBrowseMode() override { UpdateData(); }

    bool IsOpen() const { return Active() && DataSet() && DataSet()->Active(); }
    bool IsEditedRow(const TGridRow& row) const;
    std::optional<QString> EditingText(const TGridRow& row, const TGridColumn& column) const;
    bool NeedsArrangement() const;
    void Rearrange();
    void RearrangeForUser();
    void LayOutRows();
    void SetRowCount(int count);
    void FollowCursor();
    int RowOfRecord(int recNo) const;
    void ExpandAround(int recNo);
    TBookmark BookmarkOf(const TGridRow& row) const;
    QVariant CellData(const TGridRow& row, const TGridColumn& column, int role) const;

    TGridColumns FColumns;
    TGridColumns FSorted;
    TGridColumns FGrouped;
    TGridFilter FFilter;
    QSet<QString> FCollapsed;
    /// The display texts of the record being edited, each for as long as its field keeps the value it was given for.
    struct TEditingText {
        QVariant Value;
        QString Text;
    };
    QHash<const TGridColumn*, TEditingText> FEditingTexts;

    /// Without one, row n is record n + 1.
    std::optional<TRowArrangement> FArrangement;
    std::vector<TGridRow> FArrangedRows;
    int FRowCount = 0;
    int FInsertedRow = -1;
    int FNewItemIndex = -1;
    int FFocusedRow = -1;

    bool FGridMode = false;
    bool FGroupFooters = false;
    bool FNewItemRow = false;
    bool FIsChangingRows = false;
    bool FIsFetching = false;
    bool FIsWriting = false;
};

} // namespace korvale
