/*
 * Keeps the pool's connections in a vector and changes their busy marks and membership under one
 * mutex. TakeIdle and AddBusy hand a connection out, GiveBack takes it back, and Trim and Clear
 * take connections off the list. A null FPool marks one that has left it, which tells GiveBack's
 * caller to close it.
 */
#include "dataaccess/pool/ConnectionList.h"

namespace korvale {

int TVoThreadSafeConnectionList::Count() const
{
    const std::lock_guard lock(FGuard);
    return static_cast<int>(FConnections.size());
}

int TVoThreadSafeConnectionList::BusyCount() const
{
    const std::lock_guard lock(FGuard);
    return static_cast<int>(std::ranges::count_if(FConnections, &TVoConnection::Busy));
}

TVoConnectionPtr TVoThreadSafeConnectionList::TakeIdle()
{
    const std::lock_guard lock(FGuard);
    // Finding and marking happen under the same lock, so two threads cannot get the same
    // connection.
    const auto idle = std::ranges::find_if_not(FConnections, &TVoConnection::Busy);
    if (idle == FConnections.end())
        return nullptr;
    (*idle)->FBusy = true;
    return *idle;
}

void TVoThreadSafeConnectionList::AddBusy(const TVoConnectionPtr& connection)
{
    const std::lock_guard lock(FGuard);
    connection->FBusy = true;
    FConnections.push_back(connection);
}

bool TVoThreadSafeConnectionList::GiveBack(TVoConnection& connection, bool dirty)
{
    const std::lock_guard lock(FGuard);
    connection.FBusy = false;
    if (dirty) {
        connection.FPool = nullptr;
        std::erase(FConnections, connection.shared_from_this());
    }
    // Also false for a clean connection that Clear let go while it was busy.
    return connection.FPool != nullptr;
}

void TVoThreadSafeConnectionList::Trim()
{
    std::vector<TVoConnectionPtr> idle;
    {
        const std::lock_guard lock(FGuard);
        const std::vector<TVoConnectionPtr> all = std::exchange(FConnections, {});
        // Of idle A, busy B, idle C and idle D, this keeps B and D in their order and closes A and
        // C. With an empty list the loop body, and so back(), is not reached.
        for (const TVoConnectionPtr& connection : all)
            (connection->Busy() || connection == all.back() ? FConnections : idle).push_back(connection);
    }
    Close(idle);
}

void TVoThreadSafeConnectionList::Clear()
{
    std::vector<TVoConnectionPtr> idle;
    {
        const std::lock_guard lock(FGuard);
        for (const TVoConnectionPtr& connection : std::exchange(FConnections, {})) {
            connection->FPool = nullptr;
            if (!connection->Busy())
                idle.push_back(connection);
        }
    }
    Close(idle);
}

void TVoThreadSafeConnectionList::Close(const std::vector<TVoConnectionPtr>& unlisted)
{
    for (const TVoConnectionPtr& connection : unlisted) {
        connection->FPool = nullptr;
        connection->Native().Close();
    }
}

} // namespace korvale
