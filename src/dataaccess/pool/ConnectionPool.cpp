/*
 * Hands out connections that are already in a transaction, reusing an idle one before opening
 * another. An acquired connection is marked busy in the shared list, and its release goes through
 * TVoConnection::Release, which returns it there or closes it. A timer on the pool's own thread
 * trims the idle ones.
 */
#include "dataaccess/pool/ConnectionPool.h"

#include "dataaccess/Errors.h"
#include "dataaccess/pool/ConnectionList.h"
#include "platform/HostProgram.h"
#include "platform/Literals.h"

#include <QFileInfo>
#include <QThread>

namespace korvale {

namespace {

constexpr std::chrono::minutes CleanUpInterval{1};

} // namespace

TVoConnectionPool::TVoConnectionPool(TVoNativeConnectionType type, TVoConnectionEvent onConnectionInit,
    TVoConnectionEvent afterConnectionOpen, int initialSize, QString connectionId)
    : FConnectionType(type)
    , FOnConnectionInit(std::move(onConnectionInit))
    , FAfterConnectionOpen(std::move(afterConnectionOpen))
    , FConnectionId(std::move(connectionId))
    , FConnections(std::make_shared<TVoThreadSafeConnectionList>())
{
    if (!FOnConnectionInit)
        throw EVoDataProviderError(u"OnConnectionInit ni prirejen!"_s);
    if (FConnectionId.isEmpty())
        FConnectionId = QFileInfo(ProgramFileName()).completeBaseName() + u"-VoPool"_s;
    // OpenConnection does not look for idle connections, so an initialSize of 3 gives three of
    // them although each is released at once.
    for (int index = 0; index < initialSize; ++index)
        OpenConnection()->Release(false);

    connect(&FCleanUpTimer, &QTimer::timeout, this, &TVoConnectionPool::CloseIdleConnections);
    EnsureCleanUpTimer();
}

TVoConnectionPool::~TVoConnectionPool()
{
    // Busy connections may live on, so their pointers to this pool must be cleared first.
    Clear();
}

int TVoConnectionPool::Count() const
{
    return FConnections->Count();
}

int TVoConnectionPool::BusyCount() const
{
    return FConnections->BusyCount();
}

TVoConnectionPtr TVoConnectionPool::AcquireConnection()
{
    EnsureCleanUpTimer();
    const TVoConnectionPtr connection = FConnections->TakeIdle();
    if (!connection)
        return OpenConnection();
    try {
        connection->BeginUse();
    } catch (...) {
        // BeginUse has recorded this thread before anything in it can fail, so the release passes
        // its thread check. As dirty, the connection leaves the list and is closed.
        connection->Release(true);
        throw;
    }
    return connection;
}

void TVoConnectionPool::ReleaseConnection(TVoConnectionPtr& connection, bool dirty)
{
    // A variable that is null, or whose connection is already released, stays as it is.
    if (connection && connection->Busy())
        std::exchange(connection, nullptr)->Release(dirty);
}

void TVoConnectionPool::CloseIdleConnections()
{
    FConnections->Trim();
}

void TVoConnectionPool::Clear()
{
    FConnections->Clear();
}

TVoConnectionPtr TVoConnectionPool::OpenConnection()
{
    auto connection = std::make_shared<TVoConnection>(this, FConnectionType);
    FOnConnectionInit(*connection);
    // The init callback may have connected by itself, and then FAfterConnectionOpen is not called.
    if (!connection->Native().Connected()) {
        connection->Native().Connect();
        if (FAfterConnectionOpen)
            FAfterConnectionOpen(*connection);
    }
    // Listed only once its transaction runs: if a step up to here throws, the list never sees the
    // connection.
    connection->BeginUse();
    FConnections->AddBusy(connection);
    return connection;
}

/// A host may make its pool before there is an application object, and with it an event loop.
void TVoConnectionPool::EnsureCleanUpTimer()
{
    // A QTimer can be started only on its own thread and with an event dispatcher. Acquiring on
    // another thread skips this, and a later call on the pool's thread makes up for it. Restarting
    // an active timer would put off the clean-up at each acquire.
    if (QThread::currentThread() == thread() && thread()->eventDispatcher() && !FCleanUpTimer.isActive())
        FCleanUpTimer.start(CleanUpInterval);
}

} // namespace korvale
