// The provider's records. DataProviderOpen.cpp has how they are asked for, DataProviderFetch.cpp how the rest arrive.

#include "dataaccess/provider/DataProvider.h"

#include "dataaccess/provider/DisplayText.h"
#include "dataaccess/provider/OpenWatch.h"
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

namespace korvale {

// A view of whichever row the data set stands on, not a copy of one. Its values change as soon as
// the provider moves.
class TVoDataProvider::TRecord final : public IVoRecord {
public:
    explicit TRecord(TDataSet& rows)
        : FRows(rows)
    {
    }

    QVariant GetFieldValue(int index) const override { return FRows.Fields()[index].Value(); }
    QString GetFieldName(int index) const override { return FRows.Fields()[index].FieldName(); }
    int GetFieldCount() const override { return FRows.FieldCount(); }
    int GetRecNo() const override { return FRows.RecNo(); }
    QVariant GetFieldValueByName(const QString& name) const override { return FRows.FieldByName(name).Value(); }
    TDataSet& GetDataSet() const override { return FRows; }

private:
    TDataSet& FRows;
};

// FRecord keeps a reference to FRows, so FRows has to stay declared before it in the class: it is
// then built first and destroyed last.
TVoDataProvider::TVoDataProvider(QObject* reference)
    : FReference(reference)
    , FRecord(std::make_unique<TRecord>(FRows))
{
}

TVoDataProvider::~TVoDataProvider()
{
    // The waits' loops are told to exit before anything else goes. Each wait then finds its
    // pointer to the provider null and aborts without touching it.
    EndWaits();
    // Close notifies the grid, which may throw, and an exception that left a destructor would end
    // the program.
    try {
        Close();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
    AwaitCancelledFetches();
}

bool TVoDataProvider::IsEditing() const
{
    return FActive && FRows.State() == TDataSetState::dsEdit;
}

int TVoDataProvider::GetRecordCount() const
{
    // Asleep, the data set holds one row at most, so the count noted beforehand is given. A closed
    // provider gives -1, which tells it from an empty result with 0.
    if (FIsHibernating)
        return FPreHibernationRecordCount;
    return FActive ? FRows.RecordCount() : -1;
}

bool TVoDataProvider::IsRecordAvailable(int recNo) const
{
    return FActive && FRows.RecordCount() >= recNo;
}

void TVoDataProvider::SetRecNo(int recNo)
{
    // Anything below 1 means no current record. That is accepted on a closed provider too, and the
    // data set is not moved.
    if (recNo < 1) {
        FRecNo = 0;
        return;
    }
    // The kept row is record 1, so SetRecNo(1) lets the provider sleep on. SetRecNo(5) opens the
    // query again and waits until five rows are there or the fetch has ended.
    if (FIsHibernating && recNo != FRecNo) {
        const QPointer<TVoDataProvider> alive(this);
        Refresh();
        if (!alive)
            Abort();
        WaitForRows(recNo);
    }
    CheckActive();
    FRecNo = MoveToRecord(recNo);
}

int TVoDataProvider::MoveToRecord(int recNo)
{
    // Even a move to the same record would end an edit.
    if (FRows.Active() && FRows.RecNo() != recNo)
        FRows.SetRecNo(recNo);
    return FRows.RecNo();
}

IVoRecord& TVoDataProvider::Record()
{
    return *FRecord;
}

bool TVoDataProvider::Locate(const QStringList& keyNames, const QVariantList& values, TLocateOptions options)
{
    if (!FActive || FRows.RecordCount() == 0)
        return false;
    if (keyNames.size() != values.size())
        throw EVoDataProviderError(u"Neveljaven parameter za Locate."_s);
    if (FIsHibernating)
        WakeOnKeptRow();
    // Searches only the rows taken over so far and does not wait for the rest of a fetch. Waking
    // may have left the data set closed, hence the second look at Active. With 0 the current
    // record stays as it is.
    const int recNo = FRows.Active() && !keyNames.isEmpty() ? FRows.FindRecNo(keyNames.join(u';'), values, options) : 0;
    if (recNo > 0)
        SetRecNo(recNo);
    return recNo > 0;
}

QVariant TVoDataProvider::GetFieldValue(int index)
{
    if (!FActive)
        return Unassigned();
    // MoveToRecord is public and leaves FRecNo alone, so the data set may stand elsewhere and is
    // first brought back to the provider's own record.
    MoveToRecord(FRecNo);
    return GetField(index).Value();
}

QVariant TVoDataProvider::GetResultValue(int recNo)
{
    MoveToCurrentRecord(recNo);
    const TVoDataSourceInfo& source = FLastParams.DataSourceInfo;
    const QString name = source.GetResultField(true);
    const TField* field = source.FindMappedField(FRows, name);
    return (field ? *field : FieldByName(name)).Value();
}

QString TVoDataProvider::GetDisplayValue(int recNo)
{
    MoveToCurrentRecord(recNo);
    return DisplayTextOf(FRows, FLastParams.DataSourceInfo);
}

QVariantList TVoDataProvider::GetRowValues() const
{
    QVariantList values;
    for (const TField& field : FRows.Fields())
        values << field.Value();
    return values;
}

void TVoDataProvider::Close()
{
    // This raises FLastFetchId, by exactly one, which Open counts on. ClearResult comes last
    // because its notification may open the provider anew, and a member reset after that would
    // spoil the new result.
    CancelFetch();
    FActive = FIsHibernating = false;
    FRecNo = 0;
    FPreHibernationRecordCount = -1;
    FLastOrderBy.Clear();
    ClearResult();
}

void TVoDataProvider::Hibernate(int recNo)
{
    if (FIsHibernating)
        return;
    CancelFetch();
    if (FRows.Active()) {
        FPreHibernationRecordCount = FRows.RecordCount();
        if (recNo > 0 && IsRecordAvailable(1))
            KeepOnlyRecord(recNo);
        else
            ClearResult();
    } else if (!FLastParams.DataSourceInfo.IsEmpty()) {
        // A sleeping lookup still has its fields.
        TVoDataProviderOpenParams fieldsOnly;
        // Only the pool and the source are taken over, so the filter and sort of the last open
        // play no part here.
        fieldsOnly.ConnectionPool = FLastParams.ConnectionPool;
        fieldsOnly.DataSourceInfo = FLastParams.DataSourceInfo;
        Open(fieldsOnly);
    }
    // These are set after the branches above, because Open closes first and so resets
    // FIsHibernating, and then sets FActive itself.
    FActive = FRows.Active() && FRows.RecordCount() > 0;
    FRecNo = FActive ? 1 : 0;
    FIsHibernating = true;
}

void TVoDataProvider::Refresh()
{
    Resort({});
}

void TVoDataProvider::Resort(const TVoSQLOrderBy& orderBy)
{
    CheckActive();
    // A copy, because Open assigns FLastParams, and a notification on the way may do so too. An
    // empty order keeps the sort of the last open, which is how Refresh uses this.
    TVoDataProviderOpenParams params = FLastParams;
    if (orderBy.Count() > 0)
        params.Sort = orderBy;
    const QPointer<TVoDataProvider> alive(this);
    Open(params);
    if (alive && FGrid)
        FGrid->SyncSelectionToRecNo();
}

void TVoDataProvider::Edit()
{
    MoveToCurrentRecord(0);
    FRows.Edit();
}

void TVoDataProvider::Post()
{
    if (IsEditing())
        FRows.Post();
}

void TVoDataProvider::Cancel()
{
    if (IsEditing())
        FRows.Cancel();
}

void TVoDataProvider::CheckActive() const
{
    if (!FActive)
        throw EVoDataProviderError(u"Cannot perform this operation on a closed dataset"_s);
}

void TVoDataProvider::MoveToCurrentRecord(int recNo)
{
    CheckActive();
    if (recNo > 0)
        SetRecNo(recNo);
    if (FRecNo == 0 || MoveToRecord(FRecNo) == 0)
        throw EVoDataProviderError(u"Ni aktivnega zapisa."_s);
}

void TVoDataProvider::ClearResult()
{
    // The grid may open the provider again while it is told. The rows then belong to that newer
    // open and must not be reset here.
    const TVoOpenWatch closed(*this, FLastFetchId);
    if (FGrid)
        FGrid->DataClearingNotification();
    if (closed.Holds())
        FRows.Reset();
}

void TVoDataProvider::KeepOnlyRecord(int recNo)
{
    MoveToRecord(recNo);
    // The values are taken before Clear discards the row they come from.
    const QVariantList kept = GetRowValues();
    if (FGrid)
        FGrid->DataClearingNotification();
    FRecNo = 0;
    FRows.SetFiltered(false);
    FRows.Clear();
    FRows.AddRow(kept);
    FRecNo = 1;
    if (FGrid) {
        FGrid->DataStreamingStartNotification(1, 1, true);
        FGrid->DataAvailableNotification(0, 1, true);
        FGrid->DataStreamingEndNotification(1);
    }
}

void TVoDataProvider::WakeOnKeptRow()
{
    // Names and values are taken before Refresh replaces fields and rows. The row is then sought
    // by all its values, among the rows that have come by the time the first is there. If it is
    // not among them, there is no current record.
    const QString names = FRows.Fields().FieldNames().join(u';');
    const QVariantList kept = GetRowValues();
    const QPointer<TVoDataProvider> alive(this);
    Refresh();
    if (!alive)
        Abort();
    WaitForRows(1);
    SetRecNo(FRows.Active() ? FRows.FindRecNo(names, kept) : 0);
}

void TVoDataProvider::Progress(qint64 fetchId, int current, int total, bool reliable) const
{
    // A copy, which outlives a handler that replaces itself or destroys the provider.
    if (const TVoProgressEvent handler = OnProgress)
        handler(fetchId, current, total, reliable);
}

} // namespace korvale
