#include "component/nvdatabase/threads/RegistryLock.h"

#include <utility>

namespace korvale {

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
}

void TCriticalSection::Wait()
{
    const int depth = std::exchange(FDepth, 0);
    FOwner = std::thread::id();
    std::unique_lock held(FMutex, std::adopt_lock);
    FChanged.wait_for(held, std::chrono::seconds(1));
    held.release();
    Own(depth);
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
