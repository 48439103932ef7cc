#pragma once

// The lock of the cache's lists: of the caches, of their datasets and of their copies. It may be taken while the
// thread registry's lock is held, never the other way round, and it is not held while the server is asked.

#include <mutex>

namespace korvale {

inline std::recursive_mutex& CacheListLock()
{
    static std::recursive_mutex lock;
    return lock;
}

} // namespace korvale
