// Fetching rows and moving the cursor over them.

#include "dataset/DataSet.h"
#include "dataset/storage/RowView.h"
#include "platform/Literals.h"

#include <limits>

namespace korvale {

using enum TDataEvent;

namespace {

// Rows are fetched in blocks, and only as far as a request needs, then adopted into the view that
// decides which are shown and where. The cursor is a zero-based position in that view together
// with the record found there, while record numbers start at 1 and 0 means none. Scrolling first
// settles an open edit, then runs the before-scroll handler, moves through ScrollTo and runs the
// after-scroll handler. With a sort order set, a single fetch reads everything, since a later row
// could belong before an earlier one.
constexpr int AllRecords = std::numeric_limits<int>::max();
/// More new rows than this are sorted in with the rest, and not placed one by one.
constexpr int MaxRowsPlacedSingly = 64;

} // namespace

void TDataSet::DropRows()
{
    FRows.Clear();
    *FView = {};
    FPending.clear();
    FFetched = true;
    // Bookmarks carry the generation they were taken in, so this invalidates the earlier ones,
    // whose row numbers may soon name other records.
    ++FGeneration;
    SetPosition(0);
}

void TDataSet::ResetRows(bool fetchAgain)
{
    CheckActive();
    Cancel();
    ReloadRows(fetchAgain, 0);
}

void TDataSet::ReloadRows(bool fetchAgain, int position)
{
    DropRows();
    FFetched = !fetchAgain;
    try {
        // Dropping the rows also reset the view, so its filtering and order are set up again while
        // it is empty; the rows fetched next are then placed by them.
        RebuildView();
        EnsureFetched(position + 1);
    } catch (...) {
        // The old rows are gone even when the fetch fails, and the controls must not go on showing
        // them.
        DataEvent(deDataSetChange);
        throw;
    }
    SetPosition(position);
    FBof = FPosition == 0;
    DataEvent(deDataSetChange);
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    // Reloading clears FPending, so unapplied changes would be lost.
    if (UpdatesPending())
        Fail(u"Must apply updates before refreshing data"_s);
    DoBeforeRefresh();
    if (InternalRefresh()) {
        ReloadRows(true, FPosition);
    } else {
        RebuildView();
        FCurrent.Computed.reset();
        DataEvent(deDataSetChange);
    }
    DoAfterRefresh();
}

void TDataSet::FetchBlock()
{
    try {
        // No row has its place in an order until all are here.
        do
            FFetched = !InternalFetch();
        while (FOrder && !FFetched);
    } catch (...) {
        // Rows that arrived before the failure are kept. FFetched is still false, so a later
        // request tries the source again.
        AdoptAppendedRows();
        throw;
    }
    AdoptAppendedRows();
}

void TDataSet::AdoptAppendedRows()
{
    // From 100 known rows to 165 makes 65 new ones, which is over the limit: they are adopted
    // unplaced, and RebuildView sorts them in with the rest. With 64 each would be placed singly.
    const bool sortAgain = FOrder && FRows.RowCount() - FView->NextRow() > MaxRowsPlacedSingly;
    while (FView->NextRow() < FRows.RowCount()) {
        const TRowId row = FView->Adopt();
        if (FView->IsArranged() && !sortAgain)
            PlaceRow(row, FView->Count());
    }
    if (sortAgain)
        RebuildView();
    else
        FollowCurrentRow();
}

void TDataSet::FollowCurrentRow()
{
    // A new record has no row yet; FPosition is the slot it will take and must stay put.
    if (FState == TDataSetState::dsInsert)
        return;
    const bool stayed = FCurrent.Row != NoRow && FView->At(FPosition) == FCurrent.Row;
    const int position = stayed ? FPosition : FView->PositionOf(FCurrent.Row);
    if (position >= 0) {
        FPosition = position;
        // The edge flags survive only while still true: FEof is cleared when rows now follow the
        // current one.
        FBof = FBof && position == 0;
        FEof = FEof && position == FView->Count() - 1;
    } else if (!IsEditing()) {
        SetPosition(0);
        FBof = true;
    }
}

bool TDataSet::EnsureFetched(int recordCount)
{
    // A fetched block may add nothing to the view when the filter rejects its rows, hence the
    // loop.
    while (FView->Count() < recordCount && !FFetched)
        FetchBlock();
    return FView->Count() >= recordCount;
}

bool TDataSet::FetchUpTo(int recordCount)
{
    const int known = FView->Count();
    const bool enough = EnsureFetched(recordCount);
    AnnounceRecordsBeyond(known);
    return enough;
}

void TDataSet::AnnounceRecordsBeyond(int knownCount)
{
    // During an edit this would cost an editor its text; the post or the cancel tells the controls.
    if (FView->Count() != knownCount && FState == TDataSetState::dsBrowse && !FPeeked)
        DataEvent(deDataSetChange);
}

void TDataSet::FetchRemaining()
{
    FetchUpTo(AllRecords);
}

const std::vector<TRowId>& TDataSet::LiveRows() const
{
    return FView->Live();
}

void TDataSet::SetPosition(int position)
{
    // With 5 records, position 7 becomes 4; with none the result is 0, where the view has no row
    // and both edge flags are set.
    FPosition = std::max(0, std::min(position, FView->Count() - 1));
    FCurrent = {.Row = FView->At(FPosition)};
    FBof = FEof = FCurrent.Row == NoRow;
}

void TDataSet::GoToStart()
{
    EnsureFetched(1);
    SetPosition(0);
    FBof = true;
}

void TDataSet::ScrollTo(qint64 position)
{
    const int known = FView->Count();
    // Stopping one short of the largest int keeps target + 1 from overflowing when Last passes
    // AllRecords.
    const auto target = static_cast<int>(std::clamp<qint64>(position, 0, AllRecords - 1));
    EnsureFetched(target + 1);
    SetPosition(target);
    FBof = FBof || position < 0;
    // The requested position is compared, not the clamped one: moving 3 on from position 3 of 5
    // asks for 6, lands on 4 and sets FEof, and MoveBy returns 1.
    FEof = FEof || position >= FView->Count();
    DataEvent(FView->Count() == known ? deDataSetScroll : deDataSetChange);
}

void TDataSet::Scroll(const std::function<qint64()>& target)
{
    CheckBrowseMode();
    DoBeforeScroll();
    // The target is worked out only now, because posting an edit or the before-scroll handler may
    // have rearranged the records.
    ScrollTo(target());
    DoAfterScroll();
}

void TDataSet::First()
{
    Scroll([] { return -1; });
}

void TDataSet::Last()
{
    Scroll([] { return AllRecords; });
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    if (distance == 0 || (distance > 0 ? FEof : FBof))
        return 0;
    DoBeforeScroll();
    const int start = FPosition;
    ScrollTo(qint64{start} + distance);
    const int moved = FPosition - start;
    DoAfterScroll();
    return moved;
}

void TDataSet::SetRecNo(int recNo)
{
    Scroll([recNo] { return qint64{recNo} - 1; });
}

bool TDataSet::IsEmpty() const
{
    // A new record in a dataset without rows has no row but does have a buffer, and so counts as a
    // record.
    return FCurrent.Row == NoRow && !FCurrent.Edited;
}

int TDataSet::RecordCount() const
{
    return FView->Count();
}

int TDataSet::RecNo() const
{
    if (FPeeked)
        return FView->PositionOf(FPeeked->Row) + 1;
    return FCurrent.Row == NoRow ? 0 : FPosition + 1;
}

int TDataSet::InsertRecNo() const
{
    return FState == TDataSetState::dsInsert ? FPosition + 1 : 0;
}

TBookmark TDataSet::Bookmark() const
{
    return {(FPeeked ? *FPeeked : FCurrent).Row, FGeneration};
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return bookmark.Generation == FGeneration && FView->PositionOf(bookmark.Row) >= 0;
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    // The bookmark of an empty dataset names no record, and going back to it is no error.
    if (bookmark.Row == NoRow)
        return;
    Scroll([&] {
        if (!BookmarkValid(bookmark))
            Fail(u"Record not found"_s);
        return FView->PositionOf(bookmark.Row);
    });
}

} // namespace korvale
