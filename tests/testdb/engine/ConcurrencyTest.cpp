/*
 * Checks how sessions of the test engine affect one another: what they see, when they wait and how
 * a wait is cancelled. Extra sessions come from Open, while Answer uses the fixture's own session.
 * Counter starts with two rows of zero, and each test rebuilds it.
 */
#include "testdb/engine/Transcript.h"

#include <thread>

namespace korvale::testdb {

class EngineThreaded : public TEngineTest {
protected:
    void SetUp() override { ASSERT_EQ(Answer("create table Counter (n int) insert Counter values (0), (0)"), ""); }
};

TEST_F(EngineThreaded, OthersSeeOnlyWhatIsCommitted)
{
    auto writer = Open();
    RunBatches(*writer, "begin tran update Counter set n = 1 create table Extra (a int)");

    EXPECT_EQ(Answer("select sum(n) from Counter set lock_timeout 0 delete Counter"), "0|!1222");
    // Destroying the session rolls its transaction back, which releases the locks and removes
    // Extra; adding 2 to both zeros then gives 4.
    writer.reset();
    EXPECT_EQ(Answer("update Counter set n += 2 select sum(n), object_id('Extra') from Counter"), "4,NULL");
}

TEST_F(EngineThreaded, AReaderInMidResultBlocksNoWriter)
{
    TTranscript reading;
    // Runs inside RunBatch for each row, so both updates happen while the reader is in mid-result;
    // it must still see the original zeros.
    reading.OnRow = [&] { EXPECT_EQ(Answer("set lock_timeout 0 update Counter set n += 1"), ""); };

    Open()->RunBatch(u"select n from Counter"_s, reading);

    EXPECT_EQ(reading.Text(), u"0|0"_s);
}

TEST_F(EngineThreaded, WritersTakeTurns)
{
    std::vector<std::jthread> workers;
    for (int worker = 0; worker < 64; ++worker)
        workers.emplace_back(
            [&] { RunBatches(*Open(), "begin tran select * from Counter update Counter set n += 1 commit"); });
    // Clearing the vector joins every thread, so all the commits are done before the rows are
    // read. A lost update would leave less than 64.
    workers.clear();

    EXPECT_EQ(Answer("select n from Counter"), "64|64");
}

TEST_F(EngineThreaded, CancellingEndsEveryKindOfWait)
{
    const auto holder = Open();
    // The uncommitted delete holds the locks that make the second statement in the list wait.
    RunBatches(*holder, "begin tran delete Counter");
    for (const QString& endless : {u"waitfor delay '23:00'"_s, u"delete Counter"_s, u"while 1 = 1 continue"_s,
             u"with n(i) as (select 1 union all select i from n) select count(*) from n option (maxrecursion 0)"_s}) {
        TTranscript transcript;
        // Declared after the transcript, so it is joined before the transcript it uses is
        // destroyed.
        std::jthread canceller;
        transcript.OnRow = [&] {
            canceller = std::jthread([&] {
                // The row from select 1 starts this thread; the pause gives the session time to
                // enter the endless statement before the stop is requested.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                transcript.Stop.request_stop();
            });
        };

        FSession->RunBatch(u"select 1; "_s + endless + u"; select 2"_s, transcript);

        EXPECT_EQ(transcript.Text(), u"1"_s) << endless.toStdString();
        // The cancelled session must still be usable, and the holder's delete is still invisible
        // to it.
        EXPECT_EQ(Answer("select count(*) from Counter"), "2");
    }
}

} // namespace korvale::testdb
