// Cached updates: changes that wait in memory until they are applied or cancelled.

#include "dataset/DataSet.h"
#include "dataset/storage/RowView.h"

#include <QScopedValueRollback>

namespace korvale {

using enum TUpdateAction;
using enum TUpdateKind;

// While updates are cached, FPending holds one entry per changed row, with its kind, its sequence
// number and the values from before its first change. ApplyUpdates writes the entries out in
// sequence, making each row the current record for a moment, and erases those that were applied.
// CancelUpdates puts the old values back, removes inserted rows and restores deleted ones.
// Switching the mode on an open dataset first settles an open edit and then discards whatever is
// pending.
void TDataSet::SetCachedUpdates(bool cached)
{
    if (cached == FCachedUpdates)
        return;
    if (Active()) {
        CheckBrowseMode();
        CancelUpdates();
    }
    FCachedUpdates = cached;
}

TUpdateStatus TDataSet::UpdateStatus() const
{
    const auto pending = FPending.find(Bookmark().Row);
    if (pending == FPending.end())
        return TUpdateStatus::usUnmodified;
    if (pending->second.Kind == ukModify)
        return TUpdateStatus::usModified;
    return pending->second.Kind == ukInsert ? TUpdateStatus::usInserted : TUpdateStatus::usDeleted;
}

// The first change fixes the sequence number and the old values; later edits alter neither. An
// insert that is edited stays an insert, one that is deleted vanishes, and a modified row that is
// deleted becomes a delete in its original place in the sequence.
void TDataSet::RememberUpdate(TRowId row, TUpdateKind kind)
{
    const auto earlier = FPending.find(row);
    if (earlier == FPending.end())
        FPending.emplace(row, TPendingUpdate{kind, ++FUpdateSequence, FRows.Values(row)});
    else if (kind == ukDelete && earlier->second.Kind == ukInsert)
        FPending.erase(earlier);
    else if (kind == ukDelete)
        earlier->second.Kind = ukDelete;
}

void TDataSet::ApplyUpdates()
{
    CheckBrowseMode();
    // FPending is ordered by row, so this copy sorts by sequence. It also allows entries to be
    // erased during the loop.
    std::map<quint64, std::pair<TRowId, TUpdateKind>> inOrder;
    for (const auto& [row, update] : FPending)
        inOrder.emplace(update.Sequence, std::pair(row, update.Kind));

    const TControlsDisabler disabler(*this);
    for (const auto& [sequence, update] : inOrder) {
        // A skipped update stays pending. If one throws, those already applied are gone from
        // FPending and won't be written again.
        if (ApplyUpdate(update.first, update.second))
            FPending.erase(update.first);
    }
    // The source may have filled in values that the filter or the order looks at.
    FCurrent.Computed.reset();
    RebuildView();
}

bool TDataSet::ApplyUpdate(TRowId row, TUpdateKind kind)
{
    // For this moment the row is the current record, in the state in which it would have been written at once.
    const QScopedValueRollback current(FCurrent, TRecord{.Row = row});
    const QScopedValueRollback modified(FModified);
    const QScopedValueRollback state(FState);
    if (kind != ukDelete) {
        OpenEditBuffer(row);
        FState = kind == ukInsert ? TDataSetState::dsInsert : TDataSetState::dsEdit;
        const std::vector<QVariant>& oldValues = FPending.at(row).OldValues;
        // With old values (1, 2, 5) and present ones (1, 3, 5), only the middle column counts as
        // written.
        for (size_t column = 0; column < oldValues.size(); ++column)
            FCurrent.Written[column] = !SameFieldValue(oldValues[column], FCurrent.Edited->at(column));
    }
    if (!WriteUpdate(kind))
        return false;
    // The source or a handler may have changed values in the buffer, which is about to be rolled
    // back, so they are copied to the row first.
    if (FCurrent.Edited)
        StoreRowValues(row, *FCurrent.Edited);
    else if (kind == ukDelete)
        FRows.ClearRow(row);
    return true;
}

bool TDataSet::WriteUpdate(TUpdateKind kind)
{
    TUpdateAction action = uaRetry;
    while (action == uaRetry) {
        try {
            // A handler must set the action itself, or the update fails; without a handler,
            // getting through the write means it was applied.
            action = OnUpdateRecord ? uaFail : uaApplied;
            if (OnUpdateRecord)
                OnUpdateRecord(*this, kind, action);
            else if (kind == ukDelete)
                InternalDelete();
            else
                InternalPost();
            // Thrown inside the try block, so OnUpdateError can also answer a failure reported by
            // the handler.
            if (action == uaFail)
                Fail(QStringLiteral("Update failed"));
        } catch (const EDatabaseError& error) {
            action = uaFail;
            if (OnUpdateError)
                OnUpdateError(*this, error, kind, action);
            if (action == uaFail)
                throw;
        }
    }
    if (action == uaAbort)
        Abort();
    return action == uaApplied;
}

void TDataSet::CancelUpdates()
{
    Cancel();
    if (!UpdatesPending())
        return;
    const std::map<TRowId, TPendingUpdate> pending = std::exchange(FPending, {});
    for (const auto& [row, update] : pending) {
        // Deleted rows still hold their last values, so they too are set back before being
        // restored below.
        StoreRowValues(row, update.OldValues);
        if (update.Kind == ukInsert)
            FView->Remove(row);
    }
    for (const auto& [row, update] : pending) {
        if (update.Kind == ukDelete)
            FView->Restore(row);
    }
    FCurrent.Computed.reset();
    RebuildView();
    DataEvent(TDataEvent::deDataSetChange);
}

} // namespace korvale
