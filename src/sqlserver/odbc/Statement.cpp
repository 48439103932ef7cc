/*
 * Runs one command and steps through its results. The constructor binds the parameters; Execute
 * and NextResult then stop at the next result that has columns, with FReader ready to read it, or
 * return false at the end. FRunning holds from Execute until SQLMoreResults reports the end, and
 * the destructor cancels what is still running.
 */
#include "sqlserver/odbc/Statement.h"

namespace korvale::odbc {

TStatement::TStatement(TSession& session, const TCommand& command)
    : FSession(session)
    , FText(command.Text)
    , FTextReading(command.TextReading)
    , FHandle(NewStatement(session.Handle()))
{
    if (command.Timeout > 0)
        Verify(SQLSetStmtAttrW(FHandle.get(), SQL_ATTR_QUERY_TIMEOUT, Attribute(command.Timeout), 0));
    for (const TParam& param : command.Params) {
        // ODBC numbers parameters from 1, which is the size of FParams once this one is in it.
        TBoundParam& bound = FParams.emplace_back(param, session.Family());
        bound.Bind(FHandle.get(), static_cast<SQLUSMALLINT>(FParams.size()));
    }
}

TStatement::~TStatement()
{
    // Left to itself, a driver may read every remaining row in order to free the statement.
    if (FRunning)
        Cancel();
}

bool TStatement::Execute()
{
    // Set before the call, so that an execution that fails is still cancelled or skipped to its
    // end.
    FRunning = true;
    // Executed directly, parameters and text travel together in one request.
    Verify(SQLExecDirectW(FHandle.get(), ToWide(FText), SQL_NTS));
    return SkipRowCounts();
}

bool TStatement::NextResult()
{
    return Advance() && SkipRowCounts();
}

void TStatement::SkipToEnd(const EMSError& error)
{
    // Only after an error raised by the server itself can the rest of the batch still be read.
    // Further errors of that kind are passed over; a lost connection or a timeout ends the loop.
    const auto isServers = [&](const EMSError& failure) {
        return failure.ErrorCode() != 0 && !failure.IsConnectionFailure() && !failure.IsTimeout() && !FSession.IsDead();
    };
    for (bool goesOn = isServers(error); goesOn && FRunning;) {
        try {
            Advance();
        } catch (const EMSError& later) {
            goesOn = isServers(later);
        }
    }
}

void TStatement::Cancel()
{
    // Another thread may call this while a statement runs, which ODBC permits for SQLCancel. Error
    // checking is given the same lock.
    const std::lock_guard lock(FCancelLock);
    SQLCancel(FHandle.get());
}

void TStatement::CopyOutputs(std::vector<TParam>& params) const
{
    for (size_t index = 0; index < FParams.size(); ++index) {
        // Matched by position, so `params` must have the order of the command's own. SQL Server
        // sends output values after the last result, so they are complete only when the results
        // have been read to the end.
        if (FParams[index].IsOutput())
            params[index].SetValue(FParams[index].Output());
    }
}

bool TStatement::SkipRowCounts()
{
    do {
        SQLSMALLINT columnCount = 0;
        Verify(SQLNumResultCols(FHandle.get(), &columnCount));
        if (columnCount > 0) {
            FReader.emplace(FHandle.get(), FCancelLock, columnCount, FTextReading, FSession.Family());
            return true;
        }
        SQLLEN rowCount = -1;
        // The last known count wins: updates of 5 and then 3 rows leave 3. A count of -1 means
        // none and is passed over.
        if (SQL_SUCCEEDED(SQLRowCount(FHandle.get(), &rowCount)) && rowCount >= 0)
            FRowsAffected = static_cast<int>(rowCount);
    } while (Advance());
    return false;
}

bool TStatement::Advance()
{
    // The reader unbinds its buffers when destroyed, which must happen before the statement moves
    // on to a result of another shape.
    FReader.reset();
    const SQLRETURN result = SQLMoreResults(FHandle.get());
    // Assigned before Verify, which may throw, so that SkipToEnd and the destructor see the true
    // state.
    FRunning = result != SQL_NO_DATA;
    Verify(result);
    return FRunning;
}

void TStatement::Verify(SQLRETURN result) const
{
    CheckStatement(result, FHandle.get(), FCancelLock);
}

} // namespace korvale::odbc
