// Editing, inserting and deleting records.

#include "dataset/DataSet.h"
#include "dataset/MasterLink.h"
#include "dataset/storage/RowView.h"
#include "platform/Format.h"
#include "platform/Variant.h"

namespace korvale {

using enum TDataEvent;
using enum TDataSetState;

// Every edit starts by copying a record into the edit buffer in FCurrent; the row store stays as
// it was until Post writes the buffer back. Edit and BeginInsert open the buffer, and Post, Cancel
// and Delete close it through EndEdit, which moves the cursor, returns to browse state and tells
// the controls. Event handlers run between these steps and may themselves end the edit or close
// the dataset, so the state is tested again after them. Errors from the data source go through
// Attempt, which lets a handler choose to fail, abort or retry.
void TDataSet::CheckCanModify() const
{
    if (!CanModify())
        Fail(u"Cannot modify a read-only dataset"_s);
}

// UpdateRecord runs before FModified is read, because the values it collects may set that flag. An
// insert in which nothing was written is therefore dropped, not posted.
void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(deCheckBrowseMode);
    if (!IsEditing())
        return;
    UpdateRecord();
    if (FModified)
        Post();
    else
        Cancel();
}

void TDataSet::UpdateRecord()
{
    if (!IsEditing())
        Fail(u"Dataset not in edit or insert mode"_s);
    Q_EMIT CollectingEdits();
    DataEvent(deUpdateRecord);
}

// Without a handler the action stays daFail and the error is rethrown. daRetry falls out of the
// catch block and runs the step again; daAbort relies on Abort throwing, or the loop would go
// round once more. Exceptions other than EDatabaseError pass straight through.
void TDataSet::Attempt(const std::function<void()>& step, const TDataSetErrorEvent& onError)
{
    while (true) {
        try {
            step();
            return;
        } catch (const EDatabaseError& error) {
            TDataAction action = TDataAction::daFail;
            if (onError)
                onError(*this, error, action);
            if (action == TDataAction::daFail)
                throw;
            if (action == TDataAction::daAbort)
                Abort();
        }
    }
}

void TDataSet::OpenEditBuffer(TRowId row)
{
    const auto columns = static_cast<size_t>(FRows.ColumnCount());
    FCurrent = {.Row = row,
        .Edited = row == NoRow ? std::vector(columns, Null()) : FRows.Values(row),
        .Written = std::vector(columns, false)};
    ++FEditCount;
}

void TDataSet::Edit()
{
    if (IsEditing())
        return;
    if (IsEmpty()) {
        Insert();
        return;
    }
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeEdit();
    // The BeforeEdit handler may have moved the cursor or closed the dataset.
    CheckOnRecord();
    // The source is asked before the buffer opens, so a refusal leaves the dataset in browse
    // state.
    Attempt([this] { InternalEdit(); }, OnEditError);
    OpenEditBuffer(FCurrent.Row);
    SetState(dsEdit);
    DataEvent(deRecordChange);
    DoAfterEdit();
}

void TDataSet::CheckOnRecord() const
{
    CheckActive();
    if (FCurrent.Row == NoRow)
        Fail(u"Cannot perform this operation on an empty dataset"_s);
}

void TDataSet::Insert()
{
    BeginInsert(false);
}

void TDataSet::Append()
{
    BeginInsert(true);
}

void TDataSet::BeginInsert(bool atEnd)
{
    CheckBrowseMode();
    CheckCanModify();
    DoBeforeInsert();
    DoBeforeScroll();
    CheckActive();
    // The end is known only once all rows are fetched. With 3 records FPosition becomes 3, one
    // past the last; if the insert is cancelled, SetPosition clamps that to 2, the last record.
    if (atEnd) {
        FetchRemaining();
        FPosition = FView->Count();
    }
    OpenEditBuffer(NoRow);
    FBof = FView->Count() == 0;
    FEof = FPosition == FView->Count();
    try {
        SetState(dsInsert);
        FMasterLink->FillNewRecord();
        DoOnNewRecord();
    } catch (...) {
        if (IsEditing())
            EndEdit(FPosition);
        throw;
    }
    // Values filled in by the master link or the new-record handler don't count as changes, so an
    // untouched new record can be dropped by CheckBrowseMode.
    FModified = false;
    DataEvent(deDataSetChange);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::AppendRecord(const QVariantList& values)
{
    if (values.size() > FieldCount() && Active())
        Fail(Format(u"%d fields cannot take %d values", FieldCount(), values.size()));
    Append();
    try {
        for (int index = 0; index < values.size(); ++index) {
            // An empty entry leaves its field alone and so keeps a default set during Append: of
            // {1, empty, 5} only the first and third are written.
            if (!VarIsEmpty(values[index]))
                FFields[index].SetValue(values[index]);
        }
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

void TDataSet::CheckRequiredFields() const
{
    for (const TField& field : FFields) {
        const bool userMustFill = field.Required() && !field.ReadOnly() && field.FieldKind() == TFieldKind::fkData
            && field.DataType() != TFieldType::ftAutoInc;
        if (userMustFill && field.IsNull())
            Fail(Format(u"Field '%s' must have a value", field.DisplayLabel()));
    }
}

void TDataSet::Post()
{
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    DoBeforePost();
    if (!IsEditing())
        return;
    // The required fields are checked inside the attempt, so an error handler can fill the gap and
    // retry. With cached updates InternalPost waits until ApplyUpdates.
    Attempt(
        [this] {
            CheckRequiredFields();
            if (!FCachedUpdates)
                InternalPost();
        },
        OnPostError);
    // A handler may have ended the edit during the attempt, and then there is no buffer left to
    // store.
    if (!IsEditing())
        return;

    const TRowId row = StoreEditedRecord();
    int position = FPosition;
    try {
        // The new values may move the record in the order or fail the filter, so it is taken out
        // and placed afresh.
        if (FView->IsArranged()) {
            FView->Hide(row);
            position = PlaceRow(row, FPosition);
        }
        // If the filter now rejects the last of 3 shown records, position 2 is vacant; another
        // record is fetched for it if there is one, or else the cursor falls back to 1.
        EnsureFetched(position + 1);
    } catch (...) {
        // The record is written; staying in edit state would invite writing it twice.
        EndEdit(position);
        throw;
    }
    EndEdit(position);
    DoAfterPost();
}

TRowId TDataSet::StoreEditedRecord()
{
    const bool isNew = FCurrent.Row == NoRow;
    if (isNew) {
        FRows.AppendRow();
        FCurrent.Row = FView->Adopt(FView->At(FPosition));
    }
    // This must come before the values are stored, since RememberUpdate copies the row's present
    // values as the old ones.
    if (FCachedUpdates)
        RememberUpdate(FCurrent.Row, isNew ? TUpdateKind::ukInsert : TUpdateKind::ukModify);
    StoreRowValues(FCurrent.Row, *FCurrent.Edited);
    return FCurrent.Row;
}

void TDataSet::StoreRowValues(TRowId row, const std::vector<QVariant>& values)
{
    for (int column = 0; column < FRows.ColumnCount(); ++column)
        FRows.SetValue(row, column, values[static_cast<size_t>(column)]);
}

void TDataSet::EndEdit(int position)
{
    // SetPosition replaces FCurrent as a whole, which also discards the edit buffer.
    SetPosition(position);
    SetState(dsBrowse);
    DataEvent(deDataSetChange);
}

void TDataSet::Cancel()
{
    if (!IsEditing())
        return;
    DataEvent(deCheckBrowseMode);
    DoBeforeCancel();
    const bool scrolls = FState == dsInsert;
    if (scrolls)
        DoBeforeScroll();
    if (!IsEditing())
        return;
    EndEdit(FPosition);
    DoAfterCancel();
    if (scrolls)
        DoAfterScroll();
}

void TDataSet::Delete()
{
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    CheckOnRecord();
    CheckCanModify();
    DataEvent(deCheckBrowseMode);
    DoBeforeDelete();
    DoBeforeScroll();
    CheckOnRecord();
    // The next record is fetched first: afterwards nothing may fail.
    EnsureFetched(FPosition + 2);
    const TRowId row = FCurrent.Row;
    if (FCachedUpdates)
        RememberUpdate(row, TUpdateKind::ukDelete);
    else
        Attempt([this] { InternalDelete(); }, OnDeleteError);
    FView->Remove(row);
    // A row with a pending delete keeps its values, which are still needed to apply or cancel it.
    // An uncached delete, or that of a row whose insert was itself pending, leaves no entry.
    if (!FPending.contains(row))
        FRows.ClearRow(row);
    EndEdit(FPosition);
    DoAfterDelete();
    DoAfterScroll();
}

std::unique_ptr<QIODevice> TDataSet::CreateBlobStream(TField& field, TBlobStreamMode mode)
{
    if (!field.IsBlob())
        Fail(Format(u"Field '%s' is not a blob field", field.DisplayLabel()));
    return std::make_unique<TBlobStream>(field, mode);
}

} // namespace korvale
