/*
 * Keeps a list of started threads, so that callers can wait for one or for a group without holding
 * a handle. Start adds a run, Perform does its work on the new thread and marks it ended, and a
 * later start or wait joins and drops it. A thread-local id lets a wait leave out its own thread.
 */
#include "component/nvdatabase/threads/ThreadRunner.h"

#include "component/nvdatabase/threads/RegistryLock.h"
#include "component/nvdatabase/threads/ThreadedObject.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <algorithm>
#include <list>

namespace korvale {

namespace {

using TRunId = TThreadRunner::TRunId;

struct TRun {
    TRunId Id = 0;
    int Group = 0;
    std::thread Thread{};
    bool Ended = false;
};

thread_local TRunId CurrentRun = 0;

// Never destroyed: threads may end while the process does.
std::list<TRun>& Runs()
{
    static auto* const runs = new std::list<TRun>;
    return *runs;
}

void JoinEndedRuns()
{
    std::vector<std::thread> ended;
    {
        const TRegistryLock lock;
        for (TRun& run : Runs()) {
            if (run.Ended)
                ended.push_back(std::move(run.Thread));
        }
        Runs().remove_if([](const TRun& run) { return run.Ended; });
    }
    for (std::thread& thread : ended)
        thread.join();
}

struct TLastJoin {
    ~TLastJoin()
    {
        // Windows ends a process's other threads first, whatever locks they hold.
        if (const std::unique_lock lock(RegistrySection(), std::try_to_lock); lock)
            JoinEndedRuns();
    }
};

void Perform(TRun& run, std::function<void()>& work)
{
    CurrentRun = run.Id;
    work();
    // Cleared before the release, so that what the closure owns is destroyed while the run still
    // counts as going. Ended is set last, so a waiter returns only after the thread's objects are
    // released.
    work = nullptr;

    TThreadedObjects::ReleaseCurrentThread();
    const TRegistryLock lock;
    run.Ended = true;
    RegistrySection().NotifyAll();
}

template <typename Predicate>
void WaitForRuns(Predicate awaited)
{
    {
        const TRegistryLock lock;
        RegistrySection().WaitUntil([&] {
            return std::ranges::none_of(
                Runs(), [&](const TRun& run) { return !run.Ended && run.Id != CurrentRun && awaited(run); });
        });
    }
    JoinEndedRuns();
}

} // namespace

TRunId TThreadRunner::Start(int threadGroup, std::function<void()> work)
{
    static const TLastJoin lastJoin;
    static TRunId lastId = 0;
    JoinEndedRuns();

    // Held until run.Thread is assigned: otherwise the new thread could end and be joined by
    // another caller before its handle is in place.
    const TRegistryLock lock;
    TRun& run = Runs().emplace_back(TRun{++lastId, threadGroup});
    try {
        run.Thread = std::thread([&run, work = std::move(work)]() mutable { Perform(run, work); });
    } catch (const std::system_error& error) {
        // An entry without a thread would never be marked as ended, and waiting for its group
        // would not return.
        Runs().pop_back();
        throw EOSError(u"Cannot start a thread. %1"_s.arg(ExceptionMessage(error)));
    }
    return run.Id;
}

void TThreadRunner::WaitFor(TRunId run)
{
    WaitForRuns([run](const TRun& candidate) { return candidate.Id == run; });
}

void TThreadRunner::WaitForGroup(int threadGroup)
{
    WaitForRuns([threadGroup](const TRun& run) { return IsInThreadGroup(run.Group, threadGroup); });
}

bool TThreadRunner::RunsCurrentThread()
{
    return CurrentRun != 0;
}

bool TThreadRunner::AnyRunning()
{
    const TRegistryLock lock;
    return std::ranges::any_of(Runs(), [](const TRun& run) { return !run.Ended; });
}

} // namespace korvale
