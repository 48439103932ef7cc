#include "component/nvdatabase/threads/RegistryLock.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace korvale {

namespace {

struct TDeferred {
    const TCriticalSection* Section;
    std::function<void()> Work;
};

// A plain pointer, which a thread's end leaves alone: a farewell at that end may still take the section.
thread_local std::vector<TDeferred>* Deferred = nullptr;

bool HasDeferred(const TCriticalSection* section)
{
    return Deferred && std::ranges::any_of(*Deferred, [&](const TDeferred& item) { return item.Section == section; });
}

} // namespace

void TCriticalSection::lock()
{
    if (FOwner != std::this_thread::get_id())
        FMutex.lock();
    Own(FDepth + 1);
}

bool TCriticalSection::try_lock()
{
    if (FOwner != std::this_thread::get_id() && !FMutex.try_lock())
        return false;
    Own(FDepth + 1);
    return true;
}

void TCriticalSection::unlock()
{
    if (--FDepth > 0)
        return;
    FOwner = std::thread::id();
    FMutex.unlock();
    RunDeferred();
}

void TCriticalSection::RunUnlocked(std::function<void()> work)
{
    if (FOwner != std::this_thread::get_id()) {
        work();
        return;
    }
    if (!Deferred)
        Deferred = new std::vector<TDeferred>;
    Deferred->push_back({this, std::move(work)});
}

void TCriticalSection::Wait()
{
    const int depth = std::exchange(FDepth, 0);
    FOwner = std::thread::id();
    if (HasDeferred(this)) {
        // What it frees may be what the caller waits for; the condition is tested again at once.
        FMutex.unlock();
        RunDeferred();
        FMutex.lock();
    } else {
        std::unique_lock held(FMutex, std::adopt_lock);
        FChanged.wait_for(held, std::chrono::seconds(1));
        held.release();
    }
    Own(depth);
}

void TCriticalSection::RunDeferred()
{
    // The work may take the section again, and defer more, which runs in the same loop.
    while (HasDeferred(this)) {
        std::vector<TDeferred> due;
        std::erase_if(*Deferred, [&](TDeferred& item) {
            if (item.Section != this)
                return false;
            due.push_back(std::move(item));
            return true;
        });
        if (Deferred->empty())
            delete std::exchange(Deferred, nullptr);
        for (TDeferred& item : due)
            item.Work();
    }
}

void TCriticalSection::Own(int depth)
{
    FOwner = std::this_thread::get_id();
    FDepth = depth;
}

// Never destroyed: threads may end while the process does.
TCriticalSection& RegistrySection()
{
    static auto* const section = new TCriticalSection;
    return *section;
}

} // namespace korvale
