// The model's columns and cells. Its rows are in GridModelRows.cpp.

#include "controls/grids/data/GridModel.h"

#include "controls/base/EventGuard.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <QScopedValueRollback>

namespace korvale {

using enum TGridRowKind;

namespace {

// The addition is done on the scaled integers, so it rounds nothing, and an overflow throws
// instead of wrapping to a wrong sum. When the sum is for a group footer cell, data() catches the
// error and shows its text there.
TCurrency AddAmounts(TCurrency left, TCurrency right)
{
    qint64 sum = 0;
    if (qAddOverflow(left.Scaled(), right.Scaled(), &sum))
        throw EConvertError(u"The sum is too large for an amount"_s);
    return TCurrency::FromScaled(sum);
}

} // namespace

TGridColumns TGridModel::VisibleColumns() const
{
    TGridColumns visible = FColumns;
    visible.removeIf([](const TGridColumn* column) { return !column->Visible(); });
    return visible;
}

TGridColumn* TGridModel::ColumnByFieldName(const QString& fieldName) const
{
    const auto found =
        std::ranges::find_if(FColumns, [&](const auto* column) { return SameText(column->FieldName(), fieldName); });
    return found == FColumns.end() ? nullptr : *found;
}

TGridColumn& TGridModel::CreateColumn(const QString& fieldName, const QString& caption)
{
    auto* column = new TGridColumn(*this, fieldName);
    // The caption is set directly, as SetCaption would announce a change before the column is in
    // the list.
    column->FCaption = caption;
    beginInsertColumns({}, columnCount(), columnCount());
    FColumns.append(column);
    endInsertColumns();
    Q_EMIT ColumnsChanged();
    return *column;
}

void TGridModel::CreateAllColumns()
{
    if (!DataSet())
        return;
    for (const TField& field : DataSet()->Fields()) {
        if (field.Visible() && !ColumnByFieldName(field.FieldName()))
            CreateColumn(field.FieldName());
    }
}

void TGridModel::ClearColumns()
{
    // Sorting, grouping, the filter and the editing texts all hold column pointers, so they are
    // emptied before the columns are deleted.
    FSorted.clear();
    FGrouped.clear();
    FFilter = {};
    FEditingTexts.clear();
    beginResetModel();
    qDeleteAll(std::exchange(FColumns, {}));
    endResetModel();
    Rearrange();
}

void TGridModel::MoveColumn(TGridColumn& column, int index)
{
    const int from = column.Index();
    const int to = std::clamp(index, 0, columnCount() - 1);
    if (from == to)
        return;
    // Qt wants the place before which the column goes, counted as things stand before the move.
    // From 1 to 3 it is given 4; from 3 to 1 it is given 1.
    beginMoveColumns({}, from, from, {}, to > from ? to + 1 : to);
    FColumns.move(from, to);
    endMoveColumns();
    Q_EMIT ColumnsChanged();
    Q_EMIT ColumnMoved(&column);
}

void TGridModel::SortBy(TGridColumn& column, TSortOrder order, bool keepOthers)
{
    // Edits still in progress are asked for first, while the rows are in the order in which they
    // were made.
    UpdateData();
    // The loop runs over a copy because it removes from FSorted. With A and B sorted, sorting by B
    // without keepOthers drops A and leaves B as the first key; with keepOthers both stay, and B
    // remains the second key.
    for (TGridColumn* other : TGridColumns(FSorted)) {
        if (other == &column ? order == TSortOrder::soNone : !keepOthers) {
            other->FSortOrder = TSortOrder::soNone;
            FSorted.removeOne(other);
        }
    }
    column.FSortOrder = order;
    if (order != TSortOrder::soNone && !FSorted.contains(&column))
        FSorted.append(&column);
    RearrangeForUser();
    Q_EMIT SortingChanged();
}

void TGridModel::ClearSorting()
{
    if (!FSorted.isEmpty())
        SortBy(*FSorted.first(), TSortOrder::soNone);
}

void TGridModel::GroupBy(TGridColumn& column, bool grouped)
{
    UpdateData();
    // Removing first keeps the column from being listed twice. Grouping again by A when A and B
    // are grouped gives B, A.
    FGrouped.removeOne(&column);
    if (grouped)
        FGrouped.append(&column);
    RearrangeForUser();
}

void TGridModel::SetFilter(const TGridFilter& filter)
{
    UpdateData();
    FFilter = filter;
    RearrangeForUser();
}

QVariant TGridModel::Value(const TGridRow& row, const TGridColumn& column) const
{
    const TField* field = column.Field();
    if (!field || !row.IsData() || !IsOpen())
        return Null();
    return row.Kind == rkInserted ? field->Value() : DataSet()->ValueAt(row.Number, *field);
}

QString TGridModel::Text(const TGridRow& row, const TGridColumn& column) const
{
    if (!IsOpen())
        return {};
    if (const std::optional<QString> text = EditingText(row, column))
        return *text;
    if (row.Kind == rkRecord) {
        // DisplayText reads the record that the fields show at that moment, so peek must stay
        // alive until the text is made. An unnamed temporary would be gone before the return.
        const TRecordPeek peek(*DataSet(), row.Number);
        return column.DisplayText();
    }
    if (row.Kind == rkGroupFooter)
        return SummaryText(column, row);
    return row.Kind == rkInserted ? column.DisplayText() : QString();
}

QVariant TGridModel::SummaryValue(const TGridColumn& column, const TGridRow& groupRow) const
{
    const TField* field = column.Field();
    if (!field || !IsOpen() || column.Summary() == TSummaryKind::skNone)
        return Null();
    std::span<const int> records;
    // A row of kind rkNone asks for the whole grid. Without an arrangement groupRow is not looked
    // at, and the records are 1 to RecordCount.
    if (FArrangement)
        records = groupRow.Kind == rkNone ? FArrangement->Records() : FArrangement->RecordsOf(Group(groupRow));
    const int count = FArrangement ? int(records.size()) : DataSet()->RecordCount();
    // A sum asked of a column that is not numeric comes out as the count. Null cells are counted
    // here, but the sum below skips them and is 0 when no values are left.
    if (column.Summary() == TSummaryKind::skCount || !field->IsNumeric())
        return count;

    // Amounts are added as amounts, so that the sum is exact.
    const bool isAmount = ValueKindOf(field->DataType()) == TValueKind::vkCurrency;
    TCurrency amount;
    double number = 0;
    for (int index = 0; index < count; ++index) {
        const QVariant value = DataSet()->ValueAt(FArrangement ? records[size_t(index)] : index + 1, *field);
        if (VarIsNull(value))
            continue;
        if (isAmount)
            amount = AddAmounts(amount, VarToCurrency(value));
        else
            number += VarToFloat(value);
    }
    return isAmount ? QVariant(amount) : QVariant(number);
}

QString TGridModel::SummaryText(const TGridColumn& column, const TGridRow& groupRow) const
{
    const QVariant summary = SummaryValue(column, groupRow);
    // A count is an integer and stays plain: 12 rows under the mask "#,##0.00" read 12 and not
    // 12.00.
    return VarIsFloat(summary) ? column.FormatValue(summary) : VarToStr(summary);
}

bool TGridModel::CanModify() const
{
    return IsOpen() && DataSet()->CanModify();
}

bool TGridModel::BeginEdit()
{
    // While FIsWriting is set, UpdateData and RecordChanged send no signals, so the start of an
    // edit does not ask for edits again. The old value returns even if Edit throws.
    const QScopedValueRollback writing(FIsWriting, true);
    return Edit();
}

void TGridModel::UpdateData()
{
    if (!FIsWriting)
        Q_EMIT CollectingEdits();
}

void TGridModel::RecordChanged(TField*)
{
    if (!FIsWriting && FFocusedRow >= 0 && !FColumns.isEmpty())
        Q_EMIT dataChanged(index(FFocusedRow, 0), index(FFocusedRow, columnCount() - 1));
}

void TGridModel::EditingChanged()
{
    // FEditingTexts is keyed by column alone, so a text left over here could turn up in the next
    // row that is edited.
    if (!Editing())
        FEditingTexts.clear();
}

bool TGridModel::IsEditedRow(const TGridRow& row) const
{
    return row.IsData() && IsOpen() && DataSet()->IsEditing() && row == Row(FFocusedRow);
}

TField* TGridModel::FieldOf(const QModelIndex& index) const
{
    const TGridColumn* column = FColumns.value(index.column());
    return column ? column->Field() : nullptr;
}

void TGridModel::SetEditingDisplayText(const QModelIndex& cell, const QString& text)
{
    const TGridColumn* column = FColumns.value(cell.column());
    if (!column || !column->Field() || cell.model() != this || !IsEditedRow(Row(cell.row())))
        return;
    // The field's value is kept beside the text, so that EditingText can tell when the text no
    // longer belongs to it.
    FEditingTexts.insert(column, {column->Field()->Value(), text});
    Q_EMIT dataChanged(cell, cell);
}

std::optional<QString> TGridModel::EditingDisplayText(const QModelIndex& cell) const
{
    const TGridColumn* column = FColumns.value(cell.column());
    return column ? EditingText(Row(cell.row()), *column) : std::nullopt;
}

// Nothing is removed here. An entry whose value no longer matches is passed over, and shows again
// if the field returns to that value during the same edit.
std::optional<QString> TGridModel::EditingText(const TGridRow& row, const TGridColumn& column) const
{
    // Writing the same value again, as a cell's editor does when it closes, keeps the text; another value drops it.
    const auto found = FEditingTexts.constFind(&column);
    if (found == FEditingTexts.cend() || !IsEditedRow(row) || !column.Field()
        || !VarSameValue(column.Field()->Value(), found->Value))
        return std::nullopt;
    return found->Text;
}

int TGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FColumns.size());
}

QVariant TGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Qt calls this while it paints and does not expect exceptions, so a failure becomes the
    // cell's text, and the other roles get an empty value.
    try {
        return CellData(Row(index.row()), *FColumns[index.column()], role);
    } catch (...) {
        // A dialog would come back with every repaint.
        return role == Qt::DisplayRole ? ExceptionText(std::current_exception()) : QVariant();
    }
}

QVariant TGridModel::CellData(const TGridRow& row, const TGridColumn& column, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return Text(row, column);
    case Qt::EditRole:
        return Value(row, column);
    case Qt::TextAlignmentRole:
        return (column.Alignment() | Qt::AlignVCenter).toInt();
    default:
        return {};
    }
}

QVariant TGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const TGridColumn* column = orientation == Qt::Horizontal ? FColumns.value(section) : nullptr;
    return column && role == Qt::DisplayRole ? column->Caption() : QVariant();
}

Qt::ItemFlags TGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const TGridColumn& column = *FColumns[index.column()];
    const bool isEditable = AllowEditing && column.Editing() && Row(index.row()).IsData() && column.Field()
        && column.Field()->CanModify() && ValueKindOf(column.Field()->DataType()) != TValueKind::vkBytes;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | (isEditable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

bool TGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    const TGridColumn& column = *FColumns[index.column()];
    {
        const QScopedValueRollback writing(FIsWriting, true);
        // Edit takes no row, so the focus has to move to this one first.
        SetFocusedRow(index.row());
        if (!Edit() || !column.Field())
            return false;
        // With properties set, even a string goes to SetValue as it is; without them it is handed
        // over as text.
        if (VarIsStr(value) && !column.Properties())
            column.Field()->SetText(VarToStr(value));
        else
            column.Field()->SetValue(value);
    }
    // This must come after the block: with FIsWriting still set, RecordChanged would send nothing
    // and views would not hear of the new value.
    RecordChanged(nullptr);
    return true;
}

} // namespace korvale
