#pragma once

// The connections of one database object: one for the main thread, and at most `Thread_MaxConnections` (a machine
// setting, 10) for the others. A worker's connection outlives its thread, to serve the next one, for two minutes.

#include "component/nvdatabase/threads/Connection.h"

#include <chrono>
#include <optional>

QT_FORWARD_DECLARE_CLASS(QTimer)

namespace korvale {

class TnvDatabaseBase;

class TnvMSConnectionPool {
public:
    explicit TnvMSConnectionPool(
        TnvDatabaseBase& database, std::chrono::milliseconds cleanUpInterval = std::chrono::minutes(2));
    /// Frees every connection, after WaitForTerminatedThreads; no other thread may be using one.
    ~TnvMSConnectionPool();
    Q_DISABLE_COPY_MOVE(TnvMSConnectionPool)

    TnvDatabaseBase& Database() const { return FDatabase; }

    /// The calling thread's connection, with the database's present settings unless it is connected. At the cap a
    /// worker waits for another to end, and gives up the registry's lock meanwhile even if it held it.
    TnvMSConnection& AcquireConnection();
    /// The connection that the calling thread has, if any.
    TnvMSConnection* FindConnection() const;
    /// That connection, or one released by an ended thread, which the calling thread then takes as AcquireConnection
    /// would. Null where AcquireConnection would make one, or wait for one: a new connection is not connected.
    TnvMSConnection* AcquireExistingConnection();
    int WorkerConnectionCount() const;

    /// Frees the group's worker connections: the released ones now, the others as their threads end.
    void Clear(int threadGroup);
    /// Frees those released more than two minutes ago, with their released sets. Runs at every use of the pool,
    /// and from a timer where the main thread has an event loop.
    void FreeUnusedConnections();
    /// Returns when no other thread that has been told to terminate uses a connection any more, and no ending
    /// thread is finishing one. It gives up the registry's lock meanwhile, even if the caller holds it.
    void WaitForTerminatedThreads();

private:
    friend class TnvMSConnection;

    /// Under the lock, with the cap, read before the lock was taken, for a thread that has no connection.
    TnvMSConnection& Acquire(std::optional<int> cap);
    TnvMSConnection& MainConnection();
    /// Waits while the pool has `cap` worker connections and none is free. Without a cap, the thread has a
    /// connection, or one is free.
    TnvMSConnection& WorkerConnection(std::optional<int> cap);
    TnvMSConnection* ConnectionOfThread(TThreadId threadId) const;
    TnvMSConnection* NewConnection();
    void ApplySettings(TnvMSConnection& connection);
    void TakePassword();
    void StartCleanUpTimer();
    void Forget(const TnvMSConnection& connection);

    TnvDatabaseBase& FDatabase;
    // The pool owns them, but a released set may free its own first; each leaves the pool as it is destroyed.
    TnvMSConnection* FMSConnection = nullptr;
    std::vector<TnvMSConnection*> FListConnections;
    QString FPassword;
    const std::chrono::milliseconds FCleanUpInterval;
    std::unique_ptr<QTimer> FCleanUpTimer;
    bool FIsFreeUnusedConnections = false;
};

} // namespace korvale
