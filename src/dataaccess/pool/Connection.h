#pragma once

// One connection of a TVoConnectionPool. From its acquiring to its release it is busy, and belongs to one thread.

#include "dataaccess/pool/NativeConnection.h"

#include <atomic>
#include <thread>

namespace korvale {

class TVoConnectionPool;
class TVoThreadSafeConnectionList;

enum class TVoNativeConnectionType { ctMSSQL, ctOracle };
enum class TVoNativeEngine { neSDACODAC, neUniDAC };

class TVoConnection : public std::enable_shared_from_this<TVoConnection> {
public:
    /// `pool` may be null. Throws for ctOracle, for which there is no client.
    TVoConnection(TVoConnectionPool* pool, TVoNativeConnectionType type);

    TVoNativeConnection& Native() { return FNative; }
    TVoNativeConnectionType NativeType() const { return FNativeType; }
    static TVoNativeEngine GetNativeEngine() { return TVoNativeEngine::neSDACODAC; }
    /// Null once the pool has let it go.
    TVoConnectionPool* Pool() const { return FPool; }

    bool Busy() const { return FBusy; }
    std::thread::id AcquiredByThreadId() const { return FAcquiredByThreadId; }
    /// Whether the pool started the present transaction, and so will roll it back.
    bool TransactionOwner() const { return FTransactionOwner; }
    /// Holds until the release.
    bool AllowReleaseByDifferentThread() const { return FAllowReleaseByDifferentThread; }
    void SetAllowReleaseByDifferentThread(bool allow) { FAllowReleaseByDifferentThread = allow; }

    void AttachDataSet(TCustomMSDataSet& dataSet);
    /// See TVoConnectionPool::ReleaseConnection.
    void Release(bool dirty);

private:
    friend class TVoConnectionPool;
    friend class TVoThreadSafeConnectionList;

    void BeginUse();
    std::exception_ptr EndUse();

    TVoNativeConnection FNative;
    TVoNativeConnectionType FNativeType;
    std::atomic<TVoConnectionPool*> FPool;
    std::weak_ptr<TVoThreadSafeConnectionList> FList;
    std::atomic<bool> FBusy = false;
    std::thread::id FAcquiredByThreadId;
    bool FTransactionOwner = false;
    bool FAllowReleaseByDifferentThread = false;
};

using TVoConnectionPtr = std::shared_ptr<TVoConnection>;

} // namespace korvale
