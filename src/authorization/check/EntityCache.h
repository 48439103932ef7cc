#pragma once

// The current user and that user's lists, one of each kind. Any thread may call; no list is loaded under the lock.

#include "authorization/check/LoadedList.h"
#include "authorization/storage/KindProcedures.h"

#include <array>
#include <condition_variable>
#include <mutex>

namespace korvale {

class TEntityCache {
public:
    using TList = std::shared_ptr<const TLoadedList>;

    /// The right to store one load. It lapses when the kind's list is dropped, since what was read may be out of date.
    struct TTicket {
        TnvAuthEntity Kind;
        int UserId;
        quint64 Version;
    };

    std::optional<int> UserId() const;
    /// Another user empties the cache; false when it is the present one.
    bool SetUserId(int userId);

    // These need a user.

    /// Loads the list unless it is cached. Waits while the function tree is locked.
    TList GetEntities(TnvAuthEntity kind);
    /// Loads it anew, but at most one list in ten seconds. Null when it has not, or when the connection is lost.
    TList ReloadEntities(TnvAuthEntity kind);
    /// Marks the kind as being loaded in the background, until Unlock or until its list is dropped.
    TTicket Lock(TnvAuthEntity kind);
    void Unlock(const TTicket& ticket);
    TList Load(const TTicket& ticket);

    void WaitForTree() const;
    void Clear();
    /// Drops the list of that kind unless it is `entities` itself.
    void DropOthers(const TEntities& entities);

private:
    struct TSlot {
        TList List;
        quint64 Version = 0;
        bool Locked = false;
    };

    // Under the lock.
    TSlot& Slot(TnvAuthEntity kind) { return FSlots[KindIndex(kind)]; }
    TTicket TicketFor(TnvAuthEntity kind) { return {kind, FUserId.value(), Slot(kind).Version}; }
    bool IsTreeLocked() const { return FSlots[KindIndex(TnvAuthEntity::ateAuthorization)].Locked; }
    void Drop(TSlot& slot);
    void DropChanged();

    mutable std::mutex FLock;
    mutable std::condition_variable FUnlocked;
    std::optional<int> FUserId;
    std::array<TSlot, EntityKindCount> FSlots;
    std::optional<qint64> FLastReload;
};

} // namespace korvale
