#pragma once

// The order that the user has chosen for a result grid: its columns, the most significant first.

#include "dataaccess/source/DataSourceInfo.h"

namespace korvale {

class TVoGrid;

struct TVoGridSortColumn {
    int Index = 0;
    QString FieldName;
    TVoSortDirection SortDirection = TVoSortDirection::dsdAscending;
};

class TVoGridSortColumns {
public:
    explicit TVoGridSortColumns(TVoGrid& owner)
        : FGrid(owner)
    {
    }

    int Count() const { return static_cast<int>(FColumns.size()); }
    const TVoGridSortColumn& GetColumn(int index) const { return FColumns.at(index); }
    /// The place of a grid column in the order; -1 when it has none.
    int IndexOfColumn(int columnIndex) const;

    /// Puts the column last. A second one is not added unless the grid has MultiSort.
    void Add(int columnIndex, const QString& fieldName, TVoSortDirection direction);
    void RemoveColumn(int columnIndex);
    void Delete(int index);
    void Clear();

    /// The direction that a click on the column's header gives it. With `extends`, the click keeps the other columns.
    TVoSortDirection DirectionAfterClick(int columnIndex, bool extends) const;

    /// The columns of the statement's ORDER BY, or else that of the result field if it is searched.
    void UseDataSourceDefaultSort(const TVoDataSourceInfo& dataSource);
    TVoSQLOrderBy ToOrderBy() const;

private:
    void AddField(const QString& fieldName, TVoSortDirection direction);
    void Changed();

    TVoGrid& FGrid;
    QList<TVoGridSortColumn> FColumns;
};

} // namespace korvale
