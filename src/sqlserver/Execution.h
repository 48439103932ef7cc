#pragma once

// A command that has been sent, and the results that it gives. Row counts between results are passed over.
// The rows come off the wire as they are asked for. Once a result has been read to its end, or when the connection
// is needed for something else, all that remains is read into memory, so no error of the batch goes unseen.

#include "dataset/storage/RowStore.h"
#include "sqlserver/Command.h"
#include "sqlserver/Errors.h"

#include <QPointer>

#include <atomic>
#include <deque>
#include <limits>
#include <optional>

namespace korvale {

namespace odbc {
class TSession;
class TStatement;
} // namespace odbc

class TMSConnection;

class TExecution {
public:
    static constexpr int AllRows = std::numeric_limits<int>::max();

    /// See TMSConnection::Execute.
    TExecution(TMSConnection& connection, odbc::TSession& session, TCommand command);
    /// Cancels what has not been read.
    ~TExecution();
    Q_DISABLE_COPY_MOVE(TExecution)

    /// Whether there is a current result.
    bool HasResult() const { return !FResults.empty(); }
    const TFieldDefs& Columns() const { return FResults.front().Columns; }
    /// Appends up to `count` rows of the current result to `rows`; returns whether more may follow.
    bool Fetch(TRowStore& rows, int count);
    /// The rows of the current result that have not been fetched.
    QList<QVariantList> FetchValues();
    /// Drops the current result; returns whether there is another.
    bool NextResult();
    /// Drops every result and waits for the end of the command.
    void Finish();
    /// Gives up what has not been read; asking for it is an error from now on.
    void Abandon();

    /// Null once the connection is freed.
    TMSConnection* Connection() const { return FConnection; }
    /// The last row count so far; -1 when there was none.
    int RowsAffected() const { return FRowsAffected; }
    /// Gives the output parameters in `params` their values, if the command has been read to its end.
    void CopyOutputs(TParams& params) const;

private:
    friend class TMSConnection;

    struct TResult {
        TFieldDefs Columns;
        TRowStore Rows; ///< Those read ahead.
        TRowId NextRow = 0;
    };

    void Start();
    void ReadAhead();
    void Cancel();

    template <typename Step>
    void Attempt(Step step);
    void RaiseIfFailed();
    bool ReadRows(TRowStore& rows, int count);
    bool TakeRowsReadAhead(TRowStore& rows, int count);
    void Arrive(bool atResult);
    void Release();

    QPointer<TMSConnection> FConnection;
    TCommand FCommand;
    /// While it exists, the wire stands at the unread rows of the last of the results.
    std::unique_ptr<odbc::TStatement> FStatement;
    std::deque<TResult> FResults;
    std::optional<EMSError> FError;
    int FRowsAffected = -1;
    std::atomic<bool> FCancelled = false;
};

} // namespace korvale
