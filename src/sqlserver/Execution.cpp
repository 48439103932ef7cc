/*
 * Runs one command and queues its results, of which the front one is current. Every step on the
 * wire goes through Attempt, which keeps a failure in FError instead of throwing, and Arrive
 * records where the step ended: at a new result or at the end of the command. The statement is
 * released at the end, on a failure or when abandoned; from then on the steps do nothing and only
 * queued rows and the kept error remain.
 */
#include "sqlserver/Execution.h"

#include "platform/Literals.h"
#include "sqlserver/MSConnection.h"
#include "sqlserver/odbc/Statement.h"

namespace korvale {

namespace {

/// Rows between two looks at whether the command has been cancelled.
constexpr int RowsPerStep = 1024;

EMSError ClientError(const QString& state, const QString& message)
{
    return EMSError({{state, 0, message}});
}

EMSError Cancellation()
{
    return ClientError(u"HY008"_s, u"The operation was cancelled"_s);
}

} // namespace

TExecution::TExecution(TMSConnection& connection, odbc::TSession& session, TCommand command)
    : FConnection(&connection)
    , FCommand(std::move(command))
    , FStatement(std::make_unique<odbc::TStatement>(session, FCommand))
{
    // Comes last: if creating the statement throws, no destructor runs to take the entry off the
    // connection's list again.
    connection.Attach(*this);
}

TExecution::~TExecution()
{
    Release();
}

void TExecution::Start()
{
    Attempt([&] { Arrive(FStatement->Execute()); });
    RaiseIfFailed();
}

bool TExecution::Fetch(TRowStore& rows, int count)
{
    if (!HasResult())
        return false;
    if (FStatement && FResults.size() == 1) {
        bool more = false;
        Attempt([&] { more = ReadRows(rows, count); });
        if (more)
            return true;
        // If reading failed, the statement is gone, this step and the reading ahead do nothing,
        // and the kept error is raised below. The rows that were read before it are already in the
        // caller's store.
        Attempt([&] { Arrive(FStatement->NextResult()); });
        ReadAhead();
    } else if (TakeRowsReadAhead(rows, count)) {
        return true;
    }
    RaiseIfFailed();
    return false;
}

QList<QVariantList> TExecution::FetchValues()
{
    if (!HasResult())
        return {};
    TRowStore rows(Columns());
    Fetch(rows, AllRows);
    QList<QVariantList> values;
    for (TRowId row = 0; row < rows.RowCount(); ++row) {
        const std::vector<QVariant> rowValues = rows.Values(row);
        values << QVariantList(rowValues.begin(), rowValues.end());
    }
    return values;
}

bool TExecution::NextResult()
{
    if (HasResult())
        FResults.pop_front();
    Attempt([&] { Arrive(FStatement->NextResult()); });
    // A kept failure waits while results are queued, so those that arrived before it can still be
    // read.
    if (!HasResult())
        RaiseIfFailed();
    return HasResult();
}

void TExecution::Finish()
{
    while (NextResult()) { }
}

void TExecution::Abandon()
{
    // A command that was read to its end keeps its results and gets no error here.
    if (FStatement)
        FError = ClientError(u"HY008"_s, u"The remaining rows can no longer be read; open the dataset again"_s);
    Release();
}

void TExecution::CopyOutputs(TParams& params) const
{
    // The values reach FCommand only when the wire has come to its end, so before that there is
    // nothing to copy.
    if (FStatement || FError)
        return;
    for (const TParam& sent : FCommand.Params) {
        TParam* param = params.FindParam(sent.Name());
        if (param && sent.ParamType() != TParamType::ptUnknown && sent.ParamType() != TParamType::ptInput)
            param->SetValue(sent.Value());
    }
}

/// Frees the wire. A failure is kept until whoever reads the results gets that far.
void TExecution::ReadAhead()
{
    while (FStatement) {
        Attempt([&] {
            ReadRows(FResults.back().Rows, AllRows);
            Arrive(FStatement->NextResult());
        });
    }
}

void TExecution::Cancel()
{
    // Set before the statement is interrupted, so that the thread working on it finds the flag
    // when its call returns.
    FCancelled = true;
    FStatement->Cancel();
}

/// Takes a step on the wire, unless that is over. A failure ends the command and is kept.
template <typename Step>
void TExecution::Attempt(Step step)
{
    if (!FStatement)
        return;
    try {
        if (FCancelled)
            throw Cancellation();
        step();
        return;
    } catch (const EMSError& error) {
        // A cancelled call can fail in other ways, which are all reported as the cancellation,
        // except a broken connection.
        FError = FCancelled && !error.IsConnectionFailure() ? Cancellation() : error;
    } catch (const std::exception& error) {
        FError = ClientError(u"HY000"_s, ExceptionMessage(error));
    }
    FStatement->SkipToEnd(*FError);
    // Must come before NoteFailure, which may close the session and abandon all listed executions;
    // this one would then have its error overwritten.
    Release();
    FError = FConnection->NoteFailure(*FError);
}

void TExecution::RaiseIfFailed()
{
    if (!FError)
        return;
    if (FConnection)
        FConnection->Raise(*FError, FCommand.Sender);
    throw EMSError(*FError);
}

bool TExecution::ReadRows(TRowStore& rows, int count)
{
    // A count of 2500 is read in steps of 1024, 1024 and 452 rows, unless the result ends sooner.
    for (int remaining = count; remaining > 0; remaining -= RowsPerStep) {
        const bool more = FStatement->Reader().Read(rows, std::min(remaining, RowsPerStep));
        // To a driver a cancelled result may simply have ended.
        if (FCancelled)
            throw Cancellation();
        if (!more)
            return false;
    }
    return true;
}

/// Returns whether some are left.
bool TExecution::TakeRowsReadAhead(TRowStore& rows, int count)
{
    TResult& result = FResults.front();
    // An untouched result that is wanted whole, by a store that is still empty, is moved over
    // instead of copied.
    if (rows.RowCount() == 0 && result.NextRow == 0 && count >= result.Rows.RowCount()) {
        rows = std::exchange(result.Rows, {});
        return false;
    }
    // With five rows in memory and a count of 2, the calls take rows 0-1, 2-3 and 4; the first two
    // return true and the last false.
    for (; count > 0 && result.NextRow < result.Rows.RowCount(); --count, ++result.NextRow) {
        TRowStore::TRowWriter row = rows.AppendRow();
        for (int column = 0; column < rows.ColumnCount(); ++column)
            row.SetValue(column, result.Rows.Value(result.NextRow, column));
    }
    if (result.NextRow < result.Rows.RowCount())
        return true;
    result.Rows = {};
    return false;
}

/// The wire has reached a result, or else its end.
void TExecution::Arrive(bool atResult)
{
    FRowsAffected = FStatement->RowsAffected();
    if (atResult) {
        const TFieldDefs columns = FStatement->Reader().Definitions();
        FResults.push_back({columns, TRowStore(columns)});
    } else {
        // The outputs must be fetched before the release destroys the statement.
        FStatement->CopyOutputs(FCommand.Params);
        Release();
    }
}

void TExecution::Release()
{
    if (!FStatement)
        return;
    // Cancel runs under the lock that Detach takes, so once this returns no other thread can still
    // reach the statement through the list.
    FConnection->Detach(*this);
    FStatement.reset();
}

} // namespace korvale
