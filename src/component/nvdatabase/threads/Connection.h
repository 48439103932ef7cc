#pragma once

// A connection of a database object's pool. It is bound to the thread that creates it, and passes to another only
// when that thread has ended.

#include "component/nvdatabase/threads/ThreadedObject.h"
#include "sqlserver/MSConnection.h"

namespace korvale {

class TnvMSConnectionPool;

class TnvMSConnection final : public TMSConnection, public InvThreadedObject {
    Q_OBJECT

public:
    /// While its ending thread finishes a connection, the connection and what hangs on it are that thread's alone:
    /// see TMSConnection::SetTurnGate.
    explicit TnvMSConnection(TnvMSConnectionPool& pool);
    /// Leaves the pool.
    ~TnvMSConnection() override;

    TnvThreadInfo ThreadInfo() const override;
    QObject* ComponentRef() override { return this; }
    void ReleaseFromThread() override;
    void AttachToThread(const TnvThreadInfo& threadInfo) override;
    /// A thread has one connection of each pool.
    bool SuitsCurrentThread() const override;
    /// Reads what the thread's datasets have left unread, and rolls back a transaction that it has left open.
    void FinishForThread() override;

protected:
    /// Aborts while the database object refuses connections.
    void DoConnect() override;
    void DoDisconnect() override;

private:
    void NotifySecure(const TConnectionNotifyEvent& event);

    TnvMSConnectionPool& FPool;
    TnvThreadInfo FThreadInfo;
};

} // namespace korvale
