#pragma once

// The one process-wide lock over the threads, the objects bound to them and every connection pool.

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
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

    /// For the holder. Runs `work` on the calling thread as soon as it holds the section no longer: at its last
    /// unlock, or while it waits. What talks to the server, or frees what does, is done so, to keep others going.
    void RunUnlocked(std::function<void()> work);

private:
    void Wait();
    void RunDeferred();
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
