// How the provider opens. An open that finds itself overtaken in a notification stops.

#include "dataaccess/provider/DataProvider.h"

#include "common/hooks/RedirectedFunctions.h"
#include "dataaccess/provider/DataSetSource.h"
#include "dataaccess/provider/FetchThread.h"
#include "dataaccess/provider/OpenWatch.h"
#include "dataaccess/query/LookupQuery.h"
#include "platform/Literals.h"
#include "platform/Owner.h"
#include "platform/Variant.h"

#include <QCoreApplication>

namespace korvale {

namespace {

constexpr int AllRowsInBackground = TVoDataProviderOpenParams::AllRowsInBackground;

void PrepareSource(const TVoDataProviderOpenParams& request)
{
    const TVoDataSourceInfo& source = request.DataSourceInfo;
    // Only SQL needs a pool; a data set source is read without one.
    if (source.Source == TVoDataSource::dsSQL && !request.ConnectionPool)
        throw EVoDataProviderError(u"Bazen povezav ni inicializiran!"_s);
    if (source.IsEmpty())
        source.CheckSanity();
    if (source.Source == TVoDataSource::dsDataSet)
        source.DataSet->Open();
}

/// The control itself, or for a grid's column the grid.
QWidget* WidgetOf(QObject* object)
{
    // Gives null when the chain of owners ends without a widget.
    while (object && !object->isWidgetType())
        object = OwnerOf(object);
    // QWidget is unknown on this floor; QObject is its first base.
    return reinterpret_cast<QWidget*>(object);
}

TCommand CommandFor(const QString& sql, const TParams& params)
{
    TCommand command = TCommand::Bind(sql, params);
    command.TextReading.TrimVarChar = true;
    return command;
}

void CountRows(TVoConnectionTransport& transport, const TVoDataProviderOpenParams& request, const QString& countSQL,
    const TParams& params)
{
    if (request.Filter.SearchMode == TVoSearchMode::smDistinctOnly) {
        transport.TotalRowCount = 1;
    } else if (request.ReturnRows > 0 && countSQL.isEmpty()) {
        // Without a count the total is a guess, one more than asked for: 50 gives 51.
        // FetchFirstRows then sees 50 < 51 and reads 50 rows, not all.
        transport.Reliable = false;
        transport.TotalRowCount = request.ReturnRows == AllRowsInBackground ? 0 : request.ReturnRows + 1;
    } else if (request.ReturnRows > 0) {
        const auto rows = transport.Client().Execute(CommandFor(countSQL, params))->FetchValues();
        transport.TotalRowCount = VarToInt(rows.value(0).value(0));
    }
}

/// Returns whether more rows may follow.
bool FetchFirstRows(TVoConnectionTransport& transport, int returnRows, TRowStore& rows)
{
    transport.Execute();
    rows = TRowStore(transport.Columns);
    // With a total of 30 and 50 asked for, everything is read here. With a total of 200, 50 rows
    // are read and the rest is left to the thread. At least one row is asked for, even if
    // returnRows is 0 or less.
    const bool allAtOnce = returnRows >= transport.TotalRowCount;
    const bool more = transport.Fetch(rows, allAtOnce ? TExecution::AllRows : std::max(returnRows, 1));
    // What was read replaces a guess, and also a count once the rows have ended. After a guess of
    // 51, 20 rows and no more give a reliable 20, while 50 with more to come give an unreliable
    // 50. A counted total stays while rows are outstanding.
    if (!more || !transport.Reliable) {
        transport.TotalRowCount = rows.RowCount();
        transport.Reliable = !more;
    }
    return more;
}

} // namespace

qint64 TVoDataProvider::Open(const TVoDataProviderOpenParams& params)
{
    // EndFetch calls the same handle with the real counts when a fetch stops at its limit.
    if (params.LookupHandle)
        params.LookupHandle(0, 0);
    // Comes before Close, so that a source which cannot be opened leaves the present result as it
    // is.
    PrepareSource(params);
    // Close raises the id by one, so the new id is known beforehand. With 7 now, this open is 8;
    // if the grid opens again during Close, the id is 9 and this open gives way.
    const qint64 fetchId = FLastFetchId + 1;
    const QPointer<TVoDataProvider> alive(this);
    Close();
    if (!alive || fetchId != FLastFetchId)
        return fetchId;
    FLastStartedFetchId = fetchId;
    FLastParams = params;
    // A cancelled fetch no longer clears this flag, since EndFetch leaves early for any id but the
    // last started. That id is set before DropCancelledFetches, which spares the fetch that bears
    // it.
    FIsFetching = false;
    FRows.DistinctPrediction = params.Filter.SearchMode;
    DropCancelledFetches();

    const TVoOpenWatch open(*this, FLastFetchId);
    Progress(fetchId, ProgressStarted, 0, true);
    if (!open.Holds())
        return fetchId;
    if (FLastParams.DataSourceInfo.Source == TVoDataSource::dsSQL)
        OpenStatement(fetchId);
    else
        OpenDataSet(fetchId);
    if (open.Holds())
        Activate();
    return fetchId;
}

TVoQueryContext TVoDataProvider::QueryContext() const
{
    TVoQueryContext context;
    if (FLastParams.ConnectionPool->ConnectionType() == TVoNativeConnectionType::ctOracle)
        context.Engine = TVoSQLEngine::seOracle;
    context.IsDocType = GetRedirectedFunctions().IsNavigatorDocTypeForm(WidgetOf(FReference));
    // The cast of a null reference gives null, so without a control the context keeps its default
    // key order.
    if (const auto* control = dynamic_cast<const IVoKeyOrderSource*>(FReference.data()))
        context.KeyOrder = control->KeyOrder();
    return context;
}

void TVoDataProvider::OpenStatement(qint64 fetchId)
{
    const TVoOpenWatch open(*this, FLastFetchId);
    const TVoQueryContext context = QueryContext();
    TVoLookupQuery query = BuildLookupQuery(FLastParams, context);
    TParams params;
    params.SetNames(ParamNames(query.SQL));
    query.Params.OnParamValueRequired = OnParamValueRequired;
    query.Params.ApplyTo(params, context.IsDocType);
    // The handler for parameter values is foreign code and may have closed or reopened the
    // provider. This is checked before a connection is taken from the pool.
    if (!open.Holds())
        return;

    // Each early return from here on destroys the transport, which releases the connection.
    auto transport = std::make_unique<TVoConnectionTransport>(*FLastParams.ConnectionPool, fetchId);
    transport->Command = CommandFor(query.SQL, params);
    CountRows(*transport, FLastParams, query.CountSQL, params);
    Progress(fetchId, 0, transport->TotalRowCount, transport->Reliable);
    if (!open.Holds())
        return;

    // Has to be set before CreateStructure, here or at the first page of the fetch, which maps
    // these keys to the fields of the result.
    FRows.DistinctParams = query.DistinctParams;
    bool more = true;
    // With AllRowsInBackground the statement is not executed here. The data set stays closed until
    // TakePage creates its structure, and the start is announced there too.
    if (FLastParams.ReturnRows != AllRowsInBackground) {
        TRowStore firstRows;
        more = FetchFirstRows(*transport, FLastParams.ReturnRows, firstRows);
        CreateStructure(transport->Columns);
        FRows.AddPage(firstRows);
    }
    FLastOrderBy = query.OrderBy;

    const int rows = transport->FetchedRowCount;
    const int total = transport->TotalRowCount;
    const bool reliable = transport->Reliable;
    // Once the last row has been read, the connection is fit for another use. With rows
    // outstanding it is not.
    transport->Dirty = more;
    if (FRows.Active())
        AnnounceStart(total, 0, reliable);
    if (open.Holds())
        AnnounceRows(rows);
    if (open.Holds())
        Progress(fetchId, rows, total, reliable);
    if (!open.Holds())
        return;
    if (more)
        StartFetch(std::move(transport));
    else
        AnnounceEnd(fetchId, total);
}

void TVoDataProvider::OpenDataSet(qint64 fetchId)
{
    // All rows are copied at once, so no thread is started and the total is exact from the
    // beginning.
    CopyFromDataSet(FLastParams, FRows);
    const int rows = FRows.RecordCount();
    const TVoOpenWatch open(*this, FLastFetchId);
    Progress(fetchId, 0, rows, true);
    if (open.Holds())
        AnnounceStart(rows, rows, true);
    if (open.Holds())
        AnnounceRows(rows);
    if (open.Holds())
        Progress(fetchId, rows, rows, true);
    if (open.Holds())
        AnnounceEnd(fetchId, rows);
}

void TVoDataProvider::StartFetch(std::unique_ptr<TVoConnectionTransport> transport)
{
    // Only a lookup that can tell the user of the rows left out may leave any out.
    std::optional<int> rowLimit;
    // A negative maximum counts by its size, so that -500 limits as 500 does. The lower bound
    // keeps abs from the smallest int, which has no positive counterpart.
    if (FLastParams.LookupHandle)
        rowLimit = std::abs(std::max(FLastParams.GetMaxRecordFetch(), -AllRowsInBackground));
    // Room is made first, so that push_back cannot fail for want of memory once the thread runs.
    FFetches.reserve(FFetches.size() + 1);
    FFetches.push_back(
        TVoFetchThread::Start(std::move(transport), rowLimit, QCoreApplication::instance() ? this : nullptr));
    FIsFetching = true;
}

void TVoDataProvider::CreateStructure(const TFieldDefs& columns)
{
    const TVoDataSourceInfo& source = FLastParams.DataSourceInfo;
    FRows.CreateStructure(columns, source.Columns);
    for (TVoParam& key : FRows.DistinctParams) {
        if (const TField* field = source.FindMappedField(FRows, key.FieldName))
            key.FieldName = field->FieldName();
    }
}

void TVoDataProvider::AnnounceStart(int total, int available, bool reliable)
{
    const TVoOpenWatch open(*this, FLastFetchId);
    if (FGrid)
        FGrid->DataStreamingStartNotification(total, available, reliable);
    // Holds is asked first, since FGrid must not be read once the provider is gone. The grid may
    // also have been detached by the first notification.
    if (open.Holds() && FGrid)
        FGrid->DataFieldsAvailableNotification();
}

/// Of the last `added` rows.
void TVoDataProvider::AnnounceRows(int added)
{
    const TVoOpenWatch open(*this, FLastFetchId);
    const int rows = FRows.RecordCount();
    // True only for the first rows of a result. With 50 rows and the distinct record first, the
    // grid gets (0, 1, true) and then (49, 49, false); otherwise just (49, 50, false). A later
    // page of 100 gives (149, 100, false).
    if (FGrid && added == rows && FRows.DistinctRecNo == 1) {
        FGrid->DataAvailableNotification(0, 1, true);
        --added;
    }
    if (open.Holds() && FGrid && added > 0 && added <= rows)
        FGrid->DataAvailableNotification(rows - 1, added, false);
}

void TVoDataProvider::AnnounceEnd(qint64 fetchId, int total)
{
    // Compared with the last started fetch, not with FLastFetchId, which a mere Close raises too.
    // A fetch that Close cancelled thus still has its end told, but not once a newer open has
    // started.
    if (fetchId != FLastStartedFetchId)
        return;
    const TVoOpenWatch started(*this, FLastStartedFetchId);
    if (FGrid)
        FGrid->DataStreamingEndNotification(total);
    if (started.Holds())
        Progress(fetchId, ProgressEnded, total, true);
}

void TVoDataProvider::Activate()
{
    FActive = true;
    // A negative DistinctRecNo leaves no current record, 0 selects record 1, and 7 selects record
    // 7. An open that leaves all rows to the background has none yet and starts at 0.
    if (FRows.RecordCount() == 0 || FRows.DistinctRecNo < 0)
        FRecNo = 0;
    else
        FRecNo = MoveToRecord(std::max(FRows.DistinctRecNo, 1));
}

} // namespace korvale
