/*
 * Checks the life of framework threads through their common registry: counting them by group,
 * suspending, resuming and terminating whole groups, and announcing their end. The threads are
 * created suspended, so a test can set them up before any of their code runs.
 */
#include "common/Waiting.h"
#include "component/nvdatabase/threads/Worker.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace korvale {
namespace {

using fixtures::ComesTrue;
using fixtures::TWorker;

std::shared_ptr<TWorker> Suspended(int group, const QString& description, TWorker::TWork work = {})
{
    auto worker = TnvThreadBase::Create<TWorker>(true, group, std::move(work));
    worker->SetThreadDescription(description);
    return worker;
}

TEST(RegistryThreaded, CountsAndReportsTheThreadsWhileTheyExist)
{
    auto threads = std::vector{Suspended(5, u"load"_s), Suspended(7, u"skin data"_s), Suspended(5, u"load"_s)};
    EXPECT_EQ(TnvThreadBase::ThreadCount(AllThreadGroups), 3);
    EXPECT_EQ(TnvThreadBase::ThreadCount(5), 2);
    // Threads with the same description share one entry, and a description with a space is put in
    // quotes.
    EXPECT_EQ(TnvThreadBase::ThreadReport(), u"load=2\r\"skin data=1\""_s);
    threads.clear();
    EXPECT_EQ(TnvThreadBase::ThreadCount(), 0);

    EXPECT_EQ(TnvThreadBase::RetunThreadGroup(MainThreadId()), 1);
    TWorker::RunToEnd(8, [] { EXPECT_EQ(TnvThreadBase::RetunThreadGroup(CurrentThreadId()), 8); });
}

TEST(RegistryThreaded, AThreadThatNobodyHoldsEndsAndFreesItselfEvenAfterAnError)
{
    bool announced = false;
    auto worker = Suspended(5, {}, [](TnvThreadBase&) { throw EListError(u"failed"_s); });
    worker->OnTerminate = [&](TnvThreadBase& sender) { announced = sender.Finished() && sender.FatalException(); };
    const std::weak_ptr<TWorker> watch = worker;
    // Empties the variable before Resume is called, so that the test holds no reference once the
    // statement is over and the thread has to free itself.
    std::exchange(worker, nullptr)->Resume();
    TnvThreadBase::WaitForThreads(5);
    EXPECT_TRUE(announced);
    EXPECT_TRUE(watch.expired());
}

TEST(ThreadEnd, IsAnnouncedFromTheApplicationsEventLoop)
{
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    TThreadId announcer = 0;
    const auto worker = Suspended(5, {}, [](TnvThreadBase&) {});
    worker->OnTerminate = [&](TnvThreadBase&) { announcer = CurrentThreadId(); };
    worker->Resume();
    worker->WaitFor();
    // With an application object the announcement is queued for the main thread, so the end of the
    // wait alone does not bring it.
    EXPECT_EQ(announcer, 0U);
    QCoreApplication::processEvents();
    EXPECT_EQ(announcer, MainThreadId());
}

TEST(RegistryThreaded, ASuspendedThreadStopsAtItsNextCheckUntilResumedOrTerminated)
{
    std::atomic<int> checks = 0;
    std::atomic<bool> ranWhileSuspended = false;
    const auto worker = Suspended(5, {}, [&](TnvThreadBase& self) {
        for (;;) {
            // The worker suspends its own group, so its next check of Terminated blocks. Each
            // resume lets it through one more round, which makes three checks, and terminating
            // then ends it at the check where it waits.
            TnvThreadBase::TreadsSuspendResume(true, 5);
            ++checks;
            if (self.Terminated())
                return;
            ranWhileSuspended = ranWhileSuspended || self.Suspended();
        }
    });
    const auto otherGroup = Suspended(7, {});
    for (int round = 1; round <= 3; ++round) {
        TnvThreadBase::TreadsSuspendResume(false, 5);
        ASSERT_TRUE(ComesTrue([&] { return checks >= round; }));
    }
    TnvThreadBase::TreadsTerminate(5);
    worker->WaitFor();

    EXPECT_EQ(checks, 3);
    EXPECT_FALSE(ranWhileSuspended);
    EXPECT_EQ(TnvThreadBase::ThreadCount(), 1);
    EXPECT_FALSE(otherGroup->Terminated());
}

} // namespace
} // namespace korvale
