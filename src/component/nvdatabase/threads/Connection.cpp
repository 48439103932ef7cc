/*
 * Ties a server connection to one thread at a time and to the pool that lists it. The thread's
 * identity is read and changed under the registry lock, because the pool searches its connections
 * by it from other threads. Connecting and disconnecting go through the pool's database object,
 * which can refuse and is notified.
 */
#include "component/nvdatabase/threads/Connection.h"

#include "common/log/Log.h"
#include "component/nvdatabase/DatabaseBase.h"
#include "component/nvdatabase/threads/ConnectionPool.h"
#include "component/nvdatabase/threads/RegistryLock.h"
#include "component/nvdatabase/threads/ThreadBase.h"
#include "platform/Literals.h"

namespace korvale {

TnvMSConnection::TnvMSConnection(TnvMSConnectionPool& pool)
    : FPool(pool)
{
    SetTurnGate(&TThreadedObjects::AwaitFinished);
    AttachToThread(TnvThreadInfo::OfCurrentThread());
}

TnvMSConnection::~TnvMSConnection()
{
    FPool.Forget(*this);
}

TnvThreadInfo TnvMSConnection::ThreadInfo() const
{
    const TRegistryLock lock;
    return FThreadInfo;
}

void TnvMSConnection::ReleaseFromThread()
{
    const TRegistryLock lock;
    FThreadInfo.ReleaseFromThread();
}

void TnvMSConnection::FinishForThread()
{
    // Unread results are fetched before the rollback. An error is logged and goes no further.
    try {
        ReadAheadOfAll();
        if (InTransaction())
            Rollback();
    } catch (const Exception& error) {
        AddToLogError(error, this, u"ReleaseFromThread"_s);
    }
}

void TnvMSConnection::AttachToThread(const TnvThreadInfo& threadInfo)
{
    const TRegistryLock lock;
    const bool sameThread = threadInfo == FThreadInfo;
    FThreadInfo.Copy(threadInfo);
    // A thread that takes its own connection again is already registered, so only a change of
    // thread registers it.
    if (!sameThread)
        TnvThreadBase::RemoveObjectWhenThreadIsDestroyed(*this);
}

bool TnvMSConnection::SuitsCurrentThread() const
{
    const TnvMSConnection* held = FPool.FindConnection();
    return !held || held == this;
}

void TnvMSConnection::DoConnect()
{
    TnvDatabaseBase& database = FPool.Database();
    if (!database.CanConnect()) {
        NotifySecure(database.FAfterDisconnectSecure);
        // Abort raises, so the base class never starts to connect.
        Abort();
    }
    TMSConnection::DoConnect();
    NotifySecure(database.FAfterConnectSecure);
}

void TnvMSConnection::DoDisconnect()
{
    TMSConnection::DoDisconnect();
    NotifySecure(FPool.Database().FAfterDisconnectSecure);
}

void TnvMSConnection::NotifySecure(const TConnectionNotifyEvent& event)
{
    // Connections of worker threads raise no such event.
    if (ThreadInfo().FId == MainThreadId() && event)
        event(*this);
}

} // namespace korvale
