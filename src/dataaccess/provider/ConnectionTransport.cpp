#include "dataaccess/provider/ConnectionTransport.h"

#include "common/log/Log.h"
#include "dataaccess/Errors.h"
#include "platform/Literals.h"

#include <QScopeGuard>

namespace korvale {

TVoConnectionTransport::TVoConnectionTransport(TVoConnectionPool& pool, qint64 fetchId)
    : Connection(pool.AcquireConnection())
    , FetchId(fetchId)
{
    Connection->SetAllowReleaseByDifferentThread(true);
}

TVoConnectionTransport::~TVoConnectionTransport()
{
    Execution.reset();
    try {
        TVoConnectionPool::ReleaseConnection(Connection, Dirty);
    } catch (const std::exception& error) {
        // The pool has closed the connection, and nothing was written on it that could be lost.
        AddToLogError(error, nullptr, u"ReleaseConnection"_s);
    }
}

void TVoConnectionTransport::Execute()
{
    Execution = Client().Execute(Command);
    if (!Execution->HasResult())
        throw EVoDataProviderError(u"The statement of the data source returns no rows"_s);
    Columns = Execution->Columns();
}

bool TVoConnectionTransport::Fetch(TRowStore& rows, int count)
{
    const int held = rows.RowCount();
    // A fetch that fails may still have brought rows.
    const auto counting = qScopeGuard([&] { FetchedRowCount += rows.RowCount() - held; });
    return Execution->Fetch(rows, count);
}

} // namespace korvale
