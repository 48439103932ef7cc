#pragma once

// A table of rows with a cursor: navigation, editing, searching, filtering and sorting over rows held in memory.
// A descendant says where the rows come from and where changes go, through the protected Internal... steps.
// A dataset belongs to one thread at a time, and needs no event loop.

#include "dataset/BlobStream.h"
#include "dataset/DataSetTypes.h"
#include "dataset/DatabaseError.h"
#include "dataset/Fields.h"
#include "dataset/storage/RowStore.h"

#include <QObject>

#include <map>
#include <optional>

namespace korvale {

class TDataSource;
class TFilterExpression;
class TMasterLink;
class TRowOrder;
class TRowView;

class TDataSet : public QObject {
    Q_OBJECT

public:
    /// A descendant's destructor must release what its InternalOpen acquired: its steps cannot run from here.
    ~TDataSet() override;

    // Opening and closing

    bool Active() const { return FState != TDataSetState::dsInactive; }
    /// A failed open leaves the dataset closed. Closing drops an edit that was not posted.
    virtual void SetActive(bool active);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    /// Reads the rows again and stays on the same record number.
    void Refresh();
    TDataSetState State() const { return FState; }
    /// In edit or insert state.
    bool IsEditing() const { return FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);
    virtual bool CanModify() const { return !FReadOnly; }
    qint64 Tag() const { return FTag; }
    void SetTag(qint64 tag) { FTag = tag; }

    // Fields. Those that an open makes are destroyed by the close; those given to AddField stay.

    TFieldDefs& FieldDefs() { return FFieldDefs; }
    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    /// Brings the definitions of a closed dataset up to date with its source.
    void UpdateFieldDefs();
    const TFields& Fields() const { return FFields; }
    int FieldCount() const { return FFields.Count(); }
    TField* FindField(const QString& name) const { return FFields.FindField(name); }
    /// Throws EDatabaseError when there is none.
    TField& FieldByName(const QString& name) const;
    /// The value of one field, or for a ";"-separated list of names an array of values.
    QVariant FieldValues(const QString& fieldNames) const;
    void SetFieldValues(const QString& fieldNames, const QVariant& values);
    /// Adds a lasting field to a closed dataset. Once it has a lasting data field, an open makes no others.
    TField& AddField(const TFieldDef& definition, TFieldKind kind = TFieldKind::fkData);
    void RemoveField(TField& field);
    void ClearFields();

    // Navigation. Moving posts a modified record and cancels an unmodified edit.

    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    /// There is no current record.
    bool IsEmpty() const;
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    /// Returns the distance actually moved.
    int MoveBy(int distance);
    /// The records fetched so far that pass the filter; a record being inserted is not counted.
    virtual int RecordCount() const;
    /// From 1; 0 when there is no current record and while one is being inserted.
    int RecNo() const;
    /// Goes to the nearest record when there is none of that number.
    void SetRecNo(int recNo);
    /// In insert state, the number of the place where the new record stands; else 0.
    int InsertRecNo() const;

    TBookmark Bookmark() const;
    bool BookmarkValid(const TBookmark& bookmark) const;
    /// Throws EDatabaseError when the record is gone or filtered out.
    void GotoBookmark(const TBookmark& bookmark);

    /// Whether the source has delivered its last row.
    bool Fetched() const { return FFetched; }
    /// Fetches, without moving, until there are `recordCount` records or no more; returns whether there are.
    bool FetchUpTo(int recordCount);
    void FetchRemaining();

    /// Any fetched record, without moving the cursor and without events; see also TRecordPeek.
    QVariant ValueAt(int recNo, const TField& field);
    QString DisplayTextAt(int recNo, const TField& field);

    // Editing

    /// On an empty dataset, inserts.
    void Edit();
    void Insert();
    void Append();
    /// Appends a record, gives the fields these values in order (Unassigned skips one) and posts it.
    void AppendRecord(const QVariantList& values);
    virtual void Post();
    virtual void Cancel();
    void Delete();
    /// Whether a field has been written since the edit began.
    bool Modified() const { return FModified; }
    /// Makes the editors write what they hold into the record.
    void UpdateRecord();
    /// Posts a modified record, cancels an unmodified edit. Throws when the dataset is closed.
    void CheckBrowseMode();
    /// An open stream over a blob field; every read and write of a blob's value goes through it.
    virtual std::unique_ptr<QIODevice> CreateBlobStream(TField& field, TBlobStreamMode mode);

    // Cached updates: posts and deletes change only the rows in memory until they are applied.

    bool CachedUpdates() const { return FCachedUpdates; }
    /// Switching them off cancels those that are pending.
    void SetCachedUpdates(bool cached);
    bool UpdatesPending() const { return !FPending.empty(); }
    TUpdateStatus UpdateStatus() const;
    /// Writes the pending changes in the order they were made; after a failure the rest stay pending.
    void ApplyUpdates();
    void CancelUpdates();

    // Searching, filtering and order

    /// Goes to the first record whose ";"-separated key fields have these values (an array for several).
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    /// The number of the record that Locate would go to; 0 when there is none.
    int FindRecNo(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = {});
    /// `FieldValues(resultFields)` of that record, without moving; Null when there is none.
    QVariant Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields);

    /// See TFilterExpression. Changing the filter goes to the first record; a faulty one throws and changes nothing.
    const QString& Filter() const { return FFilter.Text; }
    void SetFilter(const QString& filter);
    bool Filtered() const { return FFilter.Enabled; }
    void SetFiltered(bool filtered);
    TFilterOptions FilterOptions() const { return FFilter.Options; }
    void SetFilterOptions(TFilterOptions options);

    /// The order of the records: names separated by ";", each optionally followed by ASC or DESC and by CIS
    /// (case-insensitive) or CS. Empty for the order of arrival. The current record stays the same.
    const QString& IndexFieldNames() const { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString& fieldNames);

    // Master and detail: only the records whose detail fields equal the master's master fields are shown,
    // and a new record gets those values.

    TDataSource* MasterSource() const;
    void SetMasterSource(TDataSource* source);
    const QString& MasterFields() const { return FMasterFields; }
    void SetMasterFields(const QString& fieldNames);
    const QString& DetailFields() const { return FDetailFields; }
    void SetDetailFields(const QString& fieldNames);

    // Controls. While they are disabled the data sources hear nothing; see also TControlsDisabler.

    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // Events. A Before... handler stops the operation by throwing.

    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh;
    /// Gives a new record its defaults, which do not count as a modification.
    TDataSetNotifyEvent OnNewRecord;
    /// Sets the calculated fields from the other fields.
    TDataSetNotifyEvent OnCalcFields;
    /// While `Filtered`, whether the record that the fields show passes.
    std::function<bool(TDataSet&)> OnFilterRecord;
    TDataSetErrorEvent OnEditError, OnPostError, OnDeleteError;
    /// Writes a cached update in the dataset's place; answers uaApplied when it did.
    std::function<void(TDataSet&, TUpdateKind, TUpdateAction&)> OnUpdateRecord;
    std::function<void(TDataSet&, const EDatabaseError&, TUpdateKind, TUpdateAction&)> OnUpdateError;

Q_SIGNALS:
    /// The record is about to be posted: whoever holds a part of it writes that now. Not muted by DisableControls.
    void CollectingEdits();

protected:
    explicit TDataSet(QObject* owner = nullptr);

    // What a descendant supplies

    /// Opens the source and fills FieldDefs(). Rows() is then laid out for them and InternalFetch called.
    virtual void InternalOpen() = 0;
    /// Releases the source; also runs after an open that failed at any point.
    virtual void InternalClose() { }
    /// Fills FieldDefs() without opening.
    virtual void InternalInitFieldDefs() { }
    /// Appends the next rows to Rows(): a block, or all that remain. Returns whether more may follow. It is called
    /// at least once by an open or a refresh, then whenever a record is needed, also again after it has thrown.
    virtual bool InternalFetch() { return false; }
    /// Starts the source anew, with the same columns, and returns true: the rows are then dropped and fetched again.
    virtual bool InternalRefresh() { return false; }
    /// The current record is about to be edited.
    virtual void InternalEdit() { }
    /// Writes the record: State() tells an insert from an edit, the fields give NewValue and OldValue.
    virtual void InternalPost() { }
    /// Deletes the current record at the source.
    virtual void InternalDelete() { }
    /// Whether the link to the master filters the rows in memory; if not, MasterChanged must see to it.
    virtual bool FiltersByMaster() const { return true; }
    /// The master has opened, closed, moved or changed a master field while this dataset is open.
    virtual void MasterChanged();

    // What a descendant may use

    TRowStore& Rows() { return FRows; }
    const TRowStore& Rows() const { return FRows; }
    /// Shows rows that were appended to Rows() outside InternalFetch. The cursor stays, and no event fires.
    void AdoptAppendedRows();
    /// The rows that are not deleted, filtered out or not, in the order of arrival and insertion.
    const std::vector<TRowId>& LiveRows() const;
    /// Drops every row, and with `fetchAgain` fetches from the start; then goes to the first record.
    void ResetRows(bool fetchAgain);
    /// Puts a value that the source produced (an identity, a refreshed column) into the current record, in any
    /// state, without checks or field events.
    void StoreValue(const TField& field, const QVariant& value);
    /// The master's dataset if it is open.
    TDataSet* ActiveMaster() const;
    void CheckActive() const;
    void CheckInactive() const;
    /// Tells the data sources, unless the controls are disabled.
    void DataEvent(TDataEvent event, TField* field = nullptr);

    // Steps that a descendant may extend; each Do... step fires its event.

    /// InternalOpen, CreateFields and the first fetch.
    virtual void OpenCursor();
    /// Makes a field for each definition, unless there are lasting data fields.
    virtual void CreateFields();
    virtual void DoBeforeOpen() { Fire(BeforeOpen); }
    virtual void DoAfterOpen() { Fire(AfterOpen); }
    virtual void DoBeforeClose() { Fire(BeforeClose); }
    virtual void DoAfterClose() { Fire(AfterClose); }
    virtual void DoBeforeInsert() { Fire(BeforeInsert); }
    virtual void DoAfterInsert() { Fire(AfterInsert); }
    virtual void DoBeforeEdit() { Fire(BeforeEdit); }
    virtual void DoAfterEdit() { Fire(AfterEdit); }
    virtual void DoBeforePost() { Fire(BeforePost); }
    virtual void DoAfterPost() { Fire(AfterPost); }
    virtual void DoBeforeCancel() { Fire(BeforeCancel); }
    virtual void DoAfterCancel() { Fire(AfterCancel); }
    virtual void DoBeforeDelete() { Fire(BeforeDelete); }
    virtual void DoAfterDelete() { Fire(AfterDelete); }
    virtual void DoBeforeScroll() { Fire(BeforeScroll); }
    virtual void DoAfterScroll() { Fire(AfterScroll); }
    virtual void DoBeforeRefresh() { Fire(BeforeRefresh); }
    virtual void DoAfterRefresh() { Fire(AfterRefresh); }
    virtual void DoOnNewRecord() { Fire(OnNewRecord); }

private:
    friend class TBlobStream;
    friend class TDataSource;
    friend class TField;
    friend class TMasterLink;
    friend class TRecordPeek;

    /// The record that the fields show: a row of the store, or the values of a record being edited.
    struct TRecord {
        TRowId Row = NoRow;
        std::optional<std::vector<QVariant>> Edited{};
        std::vector<bool> Written{};
        /// The calculated and lookup values, once they have been asked for.
        std::optional<std::vector<QVariant>> Computed{};
        bool Computing = false;
    };

    struct TFilterSettings {
        QString Text;
        bool Enabled = false;
        TFilterOptions Options;

        bool operator==(const TFilterSettings&) const = default;
    };

    struct TPendingUpdate {
        TUpdateKind Kind;
        quint64 Sequence;
        std::vector<QVariant> OldValues;
    };

    void Fire(const TDataSetNotifyEvent& event);
    [[noreturn]] void Fail(const QString& message) const;
    void SetState(TDataSetState state);
    void BindFields();
    void CloseCursor();

    TRecord& ShownRecord() { return FPeeked ? *FPeeked : FCurrent; }
    QVariant ReadField(const TField& field);
    bool FieldIsNull(const TField& field);
    QVariant ReadOldValue(const TField& field);
    bool FieldWasWritten(const TField& field);
    void CheckWritable(const TField& field);
    void WriteField(TField& field, const QVariant& value);
    void PutField(const TField& field, const QVariant& value);
    void FieldChanged(TField& field);
    void ComputeFields(TRecord& record);

    void DropRows();
    void ReloadRows(bool fetchAgain, int position);
    void FetchBlock();
    void AnnounceRecordsBeyond(int knownCount);
    void FollowCurrentRow();
    bool EnsureFetched(int recordCount);
    void SetPosition(int position);
    void GoToStart();
    /// A position outside the records goes to the nearest one and sets Bof or Eof.
    void ScrollTo(qint64 position);
    void Scroll(const std::function<qint64()>& target);

    void OpenEditBuffer(TRowId row);
    void BeginInsert(bool atEnd);
    void CheckOnRecord() const;
    void CheckCanModify() const;
    void CheckRequiredFields() const;
    void Attempt(const std::function<void()>& step, const TDataSetErrorEvent& onError);
    TRowId StoreEditedRecord();
    void StoreRowValues(TRowId row, const std::vector<QVariant>& values);
    void EndEdit(int position);

    void RememberUpdate(TRowId row, TUpdateKind kind);
    bool ApplyUpdate(TRowId row, TUpdateKind kind);
    bool WriteUpdate(TUpdateKind kind);

    void ChangeFilter(const TFilterSettings& settings);
    std::unique_ptr<TFilterExpression> ParseFilter(const TFilterSettings& settings) const;
    std::unique_ptr<TRowOrder> ParseOrder(const QString& fieldNames);
    QVariant RowValue(TRowId row, const TField& field);
    bool AcceptsRow(TRowId row);
    void RebuildView();
    /// Shows a hidden row, if it passes, as near to `position` as the order allows. Returns where the cursor goes.
    int PlaceRow(TRowId row, int position);
    void ShowFromStart();

    TDataSetState FState = TDataSetState::dsInactive;
    TFieldDefs FFieldDefs;
    TFields FFields;
    int FComputedCount = 0;
    TRowStore FRows;
    std::unique_ptr<TRowView> FView;
    quint64 FGeneration = 0;
    bool FFetched = true;

    /// The index of the current record in the view; in insert state, of the place of the new record.
    int FPosition = 0;
    bool FBof = true;
    bool FEof = true;
    TRecord FCurrent;
    TRecord* FPeeked = nullptr;
    /// Tells one edit from the next.
    quint64 FEditCount = 0;
    bool FModified = false;
    bool FReadOnly = false;

    bool FCachedUpdates = false;
    std::map<TRowId, TPendingUpdate> FPending;
    quint64 FUpdateSequence = 0;

    TFilterSettings FFilter;
    std::unique_ptr<TFilterExpression> FFilterExpression;
    QString FIndexFieldNames;
    std::unique_ptr<TRowOrder> FOrder;

    std::unique_ptr<TMasterLink> FMasterLink;
    QString FMasterFields;
    QString FDetailFields;

    std::vector<QPointer<TDataSource>> FDataSources;
    int FDisableCount = 0;
    bool FLayoutChangedWhileDisabled = false;
    qint64 FTag = 0;
};

/// Disables a dataset's controls for a scope.
class TControlsDisabler {
public:
    explicit TControlsDisabler(TDataSet& dataSet);
    /// Lets an error of a control pass, unless the scope is being left by another.
    ~TControlsDisabler() noexcept(false);
    Q_DISABLE_COPY_MOVE(TControlsDisabler)

private:
    QPointer<TDataSet> FDataSet;
    int FUncaughtExceptions;
};

/// For a scope, makes the fields show another fetched record, or Null when there is none of that number.
/// The cursor does not move and no event fires. Only read while it lives.
class TRecordPeek {
public:
    TRecordPeek(TDataSet& dataSet, int recNo);
    ~TRecordPeek();
    Q_DISABLE_COPY_MOVE(TRecordPeek)

private:
    friend class TDataSet;

    TRecordPeek(TDataSet& dataSet, TDataSet::TRecord record);

    TDataSet& FDataSet;
    TDataSet::TRecord FRecord;
    TDataSet::TRecord* FPrevious;
};

} // namespace korvale
