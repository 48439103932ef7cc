#pragma once

// A lookup's statement on its pooled connection. An open starts it, and may hand it to a fetch thread to finish.

#include "dataaccess/pool/ConnectionPool.h"
#include "sqlserver/Execution.h"

namespace korvale {

struct TVoConnectionTransport {
    TVoConnectionTransport(TVoConnectionPool& pool, qint64 fetchId);
    /// Gives up the rows that were not read, and releases the connection. On any thread.
    ~TVoConnectionTransport();
    Q_DISABLE_COPY_MOVE(TVoConnectionTransport)

    TMSConnection& Client() const { return Connection->Native().Connection(); }
    /// Sends `Command` and sets `Columns`. Throws when it gives no result.
    void Execute();
    /// Appends up to `count` rows; returns whether more may follow.
    bool Fetch(TRowStore& rows, int count);

    TVoConnectionPtr Connection;
    qint64 FetchId;
    /// Until the work has ended well, the connection is not fit for another use.
    bool Dirty = true;

    TCommand Command;
    std::unique_ptr<TExecution> Execution;
    TFieldDefs Columns;
    int FetchedRowCount = 0;
    int TotalRowCount = 0;
    bool Reliable = true;
};

} // namespace korvale
