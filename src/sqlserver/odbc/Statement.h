#pragma once

// An ODBC statement that is executed once, with its parameters, and then stepped through its results.

#include "sqlserver/Errors.h"
#include "sqlserver/odbc/BoundParam.h"
#include "sqlserver/odbc/RowReader.h"
#include "sqlserver/odbc/Session.h"

#include <deque>

namespace korvale::odbc {

class TStatement {
public:
    TStatement(TSession& session, const TCommand& command);
    /// Cancels what is still on the wire.
    ~TStatement();
    Q_DISABLE_COPY_MOVE(TStatement)

    /// Each of the two stops at the next result with columns; false when there is none.
    bool Execute();
    bool NextResult();
    TRowReader& Reader() { return *FReader; }
    /// If `error` is the server's, which does not always end a batch: waits until the rest has run.
    void SkipToEnd(const EMSError& error);
    /// May be called from another thread.
    void Cancel();

    int RowsAffected() const { return FRowsAffected; }
    /// Once there are no more results.
    void CopyOutputs(std::vector<TParam>& params) const;

private:
    bool SkipRowCounts();
    bool Advance();
    void Verify(SQLRETURN result) const;

    const TSession& FSession;
    QString FText;
    TTextReading FTextReading;
    std::deque<TBoundParam> FParams; // Before the handle, which must go first.
    TStatementHandle FHandle;
    mutable std::mutex FCancelLock;
    std::optional<TRowReader> FReader;
    int FRowsAffected = -1;
    bool FRunning = false;
};

} // namespace korvale::odbc
