/*
 * Runs real threads against a test server and checks which of them gets which database connection,
 * who has to wait, and when the things an ended thread left behind are freed. A connection is told
 * apart by its server process id: the same id means the same connection. The tests steer the
 * timing with holds on chosen statements, latches and a manual clock, and bound their polling with
 * ComesTrue. The fixture keeps the shared parts: a cap on the connections, workers that sit on
 * one, and a companion object that is bound to a thread next to its connection.
 */
#include "component/nvdatabase/threads/ConnectionPool.h"

#include "common/Waiting.h"
#include "common/settings/KeyTypeLists.h"
#include "component/nvdatabase/threads/RegistryLock.h"
#include "component/nvdatabase/threads/Worker.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/ManualClock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gmock/gmock.h>

#include <condition_variable>
#include <latch>
#include <random>
#include <set>
#include <thread>

namespace korvale {
namespace {

using namespace std::chrono_literals;
using fixtures::ComesTrue;
using fixtures::TWorker;

/// Whether another thread can take the registry's lock while the calling thread waits. Other threads may hold it
/// for a moment meanwhile, so it tries until it succeeds, or until the calling thread has clearly kept it.
bool OthersCanLock()
{
    bool can = false;
    // The try runs on a thread of its own, since a try by the calling thread would say nothing
    // about the others while it holds the lock itself. The join comes before the result is read,
    // so a plain bool is enough.
    std::thread([&] {
        const QDeadlineTimer deadline(2s);
        // The try comes before the look at the deadline, so there is at least one, and a success
        // ends the loop with the lock held, to be unlocked below.
        while (!(can = RegistrySection().try_lock()) && !deadline.hasExpired())
            std::this_thread::sleep_for(1ms);
        if (can)
            RegistrySection().unlock();
    }).join();
    return can;
}

/// Stands for a thread's cache, or a connection that takes its time to close: it says when it is freed, and
/// whether the other threads could go on meanwhile.
class TCompanion : public QObject, public InvThreadedObject {
public:
    TCompanion(std::atomic<bool>& freed, std::atomic<bool>& freedUnlocked)
        : FFreed(freed)
        , FFreedUnlocked(freedUnlocked)
    {
        // Binds the companion to the thread that creates it, so it has to be created on the thread
        // it is to belong to.
        TCompanion::AttachToThread(TnvThreadInfo::OfCurrentThread());
    }
    ~TCompanion() override
    {
        // The lock is tried before FFreed is set, so whoever sees FFreed as true also finds the
        // answer about the lock. If the freeing thread keeps the lock, this takes about two
        // seconds and leaves false.
        FFreedUnlocked = OthersCanLock();
        FFreed = true;
    }

    TnvThreadInfo ThreadInfo() const override { return FInfo; }
    QObject* ComponentRef() override { return this; }
    void ReleaseFromThread() override { FInfo.ReleaseFromThread(); }
    void AttachToThread(const TnvThreadInfo& info) override
    {
        // The new thread is noted before the companion is registered for removal at the end of a
        // thread.
        FInfo.Copy(info);
        TnvThreadBase::RemoveObjectWhenThreadIsDestroyed(*this);
    }

private:
    std::atomic<bool>& FFreed;
    std::atomic<bool>& FFreedUnlocked;
    TnvThreadInfo FInfo;
};

// Gives the tests a database with a pool, and ends whatever threads a test leaves running.
class PoolThreaded : public fixtures::TBusinessDatabaseTest {
protected:
    // Runs before the members and the base fixture are destroyed, so workers that still use
    // Database or the companion flags end first. Taking the key list away keeps the cap of one
    // test out of the next.
    ~PoolThreaded() override
    {
        TnvThreadBase::TreadsTerminate(AllThreadGroups);
        TnvThreadBase::WaitForThreads();
        InstallKeyTypeList(TIniKeyType::ktMachine, nullptr);
    }

    static void SetCap(int cap)
    {
        InstallKeyTypeList(TIniKeyType::ktMachine,
            std::make_shared<TStringList>(QStringList{u"Changed=F"_s, u"Thread_MaxConnections=%1"_s.arg(cap)}));
    }

    // Gives 0 when no answer comes, so a test can use 0 for "no connection yet".
    int Spid() { return Database.GetIntValue(u"select @@SPID"_s, 0); }
    // Counts the connections of workers only: with two holders and a connected main thread it
    // gives 2.
    int Connections() { return Database.Pool().WorkerConnectionCount(); }

    /// Holds a connection until it is terminated, and shows its server process id as its CustomID.
    std::shared_ptr<TWorker> Holder(int group)
    {
        // The order matters. Asking for the id first ties a connection to the worker, and
        // suspending comes before the id is shown, so whoever sees the id knows that the next
        // check of Terminated will block. That check returns once the worker is terminated, and
        // the id is then asked again to show that the connection stayed the same.
        auto holder = TWorker::Start(group, [this](TnvThreadBase& self) {
            const int spid = Spid();
            self.Suspend();
            self.SetCustomID(spid);
            self.Terminated();
            EXPECT_EQ(Spid(), spid);
        });
        // The holder is handed out only after its id is there, so callers can read CustomID at
        // once.
        EXPECT_TRUE(ComesTrue([&] { return holder->CustomID().isValid(); }));
        return holder;
    }

    /// Leaves a released set of a connection and a companion, and returns the connection's process id.
    int ReleaseSet(int group)
    {
        int spid = 0;
        TWorker::RunToEnd(group, [&] {
            spid = Spid();
            // Nothing here deletes the companion. It is freed with the set that it belongs to,
            // when that goes idle or its group is terminated.
            Companion = new TCompanion(CompanionFreed, CompanionFreedUnlocked);
        });
        return spid;
    }

    // Points to the companion only until CompanionFreed becomes true, and must not be followed
    // after that.
    TCompanion* Companion = nullptr;
    std::atomic<bool> CompanionFreed = false;
    std::atomic<bool> CompanionFreedUnlocked = false;
};

TEST_F(PoolThreaded, AtTheCapAWorkerWaitsWithoutTheLockForAnotherToEnd)
{
    SetCap(2);
    const auto first = Holder(5);
    const auto second = Holder(5);
    // Three different ids under a cap of 2 show that the main thread's connection is not counted
    // against the cap.
    EXPECT_EQ((std::set{Spid(), first->CustomID().toInt(), second->CustomID().toInt()}.size()), 3U);

    std::atomic<bool> asking = false;
    std::atomic<int> spid = 0;
    const auto third = TWorker::Start(5, [&](TnvThreadBase&) {
        // The worker already has the lock when it asks, and says so only then. Its wait has to
        // give up this hold as well, or the count on the main thread below would be stuck.
        const TRegistryLock heldByTheCaller;
        asking = true;
        spid = Spid();
    });
    ASSERT_TRUE(ComesTrue([&] { return asking.load(); }));
    EXPECT_EQ(Connections(), 2); // Takes the lock, so the third is waiting.
    EXPECT_EQ(spid, 0);

    // The third worker can only go on with what the second leaves, hence the same id.
    second->Terminate();
    third->WaitFor();
    EXPECT_EQ(spid, second->CustomID().toInt());
}

TEST_F(PoolThreaded, AtTheCapAWorkerWithoutAConnectionNeedsNoneToLearnItIsNotConnected)
{
    SetCap(1);
    const auto holder = Holder(5);
    std::atomic<bool> done = false;
    // The only connection allowed belongs to the holder, so a call in here that asked for one
    // would wait and leave done at false.
    const auto asker = TWorker::Start(5, [&](TnvThreadBase&) {
        EXPECT_FALSE(Database.Connected());
        EXPECT_FALSE(Database.InTransaction());
        EXPECT_EQ(Database.TransactionCount(), -1);
        EXPECT_FALSE(Database.ExecSQLNoParam(u"select 1"_s));
        Database.StartTransact();
        Database.Disconnect();
        done = true;
    });
    EXPECT_TRUE(ComesTrue([&] { return done.load(); }));
    asker->WaitFor();
    EXPECT_EQ(Connections(), 1);
    Database.Connect();

    // Once the holder has ended, the next thread is connected through what it left.
    holder->Terminate();
    holder->WaitFor();
    TWorker::RunToEnd(5, [&] {
        EXPECT_TRUE(Database.Connected());
        EXPECT_EQ(Spid(), holder->CustomID().toInt());
    });
}

TEST_F(PoolThreaded, TheHostsOwnThreadsGiveTheirConnectionsBackToo)
{
    SetCap(1);
    std::set<int> spids;
    // These are plain threads, not workers of the framework. Under a cap of 1 the second gets a
    // connection only if the first gave its own back, and a single id after three rounds shows
    // that it was handed on. Joining inside the loop also keeps the set to one thread at a time.
    for (int count = 0; count < 3; ++count)
        std::thread([&] { spids.insert(Spid()); }).join();
    EXPECT_EQ(spids.size(), 1U);
    // Rules out that the one id is merely the 0 of a failed query.
    EXPECT_GT(*spids.begin(), 0);
}

TEST_F(PoolThreaded, ATransactionIsItsThreadsAloneAndEndsWithIt)
{
    Server.RunScript(u"create table T (id int)"_s);
    TWorker::RunToEnd(5, [&] {
        Database.Connect();
        Database.StartTransact();
        Database.ExecSQLNoParam(u"insert T values (1)"_s);
        // Runs while the outer worker's transaction is open, and finds a transaction count of 0 on
        // its own connection.
        TWorker::RunToEnd(5, [&] { EXPECT_EQ(Database.GetIntValue(u"select @@TRANCOUNT"_s, -1), 0); });
    });
    // The outer worker ended without a commit. Adding the rows to the transaction count checks
    // both in one query: the sum is 0 only if the row is gone and the reused connection has no
    // transaction open.
    TWorker::RunToEnd(5, [&] { EXPECT_EQ(Database.GetIntValue(u"select count(*) + @@TRANCOUNT from T"_s, -1), 0); });
}

TEST_F(PoolThreaded, WhileAnEndedThreadsTransactionIsRolledBackTheOthersGoOn)
{
    SetCap(2);
    Server.RunScript(u"create table T (id int)"_s);
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "the rollback is dropped" : "the rollback is held");
        // Placed before the worker starts, so that its rollback cannot slip past.
        auto hold = Server.Hold({u"rollback"_s});
        if (dropped)
            Server.Drop({u"rollback"_s});
        std::atomic<int> ended = 0;
        // The function ends with the transaction open, which leaves the rollback to the end of the
        // thread.
        const auto ending = TWorker::Start(5, [&](TnvThreadBase&) {
            ended = Spid();
            Database.StartTransact();
            Database.ExecSQLNoParam(u"insert T values (1)"_s);
        });
        ASSERT_TRUE(hold.WaitUntilReached());

        // Were the others to wait for the rollback, this would let it go, so that the test ends.
        std::atomic<bool> heldThroughout = true;
        std::jthread deadline([&](const std::stop_token& stop) {
            std::mutex lock;
            std::unique_lock held(lock);
            // The wait gives true when a stop is asked for and false after 20 seconds. The mutex
            // guards nothing and is there because the wait needs one.
            if (!std::condition_variable_any().wait_for(held, stop, 20s, [&] { return stop.stop_requested(); })) {
                heldThroughout = false;
                hold.Release();
            }
        });
        int other = 0;
        // One of the two connections is busy with the rollback, so this worker has to get the
        // other at once.
        TWorker::RunToEnd(5, [&] { other = Spid(); });
        const int main = Spid();
        deadline.request_stop();
        // Joined before the result is read, so the helper can no longer touch the hold of this
        // round.
        deadline.join();
        EXPECT_TRUE(heldThroughout);
        EXPECT_NE(other, ended); // Not before its rollback is done.
        EXPECT_GT(main, 0);

        hold.Release();
        // The whole of its end, which may ask for a rollback more than once, comes before the next round's hold.
        ending->WaitFor();
        TWorker::RunToEnd(
            5, [&] { EXPECT_EQ(Database.GetIntValue(u"select count(*) + @@TRANCOUNT from T"_s, -1), 0); });
        // Asked through Server instead of Database, so the result does not hang on the pool's own
        // connections.
        EXPECT_EQ(Server.Query(u"select count(*) from T"_s), QList<QStringList>{{u"0"_s}});
    }
}

TEST_F(PoolThreaded, ADatabaseFreedDuringAnEndedThreadsRollbackWaitsForIt)
{
    Server.RunScript(u"create table T (id int)"_s);
    // A database of its own, so that it can be freed in the middle of the test while the fixture's
    // Database lives on.
    auto database = std::make_unique<TnvDatabase>();
    fixtures::PointAt(*database, Server);
    database->Connect();
    auto hold = Server.Hold({u"rollback"_s});
    const auto ending = TWorker::Start(5, [&](TnvThreadBase&) {
        database->Connect();
        database->StartTransact();
        database->ExecSQLNoParam(u"insert T values (1)"_s);
    });
    ASSERT_TRUE(hold.WaitUntilReached());

    std::atomic<bool> freed = false;
    // Freeing is expected to block until the rollback is through, so it gets its own thread and
    // the main thread stays free to release the hold.
    std::jthread freeing([&] {
        database.reset();
        freed = true;
    });
    // The connection that is rolling back is not freed under it.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(freed);
    hold.Release();
    freeing.join();
    ending->WaitFor();
    EXPECT_EQ(Server.Query(u"select count(*) from T"_s), QList<QStringList>{{u"0"_s}});
}

TEST_F(PoolThreaded, ADatabaseFreedAfterTerminatingWaitsForTheQueriesOfItsThreads)
{
    auto database = std::make_unique<TnvDatabase>();
    fixtures::PointAt(*database, Server);
    auto hold = Server.Hold({u"select 42"_s});
    std::atomic<int> answer = 0;
    // The worker gets the plain pointer, because the main thread resets the unique_ptr while the
    // query is still running.
    const auto worker = TWorker::Start(
        5, [&answer, asked = database.get()](TnvThreadBase&) { answer = asked->GetIntValue(u"select 42"_s, 0); });
    ASSERT_TRUE(hold.WaitUntilReached());

    // The answer comes a second later, unless the database is freed before that.
    std::mutex lock;
    std::condition_variable changed;
    bool freed = false;
    bool freedBeforeTheAnswer = false;
    std::jthread releasing([&] {
        std::unique_lock held(lock);
        // Gives the value of freed: true if the database went within the second, false if the
        // second passed first.
        freedBeforeTheAnswer = changed.wait_for(held, 1s, [&] { return freed; });
        held.unlock();
        hold.Release();
    });
    // Terminating comes first, so the database is freed at a time when its worker is already told
    // to end but still waits for the server.
    TnvThreadBase::TreadsTerminate(AllThreadGroups);
    database.reset();
    {
        const std::scoped_lock guard(lock);
        freed = true;
    }
    changed.notify_all();
    releasing.join();
    worker->WaitFor();
    EXPECT_FALSE(freedBeforeTheAnswer);
    // The 42 shows that the query ran to its end on a live connection and was not cut off with the
    // default 0.
    EXPECT_EQ(answer, 42);
}

TEST_F(PoolThreaded, ASetFollowsItsConnectionWithinItsGroupOnly)
{
    const int spid = ReleaseSet(7);
    // A thread of the same group gets both parts of the set: the connection, and the companion,
    // which is now bound to this thread.
    TWorker::RunToEnd(7, [&] {
        EXPECT_EQ(Spid(), spid);
        EXPECT_EQ(Companion->ThreadInfo().FId, CurrentThreadId());
    });

    // A thread of another group gets the connection alone. The companion stays behind as released,
    // and goes when group 7 is terminated, while the connection lives on with the stranger.
    const auto stranger = Holder(5);
    EXPECT_EQ(stranger->CustomID().toInt(), spid);
    EXPECT_TRUE(Companion->ThreadInfo().CanReUse());
    TnvThreadBase::TreadsTerminate(7);
    EXPECT_TRUE(CompanionFreed);
    EXPECT_EQ(Connections(), 1);
}

TEST_F(PoolThreaded, ASetBringsNoSecondConnectionToAThreadThatHasOne)
{
    const auto holder = Holder(5);
    TWorker::RunToEnd(5, [&] {
        const int own = Spid();
        holder->Terminate();
        holder->WaitFor();
        // The set is left behind while this worker already has a connection, so attaching its
        // companion here must not swap that connection for the one in the set.
        ReleaseSet(5);
        Companion->AttachToThread(TnvThreadInfo::OfCurrentThread());
        EXPECT_EQ(Spid(), own);
    });
}

TEST_F(PoolThreaded, AConnectionIdleForTwoMinutesIsFreedWithItsSetAtTheNextUse)
{
    fixtures::TManualClock clock;
    const auto busy = Holder(5);
    ReleaseSet(5);
    clock.Advance(119s);
    // Setup stands for the next use of the pool. At 119 seconds it leaves the idle connection
    // alone, and at 121, past the two minutes, it frees it. The busy one stays both times.
    Database.Setup();
    EXPECT_EQ(Connections(), 2);

    clock.Advance(2s);
    Database.Setup();
    EXPECT_EQ(Connections(), 1);
    EXPECT_TRUE(CompanionFreed);
    // Polled, as the server notices a closed connection only some time after it was closed.
    EXPECT_TRUE(ComesTrue([&] { return Server.OpenConnections() == 2; }));
}

TEST_F(PoolThreaded, WhatAThreadLeavesIsFreedWithoutHoldingUpTheOthers)
{
    fixtures::TManualClock clock;
    // Three ways for a companion to be freed. The destructor tries the lock from another thread,
    // so the same two flags serve them all.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"idle for two minutes",
            [&] {
                ReleaseSet(7);
                clock.Advance(121s);
                Database.Setup();
            }},
        {"released, of a terminated group",
            [&] {
                ReleaseSet(7);
                TnvThreadBase::TreadsTerminate(7);
            }},
        {"in use, of a terminated group",
            [&] {
                // Keeps the worker inside its function until its group has been terminated, so
                // that the companion is still bound at that moment and is freed by the end of the
                // thread.
                std::latch terminated(1);
                const auto user = TWorker::Start(7, [&](TnvThreadBase&) {
                    new TCompanion(CompanionFreed, CompanionFreedUnlocked);
                    terminated.wait();
                });
                // The worker asks for no connection, so the one bound object is its companion.
                ASSERT_TRUE(ComesTrue([&] { return TThreadedObjects::BoundCount() == 1; }));
                TnvThreadBase::TreadsTerminate(7);
                terminated.count_down();
                user->WaitFor();
            }},
    };
    for (const auto& [way, free] : ways) {
        SCOPED_TRACE(way);
        // The flags are shared by the three ways, and a true left from the last one would hide a
        // failure.
        CompanionFreed = CompanionFreedUnlocked = false;
        free();
        EXPECT_TRUE(CompanionFreed);
        EXPECT_TRUE(CompanionFreedUnlocked);
    }
}

TEST_F(PoolThreaded, WithAnEventLoopTheTimerFreesAnIdleConnectionOfAnUnusedPool)
{
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    fixtures::TManualClock clock;
    TnvMSConnectionPool pool(Database, 1ms);
    TWorker::RunToEnd(5, [&] { pool.AcquireConnection(); });
    clock.Advance(121s);
    // The connection is past its time but still there, so counting alone does not free it.
    EXPECT_EQ(pool.WorkerConnectionCount(), 1);
    EXPECT_TRUE(ComesTrue([&] {
        // Timers fire only while events are processed, so the idle connection goes in one of these
        // rounds.
        QCoreApplication::processEvents();
        return pool.WorkerConnectionCount() == 0;
    }));
}

TEST_F(PoolThreaded, TerminatingFreesAConnectionInUseOnlyWhenItsThreadEnds)
{
    auto hold = Server.Hold({u"select 42"_s});
    int answer = 0;
    // The returned pointer is dropped, so the test does not keep the worker alive. The plain int
    // is read only after WaitForThreads.
    TWorker::Start(5, [&](TnvThreadBase&) { answer = Database.GetIntValue(u"select 42"_s, 0); });
    ASSERT_TRUE(hold.WaitUntilReached());
    ReleaseSet(7);

    TnvThreadBase::TreadsTerminate(AllThreadGroups);
    // The counts cannot be negative, so a sum of 0 means that each is 0, although the worker's
    // query is still held. Its connection is counted until the thread ends.
    EXPECT_EQ(TnvThreadBase::ThreadCount() + TThreadedObjects::BoundCount() + TThreadedObjects::ReleasedSetCount(), 0);
    EXPECT_EQ(Connections(), 1);

    hold.Release();
    TnvThreadBase::WaitForThreads();
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(Connections(), 0);
    EXPECT_EQ(Spid(), Database.ConnectionSPID());
}

TEST_F(PoolThreaded, ClearingAGroupSparesTheOthersAndWaitsForTheBusy)
{
    const auto busy = Holder(5);
    const auto other = Holder(7);
    ReleaseSet(5);
    // There are three connections: those of the two holders and the idle one left in group 5.
    // Clearing frees the idle one, which leaves 2. The busy one of group 5 goes when its thread
    // ends, and the one of group 7 stays in the pool, which leaves 1.
    Database.Pool().Clear(5);
    EXPECT_EQ(Connections(), 2);
    busy->Terminate();
    other->Terminate();
    TnvThreadBase::WaitForThreads();
    EXPECT_EQ(Connections(), 1);
}

TEST_F(PoolThreaded, ADatasetFromAnEndedThreadMovesToItsNewUsersConnection)
{
    std::unique_ptr<TnvDataset> query;
    TWorker::RunToEnd(5, [&] { query = OpenDataset(u"select @@SPID"_s); });
    // The dataset still shows the row read by the worker, with the worker's process id. Only
    // Refresh runs the query again, now on the connection of the main thread.
    EXPECT_NE(query->Fields()[0].AsInteger(), Spid());
    query->Refresh();
    EXPECT_EQ(query->Fields()[0].AsInteger(), Spid());
}

/// A thousand rows, which the server holds after 500 of them.
class PoolThreadedReadAhead : public PoolThreaded {
protected:
    PoolThreadedReadAhead()
    {
        // Makes the ids 1 to 1000 by recursion. The option lifts the server's default limit of 100
        // levels, which would end the insert with an error.
        Server.RunScript(u"create table T (id int);\n"
                         u"with n(i) as (select 1 union all select i + 1 from n where i < 1000)\n"
                         u"insert T select i from n option (maxrecursion 0)"_s);
        Database.SetAllowFetchAllFalse(true);
    }

    // Opens the query with 30 rows at a time, so that Open comes back long before the hold after
    // 500 rows.
    std::unique_ptr<TnvDataset> HalfRead()
    {
        auto query = NewDataset(Select);
        query->SetFetchAll(false);
        query->SetFetchRows(30);
        query->Open();
        return query;
    }

    /// Whether the worker's connection comes to be finished by its ending thread.
    bool WhenFinishing(std::atomic<TnvMSConnection*>& connection)
    {
        return ComesTrue([&] {
            // Taken anew for each look, so the ending thread can have the lock in between. The
            // pointer is checked first, as the worker may not have set it yet.
            const TRegistryLock lock;
            return connection && connection.load()->IsFinishing();
        });
    }

    /// Runs the call while the hold lasts, and releases it only once the call waits for the finishing; one that
    /// does not wait returns before the release.
    void WhileHeld(testdb::THold& hold, const std::function<void()>& call)
    {
        std::atomic<bool> released = false;
        std::jthread releasing([&] {
            EXPECT_TRUE(ComesTrue([] { return TThreadedObjects::AwaitingCount() > 0; })) << "the call did not wait";
            // Set before the release, so a call that was let go by the release finds it true. If
            // nobody ever waits, the hold is still released and the test ends with a failure.
            released = true;
            hold.Release();
        });
        call();
        EXPECT_TRUE(released);
    }

    static void HasAll(TnvDataset& query)
    {
        // The ids are in order, so 1000 records with 1000 as the last id show that no row was lost
        // or read twice where the reading changed hands.
        query.Last();
        EXPECT_EQ(query.RecordCount(), 1000);
        EXPECT_EQ(query.Fields()[0].AsInteger(), 1000);
    }

    // Also serves as the text that the server holds on, so the query and the hold must share it.
    const QString Select = u"select id from T order by id"_s;
};

TEST_F(PoolThreadedReadAhead, ADatasetThatItsEndedThreadIsStillReadingWaitsForItsEnd)
{
    // In the first round the server only pauses after 500 rows, in the second it drops the
    // connection there, and in the third the pool is told to free the connection while it is being
    // finished.
    enum class TRound { Held, Dropped, Freed };
    using TCall = std::function<void(std::unique_ptr<TnvDataset>&, TRound)>;
    const std::vector<std::pair<const char*, TCall>> calls{
        // On the caller's connection.
        {"Refresh",
            [&](auto& query, TRound) {
                query->Refresh();
                HasAll(*query);
            }},
        // What the ending thread has read, which a freed connection leaves to the dataset.
        {"Last",
            [&](auto& query, TRound round) {
                // Only a dropped connection loses the remaining rows, and then Last has to report
                // the failure instead of showing a shortened result.
                if (round != TRound::Dropped)
                    return HasAll(*query);
                try {
                    query->Last();
                    ADD_FAILURE() << "no error";
                } catch (const EMSError& error) {
                    EXPECT_TRUE(error.IsConnectionFailure()) << error.what();
                }
            }},
        {"Close",
            [](auto& query, TRound) {
                query->Close();
                EXPECT_FALSE(query->Active());
            }},
        {"delete", [](auto& query, TRound) { query.reset(); }},
    };
    for (const TRound round : {TRound::Held, TRound::Dropped, TRound::Freed}) {
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(testing::Message() << name << ", round " << static_cast<int>(round));
            auto hold = Server.HoldAfterRows({Select}, 500);
            if (round == TRound::Dropped)
                Server.DropAfterRows({Select}, 500);
            std::unique_ptr<TnvDataset> query;
            std::atomic<TnvMSConnection*> connection = nullptr;
            const auto worker = TWorker::Start(5, [&](TnvThreadBase&) {
                query = HalfRead();
                connection = Database.Pool().FindConnection();
            });
            // The worker sets the connection after the query, so once this is true the main thread
            // can use the dataset.
            ASSERT_TRUE(WhenFinishing(connection));
            // Shows that the worker stopped short of the hold, so there is still something to wait
            // for.
            ASSERT_LT(query->RecordCount(), 500);
            // Its ending thread frees it once it is finished.
            if (round == TRound::Freed)
                Database.Pool().Clear(5);

            WhileHeld(hold, [&, &call = call] { call(query, round); });
            worker->WaitFor();
            if (round == TRound::Freed)
                EXPECT_EQ(Connections(), 0);
        }
    }
}

TEST_F(PoolThreadedReadAhead, AStatementLeftOnAnEndedThreadsConnectionWaitsForItsEnd)
{
    // Prepare moves the dataset to the calling thread's connection; its open statement stays where it was.
    auto hold = Server.HoldAfterRows({Select}, 500);
    std::unique_ptr<TnvDataset> query;
    std::atomic<TnvMSConnection*> connection = nullptr;
    // The two latches fix the order: the worker opens the query, the main thread moves it, and
    // only then does the worker's thread end.
    std::latch opened(1);
    std::latch moved(1);
    const auto worker = TWorker::Start(5, [&](TnvThreadBase&) {
        query = HalfRead();
        connection = Database.Pool().FindConnection();
        opened.count_down();
        moved.wait();
    });
    opened.wait();
    query->Prepare();
    ASSERT_NE(query->Connection(), connection.load());
    moved.count_down();
    ASSERT_TRUE(WhenFinishing(connection));

    WhileHeld(hold, [&] { HasAll(*query); });
    worker->WaitFor();
}

TEST_F(PoolThreadedReadAhead, WhileNoThreadEndsADatasetNeedsNotTheRegistrysLock)
{
    auto query = HalfRead();
    std::latch locked(1);
    std::atomic<bool> done = false;
    std::atomic<bool> doneWhileLocked = false;
    std::jthread holder([&] {
        const TRegistryLock lock;
        locked.count_down();
        // Keeps the lock until the work below is done or ComesTrue gives up. A dataset that needed
        // the lock would be stuck until then, so the test would fail instead of hanging.
        doneWhileLocked = ComesTrue([&] { return done.load(); });
    });
    locked.wait();
    // Page by page, then closing and freeing.
    query->Last();
    EXPECT_EQ(query->RecordCount(), 1000);
    query->Close();
    query.reset();
    done = true;
    holder.join();
    EXPECT_TRUE(doneWhileLocked);
}

TEST_F(PoolThreaded, SixtyFourWorkersShareTenConnections)
{
    constexpr int workers = 64;
    constexpr int cap = 10;
    std::mutex lock;
    // The connections now in the hands of a worker. An insert that finds its connection already
    // there means that two threads share it.
    std::set<const TMSConnection*> inUse;
    std::atomic<int> answers = 0;
    std::atomic<int> drops = 0;

    const auto ask = [&](int number) {
        const auto query = NewDataset(u"select :number"_s);
        query->SetParam(u"number"_s, number);
        query->Open();
        // Each worker asks for its own number and later for its negative, so an answer meant for
        // another worker is not counted.
        answers += query->Fields()[0].AsInteger() == number;
    };
    const auto work = [&](int number, bool dropped, std::chrono::milliseconds pause) {
        const TMSConnection* connection = Database.Connection();
        {
            const std::scoped_lock guard(lock);
            EXPECT_TRUE(inUse.insert(connection).second);
        }
        EXPECT_LE(Connections(), cap);
        ask(number);
        std::this_thread::sleep_for(pause);
        // Workers other than each fourth skip the query. The 0 is the default given when the
        // connection is dropped, and the next question has to work again on the same connection
        // object.
        drops += dropped && Database.GetIntValue(u"select 1 as dropped"_s, 0) == 0;
        ask(-number);
        EXPECT_EQ(Database.Connection(), connection);
        // Taken out before the thread ends, and so before the pool can give the connection to the
        // next worker.
        const std::scoped_lock guard(lock);
        inUse.erase(connection);
    };

    Server.Drop({u"dropped"_s, 0, testdb::TMatch::Always});
    // A fixed seed, so the pauses are the same in each run. It is used on the main thread only,
    // which is why the pause is passed to the worker as a value.
    std::mt19937 random(64);
    std::atomic<int> started = 0;
    auto hold = Server.Hold({u"select @P1"_s, 0, cap});
    for (int number = 0; number < workers; ++number) {
        const std::chrono::milliseconds pause(random() % 20);
        TWorker::Start(2 + number % 3, [&, number, pause](TnvThreadBase&) {
            ++started;
            work(number, number % 4 == 0, pause);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 3));
        if (number == workers / 2) { // The pool is full, and more are waiting.
            EXPECT_TRUE(hold.WaitUntilReached(cap));
            hold.Release();
        }
        // Holds for 40, 48 and 56, which terminates the groups 3, 2 and 4 in turn while their
        // workers are busy or waiting.
        if (number > workers / 2 && number % 8 == 0) {
            // Waits until the functions of all workers up to this one have begun, as the totals
            // below count on each of them doing its work.
            EXPECT_TRUE(ComesTrue([&] { return started > number; }));
            TnvThreadBase::TreadsTerminate(2 + number % 3);
        }
    }
    TnvThreadBase::WaitForThreads();

    // Two answers from each of the 64 workers make 128, and each fourth worker sees one drop,
    // which makes 16. Terminating a group must not cost an answer.
    EXPECT_EQ(answers, 2 * workers);
    EXPECT_EQ(drops, workers / 4);
    EXPECT_EQ(TnvThreadBase::ThreadCount() + TThreadedObjects::BoundCount(), 0);
}

} // namespace
} // namespace korvale
