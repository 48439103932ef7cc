#pragma once

// The one process-wide lock over the threads, the objects bound to them and every connection pool.

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace korvale {

/// Re-entrant, and usable with the standard lock guards.
class TCriticalSection {
public:
    void lock();
    bool try_lock();
    void unlock();

    /// For the holder. Gives the section up, however often it has entered it, until `condition` holds. That is
    /// tested under the lock, after each NotifyAll and at least once a second.
    template <typename Condition>
    void WaitUntil(Condition condition)
    {
        while (!condition())
            Wait();
    }
    void NotifyAll() { FChanged.notify_all(); }

private:
    void Wait();
    void Own(int depth);

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::atomic<std::thread::id> FOwner{};
    int FDepth = 0;
};

TCriticalSection& RegistrySection();

/// Holds RegistrySection() for a scope.
class TRegistryLock {
public:
    TRegistryLock() { RegistrySection().lock(); }
    ~TRegistryLock() { RegistrySection().unlock(); }
    Q_DISABLE_COPY_MOVE(TRegistryLock)
};

} // namespace korvale
