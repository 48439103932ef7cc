/*
 * Keeps one slot for each kind behind a single mutex and runs the slow loads outside it. A load
 * carries a ticket with the slot's version, and its list is stored only if that version still
 * stands, so a drop during the load wins. A background load also marks its slot as locked, and
 * readers wait on the condition variable while the function tree is marked.
 */
#include "authorization/check/EntityCache.h"

#include "authorization/storage/ChangedKinds.h"
#include "common/log/Log.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/hooks/Reporting.h"
#include "platform/Literals.h"
#include "sqlserver/Errors.h"

namespace korvale {

namespace {

constexpr qint64 ReloadIntervalMSecs = 10'000;

bool IsConnectionLost(const Exception& error)
{
    const auto* serverError = dynamic_cast<const EMSError*>(&error);
    TnvDatabase* database = FindDefaultDatabase();
    // Without a connected default database, an error of any type counts as a lost connection.
    return (serverError && serverError->IsConnectionFailure()) || !database || !database->Connected();
}

} // namespace

std::optional<int> TEntityCache::UserId() const
{
    const std::lock_guard lock(FLock);
    return FUserId;
}

bool TEntityCache::SetUserId(int userId)
{
    const std::lock_guard lock(FLock);
    if (FUserId == userId)
        return false;
    FUserId = userId;
    for (TSlot& slot : FSlots)
        Drop(slot);
    return true;
}

TEntityCache::TList TEntityCache::GetEntities(TnvAuthEntity kind)
{
    std::unique_lock lock(FLock);
    // The wait applies whichever kind is asked for. A thread that holds the tree's mark must call
    // Load instead, or it would wait for itself.
    FUnlocked.wait(lock, [this] { return !IsTreeLocked(); });
    DropChanged();
    if (const TList& list = Slot(kind).List)
        return list;
    // Taken before the lock is released, so that a drop during the load makes the ticket lapse.
    const TTicket ticket = TicketFor(kind);
    lock.unlock();
    return Load(ticket);
}

TEntityCache::TList TEntityCache::ReloadEntities(TnvAuthEntity kind)
{
    const qint64 now = PerformanceCounterMS();
    std::unique_lock lock(FLock);
    // The interval is shared by all kinds and counts from the start of the last reload: after one
    // at 50,000 ms, a call at 60,000 gets null and one at 60,001 loads.
    if (FLastReload && now - *FLastReload <= ReloadIntervalMSecs)
        return nullptr;
    const TTicket ticket = TicketFor(kind);
    lock.unlock();

    // A reload that raises does not start the interval: the next check would pass a name that may be guarded by now.
    TList list;
    try {
        list = Load(ticket);
    } catch (const Exception& error) {
        if (!IsConnectionLost(error))
            throw;
        AddToLogError(error, nullptr, u"ReloadEntities"_s);
    }
    // Load takes the same non-recursive mutex, so it can be held again only now.
    lock.lock();
    FLastReload = now;
    return list;
}

TEntityCache::TTicket TEntityCache::Lock(TnvAuthEntity kind)
{
    const std::lock_guard lock(FLock);
    DropChanged();
    Slot(kind).Locked = true;
    return TicketFor(kind);
}

void TEntityCache::Unlock(const TTicket& ticket)
{
    const std::lock_guard lock(FLock);
    // After a drop the mark may belong to a newer Lock, which an old ticket must not clear.
    if (TSlot& slot = Slot(ticket.Kind); slot.Version == ticket.Version)
        slot.Locked = false;
    FUnlocked.notify_all();
}

TEntityCache::TList TEntityCache::Load(const TTicket& ticket)
{
    TList list = std::make_shared<TLoadedList>(ticket.Kind, ticket.UserId);
    const std::lock_guard lock(FLock);
    // A list that has lapsed is still returned to its caller, but not cached.
    if (TSlot& slot = Slot(ticket.Kind); slot.Version == ticket.Version)
        slot.List = list;
    return list;
}

void TEntityCache::WaitForTree() const
{
    std::unique_lock lock(FLock);
    FUnlocked.wait(lock, [this] { return !IsTreeLocked(); });
}

void TEntityCache::Clear()
{
    const std::lock_guard lock(FLock);
    for (TSlot& slot : FSlots)
        Drop(slot);
}

void TEntityCache::DropOthers(const TEntities& entities)
{
    const std::lock_guard lock(FLock);
    if (TSlot& slot = Slot(entities.GetKind()); !slot.List || &slot.List->Entities() != &entities)
        Drop(slot);
}

void TEntityCache::Drop(TSlot& slot)
{
    // Raising the version voids the tickets already given out: with the slot going from 3 to 4, a
    // load with ticket 3 stores nothing. Waiters are woken because the mark is gone too.
    slot = {nullptr, slot.Version + 1, false};
    FUnlocked.notify_all();
}

void TEntityCache::DropChanged()
{
    const TEntityKinds changed = TakeChangedKinds();
    for (size_t index = 0; changed.any() && index < EntityKindCount; ++index) {
        if (changed[index])
            Drop(FSlots[index]);
    }
}

} // namespace korvale
