// The model's rows, and how they and the focus follow the dataset.

#include "controls/base/EventGuard.h"
#include "controls/grids/data/GridModel.h"

#include <QScopedValueRollback>

namespace korvale {

using enum TGridRowKind;

void TGridModel::SetGridMode(bool gridMode)
{
    // UpdateData runs here while the rows still follow the old mode; Rearrange then builds them
    // anew, fetching every record when grid mode has been turned off.
    UpdateData();
    FGridMode = gridMode;
    Rearrange();
}

void TGridModel::SetGroupFooters(bool shown)
{
    UpdateData();
    FGroupFooters = shown;
    Rearrange();
}

void TGridModel::SetNewItemRow(bool shown)
{
    FNewItemRow = shown;
    Rearrange();
}

TGridRow TGridModel::Row(int index) const
{
    if (index < 0 || index >= FRowCount)
        return {};
    // The inserted and the new item row are in no arrangement, so they are looked for first.
    if (index == FInsertedRow)
        return {rkInserted};
    if (index == FNewItemIndex)
        return {rkNewItem};
    // LayOutRows swaps FArrangedRows before it changes FRowCount, so a view that asks in between
    // can reach past the new rows and gets an rkNone row.
    if (FArrangement)
        return index < std::ssize(FArrangedRows) ? FArrangedRows[size_t(index)] : TGridRow();
    // An inserted row shifts the records below it by one: with FInsertedRow at 2, index 1 is
    // record 2 and index 3 is record 3.
    return {rkRecord, FInsertedRow >= 0 && index > FInsertedRow ? index : index + 1};
}

std::vector<TGridRow> TGridModel::AllRows()
{
    if (!IsOpen())
        return {};
    DataSet()->FetchRemaining();
    if (FArrangement)
        return FArrangement->Rows({}, FGroupFooters);
    std::vector<TGridRow> rows;
    for (int recNo = 1; recNo <= DataSet()->RecordCount(); ++recNo)
        rows.push_back({rkRecord, recNo});
    return rows;
}

const TGridGroup& TGridModel::Group(const TGridRow& row) const
{
    // Number is a group's index only in group and footer rows; a record row would name an
    // unrelated group here. Throws when there is no arrangement.
    return FArrangement.value().Groups().at(size_t(row.Number));
}

void TGridModel::SetExpanded(const TGridRow& row, bool expanded)
{
    // A copy, since CheckBrowseMode can lead to Rearrange, which replaces the groups.
    const QString path = Group(row).Path;
    // The record that is being edited may be about to disappear.
    DataSet()->CheckBrowseMode();
    if (expanded)
        FCollapsed.remove(path);
    else
        FCollapsed.insert(path);
    // The order of the records is unchanged, so laying out is enough. The focus goes to the
    // group's own row; FollowCursor would open a group again that was just collapsed over the
    // current record.
    LayOutRows();
    const auto found = std::ranges::find(FArrangedRows, row);
    FFocusedRow = found == FArrangedRows.end() ? -1 : int(found - FArrangedRows.begin());
    Q_EMIT RowsChanged();
}

bool TGridModel::NeedsArrangement() const
{
    return IsOpen() && !FGridMode && !(FSorted.isEmpty() && FGrouped.isEmpty() && FFilter.IsEmpty());
}

void TGridModel::Rearrange()
{
    // A notification that comes while records are being fetched must not start another
    // arrangement.
    if (FIsFetching)
        return;
    if (IsOpen() && !FGridMode) {
        const QScopedValueRollback fetching(FIsFetching, true);
        DataSet()->FetchRemaining();
    }
    // Built aside, so that FArrangement stays whole while the dataset is read, and also if reading
    // throws.
    std::optional<TRowArrangement> arrangement;
    if (NeedsArrangement())
        arrangement.emplace(*DataSet(), FFilter, FGrouped, FSorted);
    FArrangement = std::move(arrangement);
    LayOutRows();
    // The same index may stand for another record now. Forgetting it makes FollowCursor report the
    // focus again even if the number is equal.
    FFocusedRow = -1;
    FollowCursor();
    Q_EMIT ColumnsChanged();
    Q_EMIT RowsChanged();
}

// The user has changed the arrangement, and expects to stand on a row that is still shown.
void TGridModel::RearrangeForUser()
{
    Rearrange();
    if (FFocusedRow < 0 && FArrangement && !FArrangement->Records().empty())
        DataSet()->SetRecNo(FArrangement->Records().front());
}

void TGridModel::LayOutRows()
{
    FArrangedRows = FArrangement ? FArrangement->Rows(FCollapsed, FGroupFooters) : std::vector<TGridRow>();
    FInsertedRow = FNewItemIndex = -1;
    int count = 0;
    if (IsOpen()) {
        count = FArrangement ? int(FArrangedRows.size()) : DataSet()->RecordCount();
        // Without an arrangement the new record shows in its place: with 5 records and InsertRecNo
        // 3 it is row 2 of 6. An arrangement has no place for it yet, so it goes last.
        if (const int place = DataSet()->InsertRecNo()) {
            FInsertedRow = FArrangement ? count : place - 1;
            // The new item row waits until all records are fetched, as those still to come are
            // added at the end.
            ++count;
        } else if (FNewItemRow && AllowInserting && CanModify() && DataSet()->Fetched()) {
            FNewItemIndex = count++;
        }
    }
    // Last, because views may ask for rows as soon as they hear of the change.
    SetRowCount(count);
}

// Rows come and go at the end, whatever happened to the records: a reset would cost the view its scroll position.
void TGridModel::SetRowCount(int count)
{
    // Keeps views from moving the focus or fetching more in response to the rows that come and go.
    const QScopedValueRollback changing(FIsChangingRows, true);
    if (count > FRowCount) {
        beginInsertRows({}, FRowCount, count - 1);
        FRowCount = count;
        endInsertRows();
    } else if (count < FRowCount) {
        beginRemoveRows({}, count, FRowCount - 1);
        FRowCount = count;
        endRemoveRows();
    }
}

void TGridModel::FollowCursor()
{
    int row = FInsertedRow;
    if (row < 0 && IsOpen()) {
        const int recNo = DataSet()->RecNo();
        row = RowOfRecord(recNo);
        // The record may be hidden in a collapsed group, or filtered out; in the latter case the
        // second search fails too and the focus is -1.
        if (row < 0 && !FCollapsed.isEmpty() && FArrangement) {
            ExpandAround(recNo);
            row = RowOfRecord(recNo);
        }
    }
    if (std::exchange(FFocusedRow, row) != row)
        Q_EMIT FocusedRowChanged();
}

int TGridModel::RowOfRecord(int recNo) const
{
    if (!FArrangement)
        return recNo <= FRowCount ? recNo - 1 : -1;
    const auto found = std::ranges::find(FArrangedRows, TGridRow{rkRecord, recNo});
    return found == FArrangedRows.end() ? -1 : int(found - FArrangedRows.begin());
}

void TGridModel::ExpandAround(int recNo)
{
    // A group's range covers those of the groups inside it, so this opens every level around the
    // record.
    for (const TGridGroup& group : FArrangement->Groups()) {
        if (std::ranges::count(FArrangement->RecordsOf(group), recNo) > 0)
            FCollapsed.remove(group.Path);
    }
    LayOutRows();
    FFocusedRow = RowOfRecord(recNo);
    Q_EMIT RowsChanged();
}

TBookmark TGridModel::BookmarkOf(const TGridRow& row) const
{
    // The peek has to stand on the row's record while the bookmark is taken; it ends only after
    // the result is made.
    const TRecordPeek peek(*DataSet(), row.Number);
    return DataSet()->Bookmark();
}

void TGridModel::SetFocusedRow(int index)
{
    const TGridRow row = Row(index);
    if (FIsChangingRows || index == FFocusedRow || row.Kind == rkNone || !IsOpen())
        return;
    if (row.Kind == rkRecord) {
        // Posting the record that is left can renumber the others.
        DataSet()->GotoBookmark(BookmarkOf(row));
    } else if (row.Kind == rkNewItem) {
        DataSet()->Append();
    } else {
        // A group or footer has no record to move to, so the focus is set by hand. Ending the edit
        // may have removed a row, hence the limit: index 7 with 7 rows left becomes 6.
        DataSet()->CheckBrowseMode();
        FFocusedRow = std::min(index, FRowCount - 1);
        Q_EMIT FocusedRowChanged();
    }
}

void TGridModel::DeleteRows(const QList<int>& indexes)
{
    if (!IsOpen())
        return;
    // All bookmarks are taken before the first deletion, which shifts indexes and record numbers.
    // Group, footer and new item rows are passed over.
    QList<TBookmark> records;
    for (const int index : indexes) {
        if (Row(index).Kind == rkRecord)
            records.append(BookmarkOf(Row(index)));
    }
    const TControlsDisabler disabler(*DataSet());
    DataSet()->Cancel();
    for (const TBookmark& record : records) {
        DataSet()->GotoBookmark(record);
        DataSet()->Delete();
    }
}

bool TGridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !FIsChangingRows && !FIsFetching && IsOpen() && !DataSet()->Fetched()
        && !DataSet()->ControlsDisabled();
}

void TGridModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // With FIsFetching set Rearrange does nothing, so the new rows are only added at the end and
    // RowsChanged is not sent.
    const QScopedValueRollback fetching(FIsFetching, true);
    Guarded([this] { DataSet()->FetchUpTo(DataSet()->RecordCount() + 1); });
    LayOutRows();
}

} // namespace korvale
