#pragma once

// The connections of a pool, oldest first, for any thread. The lock is held only while the list changes: what an
// operation takes off the list is closed after it. A busy connection may outlive both the list and the pool.

#include "dataaccess/pool/Connection.h"

#include <mutex>

namespace korvale {

class TVoThreadSafeConnectionList {
public:
    int Count() const;
    int BusyCount() const;

    /// Marks the first idle connection as busy; null when there is none.
    TVoConnectionPtr TakeIdle();
    void AddBusy(const TVoConnectionPtr& connection);
    /// Marks it as idle; a dirty one leaves the list. Returns whether it is still listed.
    bool GiveBack(TVoConnection& connection, bool dirty);

    /// Closes the idle connections but the last of the list.
    void Trim();
    /// Closes the idle connections and lets the busy ones go.
    void Clear();

private:
    static void Close(const std::vector<TVoConnectionPtr>& unlisted);

    mutable std::mutex FGuard;
    std::vector<TVoConnectionPtr> FConnections;
};

} // namespace korvale
