/*
 * Tells the view how many rows and columns to show and reads a cell's content from the provider's
 * data set when asked. FNodeCount is the number of rows shown, of which the first FArrivedCount
 * can be read; the second never exceeds the first. SetColumns and ResolveFields tie columns to
 * provider fields, SetNodeCount and AddArrivedRows move the counts, and Cell() combines both.
 */
#include "lookup/grid/GridModel.h"

#include "dataaccess/provider/DisplayText.h"
#include "dataset/Field.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

/// How far the grid grows beyond a page for which it has no room.
constexpr int GrowthStep = 50000;

} // namespace

TVoGridModel::TVoGridModel(TVoDataProvider& provider, QObject* parent)
    : QAbstractTableModel(parent)
    , FProvider(provider)
{
}

void TVoGridModel::SetColumns(const QList<TVoInternalColumnInfo>& columns)
{
    // A model reset makes the header rebuild its sections, so it is avoided while the number of
    // columns is the same.
    if (columns.size() == FColumns.size()) {
        FColumns = columns;
    } else {
        beginResetModel();
        FColumns = columns;
        endResetModel();
    }
    ResolveFields();
}

void TVoGridModel::ResolveFields()
{
    for (TVoInternalColumnInfo& column : FColumns) {
        const TField* field = column.FieldName.isEmpty() ? nullptr : FProvider.FindField(column.FieldName);
        column.FieldIndex = field ? field->Index() : -1;
    }
}

void TVoGridModel::SetNodeCount(int count)
{
    if (count > FNodeCount) {
        // Qt takes the last row inclusively: growing from 0 to 50 announces rows 0 to 49.
        beginInsertRows({}, FNodeCount, count - 1);
        FNodeCount = count;
        endInsertRows();
    } else if (count < FNodeCount) {
        beginRemoveRows({}, count, FNodeCount - 1);
        FNodeCount = count;
        // Without this, rows added again later would pass for arrived.
        FArrivedCount = std::min(FArrivedCount, count);
        endRemoveRows();
    }
}

void TVoGridModel::Clear()
{
    SetNodeCount(0);
    FDistinctNode = TVoGrid::NoNode;
    for (TVoInternalColumnInfo& column : FColumns)
        column.FieldIndex = -1;
}

void TVoGridModel::AddArrivedRows(int lastRowIndex, int rows, bool isDistinct)
{
    if (lastRowIndex >= FNodeCount)
        SetNodeCount(lastRowIndex + GrowthStep + 1);
    // The batch ends at lastRowIndex. With 50 rows ending at 149 it starts at 100, so a distinct
    // mark at 120 is dropped (120 > 99), while one at 99 stays.
    FArrivedCount = std::max(FArrivedCount, lastRowIndex + 1);
    if (isDistinct)
        FDistinctNode = lastRowIndex;
    else if (FDistinctNode > lastRowIndex - rows)
        FDistinctNode = TVoGrid::NoNode;
}

int TVoGridModel::RecNoOf(int node) const
{
    return node >= 0 && node < FArrivedCount && node < FProvider.DataSet().RecordCount() ? node + 1 : 0;
}

TVoGridCell TVoGridModel::Cell(int node, int column) const
{
    TVoGridCell cell;
    if (column < 0 || column >= FColumns.size())
        return cell;
    const int recNo = RecNoOf(node);
    // Record numbers start at 1, so 0 means that the row cannot be read yet. The placeholder
    // stands in the first column alone.
    cell.IsPending = recNo == 0;
    if (cell.IsPending) {
        cell.Text = column == 0 ? u"(čakam)"_s : QString();
        return cell;
    }
    cell.IsDistinct = node == FDistinctNode;
    const TVoInternalColumnInfo& info = FColumns[column];
    if (info.FieldIndex < 0)
        return cell;

    // The provider's cursor stays on the row that the host reads.
    const TRecordPeek peek(FProvider.DataSet(), recNo);
    // The field's value is that of the record on which the peek stands, so it must be read while
    // the peek lives.
    const TField& field = FProvider.GetField(info.FieldIndex);
    cell.DataType = field.DataType();
    cell.IsNumeric = field.IsNumeric();
    cell.Value = field.Value();
    cell.Text = field.IsNull() ? info.NullValue : FormatFieldValue(field, info.DisplayFormat);
    return cell;
}

int TVoGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TVoGridModel::data(const QModelIndex& index, int role) const
{
    QVariant text;
    if (role == Qt::DisplayRole)
        Guarded([&] { text = Cell(index.row(), index.column()).Text; });
    return text;
}

QVariant TVoGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return FColumns.value(section).DisplayName;
}

} // namespace korvale
