/*
 * Hands each thread its own connection and takes back those whose threads have ended.
 * AcquireConnection first clears out idle connections, then finds, reuses or creates one, and
 * gives it the database's settings if it is not connected. The lists, and the thread that each
 * connection belongs to, are guarded by the registry lock, which is given up during waits. A
 * connection removes itself through Forget when destroyed, and that wakes whoever waits for room.
 */
#include "component/nvdatabase/threads/ConnectionPool.h"

#include "common/settings/KeyTypeLists.h"
#include "component/nvdatabase/DatabaseBase.h"
#include "component/nvdatabase/Secure.h"
#include "component/nvdatabase/threads/RegistryLock.h"
#include "component/nvdatabase/threads/ThreadBase.h"
#include "platform/NumberText.h"

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>
#include <QTimer>

namespace korvale {

namespace {

int MaxConnections()
{
    constexpr int usual = 10;
    const QString setting = GetKeyTypeValue(TIniKeyType::ktMachine, u"Thread_MaxConnections"_s, {});
    // Text that is no number gives 10, while 0 or a negative number gives 1.
    return std::max(StrToIntDef(setting, usual), 1); // With none, every worker would wait for ever.
}

// An unassigned source leaves the target's handler as it was, so clearing an event on the database
// object does not clear it on a connection that already has it.
template <typename Event>
void CopyIfAssigned(const Event& source, Event& target)
{
    if (source)
        target = source;
}

} // namespace

TnvMSConnectionPool::TnvMSConnectionPool(TnvDatabaseBase& database, std::chrono::milliseconds cleanUpInterval)
    : FDatabase(database)
    , FCleanUpInterval(cleanUpInterval)
{
    StartCleanUpTimer();
}

TnvMSConnectionPool::~TnvMSConnectionPool()
{
    // One that a terminated thread uses, or that its ending thread is still rolling back, is freed by that thread,
    // and one that another thread is freeing by that one; they leave the pool as they go, and are waited for. One
    // that a thread takes meanwhile goes next.
    const TRegistryLock lock;
    for (;;) {
        WaitForTerminatedThreads();
        TThreadedObjectList connections(FListConnections.begin(), FListConnections.end());
        if (FMSConnection)
            connections.insert(connections.begin(), FMSConnection);
        if (connections.empty())
            return;
        TThreadedObjects::Free(connections);
        // Waits for the connections on their way out to leave the lists; the next round then deals
        // with any that remain or have been added.
        RegistrySection().WaitUntil([this] {
            const auto isGoing = [](const TnvMSConnection* connection) {
                return connection->IsBeingFreed() || connection->IsFinishing();
            };
            return std::ranges::none_of(FListConnections, isGoing) && !(FMSConnection && isGoing(FMSConnection));
        });
    }
}

TnvMSConnection& TnvMSConnectionPool::AcquireConnection()
{
    // The settings have a lock of their own, which is not to be taken under this one. A thread with a connection
    // needs no cap; one that has none, or has just lost it to FreeUnusedConnections, reads it and comes back.
    std::optional<int> cap;
    for (;;) {
        {
            const TRegistryLock lock;
            FreeUnusedConnections();
            // A worker without a connection passes twice: the first time cap is empty and the
            // setting is read outside the lock, the second time it goes on to Acquire.
            if (cap || IsMainThread() || ConnectionOfThread(CurrentThreadId()))
                return Acquire(cap);
        }
        cap = MaxConnections();
    }
}

TnvMSConnection* TnvMSConnectionPool::FindConnection() const
{
    const TRegistryLock lock;
    return IsMainThread() ? FMSConnection : ConnectionOfThread(CurrentThreadId());
}

TnvMSConnection* TnvMSConnectionPool::AcquireExistingConnection()
{
    constexpr TThreadId noThread = 0;
    const TRegistryLock lock;
    FreeUnusedConnections();
    // The main thread looks only at its own connection and never takes one that a worker has
    // released, which carries thread id 0.
    const bool exists = IsMainThread() ? FMSConnection != nullptr
                                       : ConnectionOfThread(CurrentThreadId()) || ConnectionOfThread(noThread);
    return exists ? &Acquire(std::nullopt) : nullptr;
}

int TnvMSConnectionPool::WorkerConnectionCount() const
{
    const TRegistryLock lock;
    return static_cast<int>(FListConnections.size());
}

void TnvMSConnectionPool::Clear(int threadGroup)
{
    const TRegistryLock lock;
    // Works on a copy, since a connection that is freed takes itself out of the list.
    for (TnvMSConnection* connection : std::vector(FListConnections)) {
        if (IsInThreadGroup(connection->ThreadInfo().FGroup, threadGroup))
            TThreadedObjects::FreeWhenUnused(*connection);
    }
}

void TnvMSConnectionPool::FreeUnusedConnections()
{
    const TRegistryLock lock;
    // The lock is re-entrant and does not stop a nested call on the same thread, so this flag
    // does.
    if (FIsFreeUnusedConnections)
        return;
    const QScopedValueRollback running(FIsFreeUnusedConnections, true);
    const auto isIdle = [](const TnvMSConnection* connection) {
        return !connection->IsBeingFreed() && connection->ThreadInfo().CanFree();
    };
    for (;;) {
        // The search starts afresh each time, because freeing a connection changes the list and
        // would invalidate an iterator. Those already being freed are passed over, so none is
        // picked twice.
        const auto idle = std::ranges::find_if(FListConnections, isIdle);
        if (idle == FListConnections.end())
            return;
        // Free is called only if the thread registry has not already dealt with the connection
        // along with its released objects.
        if (TnvMSConnection* connection = *idle; !TnvThreadBase::MatchAndFreeReleasedObject(*connection))
            TThreadedObjects::Free({connection});
    }
}

void TnvMSConnectionPool::WaitForTerminatedThreads()
{
    const TRegistryLock lock;
    RegistrySection().WaitUntil([this] {
        return std::ranges::none_of(FListConnections, [](const TnvMSConnection* connection) {
            return connection->IsFinishing() || TThreadedObjects::IsHeldByTerminatedThread(*connection);
        });
    });
}

TnvMSConnection& TnvMSConnectionPool::Acquire(std::optional<int> cap)
{
    const TRegistryLock lock;
    TnvMSConnection& connection = IsMainThread() ? MainConnection() : WorkerConnection(cap);
    // A connected one keeps the settings it was opened with; later changes in the database object
    // reach it when it is next acquired while disconnected.
    if (!connection.Connected())
        ApplySettings(connection);
    return connection;
}

TnvMSConnection& TnvMSConnectionPool::MainConnection()
{
    StartCleanUpTimer();
    if (!FMSConnection)
        FMSConnection = NewConnection();
    return *FMSConnection;
}

TnvMSConnection& TnvMSConnectionPool::WorkerConnection(std::optional<int> cap)
{
    constexpr TThreadId noThread = 0;
    TnvMSConnection* connection = ConnectionOfThread(CurrentThreadId());
    if (!connection) {
        // With a cap of 10 and ten listed connections, the thread sleeps until one is released or
        // leaves the list. One that is being freed still counts until Forget drops it.
        RegistrySection().WaitUntil(
            [&] { return ConnectionOfThread(noThread) || (cap && WorkerConnectionCount() < *cap); });
        // Looked up again after the wait, which may have ended because there is room and not
        // because one is free.
        connection = ConnectionOfThread(noThread);
    }
    if (!connection)
        return *FListConnections.emplace_back(NewConnection());
    // Claims a released connection for this thread before the lock is given up, so that no other
    // worker can take it. For the thread's own connection it only refreshes the thread
    // information.
    connection->AttachToThread(TnvThreadInfo::OfCurrentThread());
    return *connection;
}

TnvMSConnection* TnvMSConnectionPool::ConnectionOfThread(TThreadId threadId) const
{
    const auto found = std::ranges::find_if(FListConnections, [&](const TnvMSConnection* connection) {
        // One being freed is never handed out, even to the thread that it still belongs to.
        return !connection->IsBeingFreed() && connection->ThreadInfo().FId == threadId;
    });
    return found == FListConnections.end() ? nullptr : *found;
}

TnvMSConnection* TnvMSConnectionPool::NewConnection()
{
    // The smart pointer holds it until it is set up, so an error in between destroys it; Forget
    // copes with a connection that is not yet listed.
    auto connection = std::make_unique<TnvMSConnection>(*this);
    connection->SetApplicationName(TnvSecure().GetApplicationName());
    return connection.release(); // To the pool's lists.
}

void TnvMSConnectionPool::ApplySettings(TnvMSConnection& connection)
{
    // Comes first, because it fills FPassword, which is used below.
    TakePassword();
    connection.SetUsername(FDatabase.Username());
    connection.SetPassword(FPassword);
    connection.SetServer(FDatabase.Server());
    connection.SetDatabase(FDatabase.DatabaseName());
    connection.SetLoginPrompt(FDatabase.ConnectionPrompt());
    connection.SetIsolationLevel(TIsolationLevel::ilReadUnCommitted);
    connection.SetMultipleActiveResultSets(FDatabase.FMultipleActiveResultSets);
    connection.SetAutoTranslate(false);
    CopyIfAssigned(FDatabase.AfterConnect, connection.AfterConnect);
    CopyIfAssigned(FDatabase.BeforeConnect, connection.BeforeConnect);
    CopyIfAssigned(FDatabase.AfterDisconnect, connection.AfterDisconnect);
    CopyIfAssigned(FDatabase.BeforeDisconnect, connection.BeforeDisconnect);
    CopyIfAssigned(FDatabase.OnError, connection.OnError);
    connection.SetAuthentication(
        FDatabase.UseWindowsAuthentication() ? TMSAuthentication::auWindows : TMSAuthentication::auServer);
}

void TnvMSConnectionPool::TakePassword()
{
    const QString password = FDatabase.Password();
    // An empty password leaves the last one in place. That is what later connections rely on once
    // the database object's own copy has been cleared.
    if (password.isEmpty())
        return;
    FPassword = password;
    if (FDatabase.ClearPasswordAfterConnect())
        FDatabase.SetPassword({});
}

void TnvMSConnectionPool::StartCleanUpTimer()
{
    // The timer needs the main thread and its event dispatcher. A pool built without them gets its
    // timer when the main thread next asks for its connection.
    if (FCleanUpTimer || !IsMainThread() || !QAbstractEventDispatcher::instance())
        return;
    FCleanUpTimer = std::make_unique<QTimer>();
    FCleanUpTimer->callOnTimeout([this] { FreeUnusedConnections(); });
    FCleanUpTimer->start(FCleanUpInterval);
}

void TnvMSConnectionPool::Forget(const TnvMSConnection& connection)
{
    const TRegistryLock lock;
    if (FMSConnection == &connection)
        FMSConnection = nullptr;
    std::erase(FListConnections, &connection);
    // Wakes workers that wait for room under the cap, and a destructor that waits for connections
    // to go.
    RegistrySection().NotifyAll();
}

} // namespace korvale
