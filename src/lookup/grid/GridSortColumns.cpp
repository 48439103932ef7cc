/*
 * Keeps the sort columns in order of significance, each grid column at most once. Changes to the
 * list end in Changed(), which repaints the header but fetches no rows; the grid passes
 * ToOrderBy() to the provider for that.
 */
#include "lookup/grid/GridSortColumns.h"

#include "lookup/grid/Grid.h"

#include <QHeaderView>

namespace korvale {

using enum TVoSortDirection;

int TVoGridSortColumns::IndexOfColumn(int columnIndex) const
{
    const auto found = std::ranges::find(FColumns, columnIndex, &TVoGridSortColumn::Index);
    return found == FColumns.end() ? -1 : static_cast<int>(found - FColumns.begin());
}

void TVoGridSortColumns::Add(int columnIndex, const QString& fieldName, TVoSortDirection direction)
{
    // Removing first means that a column added again moves to the end: A, B becomes B, A. It also
    // lets a grid without MultiSort change the direction of its one column.
    RemoveColumn(columnIndex);
    if (FColumns.isEmpty() || FGrid.MultiSort())
        FColumns.append({columnIndex, fieldName, direction});
    Changed();
}

void TVoGridSortColumns::AddField(const QString& fieldName, TVoSortDirection direction)
{
    // A field that the grid does not show is skipped, since the header could not mark it.
    if (const int column = FGrid.GetColumnIndexByFieldName(fieldName); column >= 0)
        Add(column, fieldName, direction);
}

void TVoGridSortColumns::RemoveColumn(int columnIndex)
{
    // For a column outside the order the index is -1, which Delete ignores.
    Delete(IndexOfColumn(columnIndex));
}

void TVoGridSortColumns::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    FColumns.removeAt(index);
    Changed();
}

void TVoGridSortColumns::Clear()
{
    FColumns.clear();
    Changed();
}

void TVoGridSortColumns::Changed()
{
    FGrid.horizontalHeader()->viewport()->update();
}

TVoSortDirection TVoGridSortColumns::DirectionAfterClick(int columnIndex, bool extends) const
{
    const int index = IndexOfColumn(columnIndex);
    // A new column follows the last one's direction: after A descending, a click on B sorts it
    // descending too.
    if (index < 0)
        return FColumns.isEmpty() ? dsdAscending : FColumns.last().SortDirection;
    const TVoSortDirection direction = FColumns[index].SortDirection;
    // With A, B both ascending, a first Shift click on A just moves it behind B; a second one, now
    // that it is last, turns it to descending.
    if (extends && index != Count() - 1)
        return direction;
    return direction == dsdAscending ? dsdDescending : dsdAscending;
}

void TVoGridSortColumns::UseDataSourceDefaultSort(const TVoDataSourceInfo& dataSource)
{
    Clear();
    if (dataSource.Source == TVoDataSource::dsSQL) {
        const TVoSQLOrderBy orderBy = dataSource.GetOrderByEx();
        // Without MultiSort, Add refuses further columns, so the first field that the grid shows
        // is the one kept.
        for (const TVoSortField& field : orderBy.Fields)
            AddField(field.FieldName, field.SortDirection);
    }
    if (FColumns.isEmpty() && dataSource.IsSearchField(dataSource.GetResultField(true)))
        AddField(dataSource.GetResultField(false), dsdAscending);
}

TVoSQLOrderBy TVoGridSortColumns::ToOrderBy() const
{
    TVoSQLOrderBy orderBy;
    for (const TVoGridSortColumn& column : FColumns)
        orderBy.AddField(column.FieldName, column.SortDirection);
    return orderBy;
}

} // namespace korvale
