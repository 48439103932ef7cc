/*
 * Tests how TVoDataProvider fetches rows in the background from a test server, and what becomes of
 * a fetch that is closed, quit, cut off or outlived by its provider. Open brings up to ReturnRows
 * rows itself; a fetch thread posts later pages, which reach the grid once this thread runs
 * events, in RunEventsUntil or inside a provider call that waits. The tests stop the server at a
 * chosen row with a THold and compare the log of the grid, which Heard() returns and empties.
 */
#include "dataaccess/Support.h"
#include "fixtures/EveryFault.h"
#include "fixtures/FakeUserInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <random>
#include <thread>

namespace korvale {
namespace {

using namespace fixtures;
using namespace std::chrono_literals;
using testdb::TServer;

// Matches the statement that brings the rows. The count statement has no such hint, so holds,
// delays and drops leave it alone.
const testdb::TMatch RowsStatement{u"option(fast"_s};

/// Outlives the provider of the test, whose fetch thread posts to the application's thread until it has ended.
struct TApplication {
    // QCoreApplication keeps a reference to the count, so this member has to come first and live
    // as long as the application.
    int ArgumentCount = 0;
    QCoreApplication Application{ArgumentCount, nullptr};
};

// Bases are built in the order listed and destroyed in reverse, so TApplication has to stay in
// front of TProviderTest.
class FetchThreaded : private TApplication, public TProviderTest {
protected:
    // Added codes run N000001, N000002 and so on, so a search for N leaves out the eight stock
    // items, and the padding makes code order the same as number order.
    TVoDataProviderOpenParams AddedItems(int returnRows) const
    {
        TVoDataProviderOpenParams request = Request(u"N"_s);
        request.ReturnRows = returnRows;
        return request;
    }

    static bool RunEventsUntil(const std::function<bool()>& condition)
    {
        return TServer::WaitUntil([&] {
            // Posted pages are delivered here, on the test's thread, between two looks at the
            // condition.
            QCoreApplication::processEvents();
            return condition();
        });
    }

    /// Hibernates a result of 20 rows on its fifth; the server holds its reopening after 100 rows.
    testdb::THold HibernateAndHoldTheReopening()
    {
        Provider.Open(AddedItems(20));
        Provider.WaitForRows();
        Provider.Hibernate(5);
        // Placed after the first open and the hibernation, so that it catches the statement of the
        // reopening and not an earlier one.
        return Server.HoldAfterRows(RowsStatement, 100);
    }

    /// Lets the hold go from another thread once the condition holds, or at the server's time-out, so that a wait
    /// which runs no events fails the test instead of hanging it.
    static std::jthread ReleaseOnceTrue(testdb::THold& hold, const std::atomic_bool& condition)
    {
        // The thread refers to the caller's hold and flag, so a caller declares the jthread after
        // both: its destructor joins before either is gone.
        return std::jthread([&] {
            (void)TServer::WaitUntil([&] { return condition.load(); });
            hold.Release();
        });
    }
};

TEST_F(FetchThreaded, DeliversPagesOf80InOrderFromTheEventLoop)
{
    AddItems(180);
    Provider.OnProgress = [&](qint64, int current, int total, bool) { Grid.Log << u"%1/%2"_s.arg(current).arg(total); };
    Provider.Open(AddedItems(10));
    // No events have run yet, so this is the work of Open alone: a total of 180 and the first 10
    // rows.
    EXPECT_EQ(Grid.Heard(), u"clear, -1/0, 0/180, start 180, fields, rows 1-10, 10/180"_s);
    ASSERT_TRUE(RunEventsUntil([&] { return !Provider.GetIsFetching(); }));
    EXPECT_EQ(Grid.Heard(), u"rows 11-90, 90/180, rows 91-170, 170/180, rows 171-180, 180/180, end 180, -2/180"_s);
    EXPECT_EQ(Held(), Stored(u"select acCode from tItem where anQId > 100 order by anQId"_s).replace(u';', u','));
    EXPECT_EQ(Pool->Count(), 1);
    EXPECT_EQ(Pool->BusyCount(), 0);
}

TEST_F(FetchThreaded, MakesTheStructureOnlyFromTheFirstOfSeveralBackgroundPages)
{
    AddItems(180);
    Provider.OnProgress = [&](qint64, int current, int total, bool) { Grid.Log << u"%1/%2"_s.arg(current).arg(total); };
    Provider.Open(AddedItems(TVoDataProviderOpenParams::AllRowsInBackground));
    ASSERT_TRUE(RunEventsUntil([&] { return !Provider.GetIsFetching(); }));
    // The second 0/180 is that of the open, which brought no rows of its own.
    EXPECT_EQ(Grid.Heard(),
        u"clear, -1/0, 0/180, 0/180, start 180, fields, rows 1-80, 80/180, rows 81-160, 160/180, "
        u"rows 161-180, 180/180, end 180, -2/180"_s);
    EXPECT_EQ(Held(), Stored(u"select acCode from tItem where anQId > 100 order by anQId"_s).replace(u';', u','));
}

TEST_F(FetchThreaded, RunsTheWholeStatementInTheBackgroundWhenAskedTo)
{
    TVoDataProviderOpenParams request = KeyRequest(u"C02"_s, TVoSearchMode::smDistinctWithAll);
    request.ReturnRows = TVoDataProviderOpenParams::AllRowsInBackground;
    Provider.Open(request);
    // Open returns with the grid emptied and nothing more; the total, the structure and the rows
    // come with the wait.
    EXPECT_EQ(Grid.Heard(), u"clear"_s);
    Provider.WaitForRows();
    EXPECT_EQ(Grid.Heard(), u"start 3, fields, key 1-1, rows 2-3, end 3"_s);
    EXPECT_EQ(Provider.GetDisplayValue(1), u"C02 - (brez)"_s);
}

TEST_F(FetchThreaded, OpensAStatementThatCannotBeCounted)
{
    TVoDataProviderOpenParams request = Request();
    request.ReturnRows = 3;
    // This statement gets no count, so the total starts as the 3 rows at hand, marked with a
    // question mark, and the end gives the true 5.
    request.DataSourceInfo.SQL = u"with cheap as (select * from tItem where anPrice < 6) select * from cheap"_s;
    Found(request);
    EXPECT_EQ(Grid.Heard(), u"clear, start 3?, fields, rows 1-3, rows 4-5, end 5"_s);
}

TEST_F(FetchThreaded, ATotalThatCountingTheTableWouldGetWrongIsNotPromised)
{
    // The number is how many rows the statement gives. The eight items have five first letters (A,
    // B, C, O, X), so counting the table would promise 8 where DISTINCT or GROUP BY leaves 5 and
    // TOP leaves 3. In the last statement DISTINCT and TOP sit in a subquery, where a count of the
    // outer rows stays right.
    const std::pair<QString, int> statements[]{
        {u"select distinct left(acCode, 1) as acCode, '' as acName from tItem"_s, 5},
        {u"select top 3 acCode, acName from tItem"_s, 3},
        {u"select left(acCode, 1) as acCode, max(acName) as acName from tItem group by left(acCode, 1)"_s, 5},
        {u"select acCode, acName from tItem where anQId in (select distinct top 2 anQId from tItem)"_s, 2},
    };
    for (const auto& [sql, rows] : statements) {
        TVoDataProviderOpenParams request = Request();
        request.ReturnRows = 1;
        request.DataSourceInfo.SQL = sql;
        Found(request);
        const QString counted = rows == 2 ? u"start 2, fields, rows 1-1, rows 2-2, end 2"_s
                                          : u"start 1?, fields, rows 1-1, rows 2-%1, end %1"_s.arg(rows);
        EXPECT_EQ(Grid.Heard(), u"clear, "_s + counted) << qPrintable(sql);
    }
}

TEST_F(FetchThreaded, StopsAtTheRowLimitOnlyWhereItCanSaySo)
{
    AddItems(400);
    TVoDataProviderOpenParams request = AddedItems(10);
    // Without a LookupHandle there is nobody to tell of the stop, so the limit of 100 does not
    // apply and all 400 rows come.
    request.SetMaxRecordFetch(100);
    Found(request);
    EXPECT_EQ(Provider.GetRecordCount(), 400);

    Grid.Heard();
    // The limit takes effect between pages: 10 and 90 rows are below 100 but 170 are not, so the
    // fetch stops at 170 and not at exactly 100.
    request.LookupHandle = [&](int shown, int all) { Grid.Log << u"stopped %1/%2"_s.arg(shown).arg(all); };
    Found(request);
    EXPECT_EQ(Grid.Heard(),
        u"stopped 0/0, clear, start 400, fields, rows 1-10, rows 11-90, rows 91-170, stopped 170/400, end 170"_s);
    EXPECT_EQ(Found(Request(u"A0"_s)), u"A01,A02"_s);
    EXPECT_EQ(Server.Logins().size(), 1U);
}

TEST_F(FetchThreaded, ClosingCancelsAStatementThatIsStillRunning)
{
    AddItems(3000);
    Provider.OnError = [](auto&&...) { ADD_FAILURE() << "a cancel is no error"; };
    for (const bool beforeFirstRow : {true, false}) {
        const testdb::THold hold =
            beforeFirstRow ? Server.Hold(RowsStatement) : Server.HoldAfterRows(RowsStatement, 1000);
        // A statement held before its first row would keep Open waiting for its 10 rows, so that
        // case opens in the background.
        Provider.Open(AddedItems(beforeFirstRow ? TVoDataProviderOpenParams::AllRowsInBackground : 10));
        Provider.WaitForRows(beforeFirstRow ? 0 : 500);
        ASSERT_TRUE(hold.WaitUntilReached());
        Grid.Heard();
        Provider.Close();
        // The hold is still in place, so the connection comes free through the cancel and not
        // because the rows ran out.
        ASSERT_TRUE(RunEventsUntil([&] { return Pool->BusyCount() == 0; }));
        EXPECT_EQ(Grid.Heard(), u"clear, end 0"_s);
        EXPECT_FALSE(Provider.GetIsFetching());
        EXPECT_EQ(Pool->Count(), 1);
    }
}

TEST_F(FetchThreaded, AHibernatedResultWakesOnAFarRecordWhileTheEventsGoOn)
{
    AddItems(300);
    testdb::THold hold = HibernateAndHoldTheReopening();
    // A wait that runs no events gets the rows in the end, and then no timer has fired during it.
    std::atomic_bool hasFired = false;
    const std::jthread releaser = ReleaseOnceTrue(hold, hasFired);
    int rowsWhenFired = 0;
    // Fires when SetRecNo runs events. Blocking until the server reaches the hold fixes the
    // moment: the server has got to row 100, so record 200 cannot have come and SetRecNo is still
    // waiting. The flag then lets the server go on.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(hold.WaitUntilReached());
        rowsWhenFired = Provider.DataSet().RecordCount();
        hasFired = true;
    });
    Provider.SetRecNo(200);
    EXPECT_TRUE(hasFired);
    EXPECT_LT(rowsWhenFired, 200);
    EXPECT_EQ(Provider.GetRecNo(), 200);
    EXPECT_EQ(Provider.GetResultValue(), QVariant(u"N000200"_s));
}

TEST_F(FetchThreaded, AQuitEndsAWaitForRowsAndTheOperationThatWaitsWithoutAMove)
{
    AddItems(300);
    // Both need record 200 of the reopened result, beyond the 100 rows that the hold lets through.
    const std::pair<const char*, std::function<void()>> waits[] = {
        {"WaitForRows",
            [&] {
                Provider.Refresh();
                Provider.WaitForRows(200);
            }},
        {"SetRecNo", [&] { Provider.SetRecNo(200); }},
    };
    for (const auto& [name, wait] : waits) {
        SCOPED_TRACE(name);
        testdb::THold hold = HibernateAndHoldTheReopening();
        std::atomic_bool isOver = false;
        const std::jthread releaser = ReleaseOnceTrue(hold, isOver);
        QTimer::singleShot(0, [] { QCoreApplication::exit(); });
        EXPECT_THROW(wait(), EAbort);
        // Set after the wait has thrown, so the release cannot have ended the wait by bringing the
        // rows.
        isOver = true;
        EXPECT_LT(Provider.GetRecordCount(), 200);
        // Where the reopened result stands, not on the last row that came.
        EXPECT_EQ(Provider.GetRecNo(), 1);
        EXPECT_EQ(Provider.GetResultValue(), QVariant(u"N000001"_s));
        // The quit is still there for the application's loop, which forgets it only as it starts.
        QEventLoop loop;
        // Ends the loop with 1 if the quit was lost; a pending quit makes exec return -1 at once.
        QTimer::singleShot(0, &loop, [&loop] { loop.exit(1); });
        EXPECT_EQ(loop.exec(), -1);
        // Starting the application's loop clears the pending quit, and this exit ends that loop
        // again. Without the pair, the leftover quit would disturb the wait of the next round.
        QTimer::singleShot(0, [] { QCoreApplication::exit(); });
        QCoreApplication::exec();
    }
}

TEST_F(FetchThreaded, AProviderDestroyedWhileAnOperationWaitsEndsTheOperationInSilence)
{
    AddItems(300);
    enum class TDestroyed { DuringTheWait, AtTheReopen };
    const std::tuple<const char*, int, TDestroyed, std::function<void(TVoDataProvider&)>> cases[] = {
        {"SetRecNo", 20, TDestroyed::DuringTheWait, [](TVoDataProvider& doomed) { doomed.SetRecNo(200); }},
        {"Locate", TVoDataProviderOpenParams::AllRowsInBackground, TDestroyed::DuringTheWait,
            [](TVoDataProvider& doomed) { doomed.Locate({u"acCode"_s}, {u"N000005"_s}); }},
        {"SetRecNo", 20, TDestroyed::AtTheReopen, [](TVoDataProvider& doomed) { doomed.SetRecNo(200); }},
    };
    for (const auto& [name, returnRows, destroyed, operation] : cases) {
        SCOPED_TRACE(::testing::Message() << name << (destroyed == TDestroyed::AtTheReopen ? " at the reopen" : ""));
        // Declared before the provider, so that the grid is still there when the provider goes.
        TRecordingGrid grid;
        auto provider = std::make_unique<TVoDataProvider>();
        provider->AttachToGrid(&grid);
        provider->Open(AddedItems(returnRows));
        provider->WaitForRows();
        provider->Hibernate(5);
        // SetRecNo(200) gets 100 rows and has to wait for more. Locate would find its record among
        // the first rows, so it is held before any row comes.
        testdb::THold hold = returnRows == 20 ? Server.HoldAfterRows(RowsStatement, 100) : Server.Hold(RowsStatement);
        // Set once the provider hibernates, so that the first notification of the reopening
        // destroys it from within the operation's own call. The timer instead fires while the
        // operation runs events.
        if (destroyed == TDestroyed::AtTheReopen)
            grid.OnHeard = [&] { provider.reset(); };
        else
            QTimer::singleShot(0, [&] { provider.reset(); });
        // The pointer becomes null during the call, so the operation goes through a reference
        // taken beforehand.
        TVoDataProvider& doomed = *provider;
        EXPECT_THROW(operation(doomed), EAbort);
        EXPECT_EQ(provider, nullptr);
        grid.OnHeard = nullptr;
    }
}

TEST_F(FetchThreaded, ALostConnectionIsReportedOnce)
{
    AddItems(3000);
    int reports = 0;
    Provider.OnError = [&](TVoConnection* connection, qint64, const EVoDataProviderError& error, bool& carryOn) {
        EXPECT_TRUE(connection->Busy());
        EXPECT_THROW(std::rethrow_exception(error.OriginalError()), EMSError);
        // Lets the first loss pass, so that Found returns the rows that came; the two later losses
        // are not carried on.
        carryOn = ++reports == 1;
    };
    // The last number in the match is how often it applies: the next three row statements lose
    // their connection after 1000 rows, and the fourth, at the end of the test, runs through.
    Server.DropAfterRows({RowsStatement.Text, 0, 3}, 1000);
    EXPECT_TRUE(Found(AddedItems(10)).startsWith(u"N000001,"));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Pool->Count(), 0);

    EXPECT_THROW(Found(AddedItems(10)), EVoDataProviderError);

    // At the third loss the rows come by way of events, with no waiting caller to throw to, so the
    // user gets a message instead.
    const TFakeUserInterface user;
    Provider.Open(AddedItems(10));
    ASSERT_TRUE(RunEventsUntil([&] { return !Provider.GetIsFetching(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(user.Messages.size(), 1);
    EXPECT_EQ(Found(Request(u"A0"_s)), u"A01,A02"_s);
}

TEST_F(FetchThreaded, ALookupSurvivesAFaultAtEveryRequestFromTheLoginOn)
{
    // Three ways to share the work: one row of two from Open, everything from Open (25 asked, one
    // found), and everything in the background.
    const struct {
        TVoDataProviderOpenParams Request;
        int ReturnRows;
        QString Codes;
    } lookups[] = {
        {Request(u"B"_s), 1, u"B01,B02"_s},
        {KeyRequest(u"B02"_s, TVoSearchMode::smDistinctOnly), 25, u"B02"_s},
        {KeyRequest(u"C02"_s, TVoSearchMode::smDistinctWithAll), TVoDataProviderOpenParams::AllRowsInBackground,
            u"C02,O01,X01"_s},
    };
    const auto startAnew = [this] {
        Provider.Close();
        // Waiting first leaves no connection busy, so that after Clear the next run has to log in
        // again and a fault can strike the login too.
        EXPECT_TRUE(RunEventsUntil([this] { return Pool->BusyCount() == 0; }));
        Pool->Clear();
    };
    for (const auto& lookup : lookups) {
        SCOPED_TRACE(lookup.Codes.toStdString());
        TVoDataProviderOpenParams request = lookup.Request;
        request.ReturnRows = lookup.ReturnRows;
        ExpectToSurviveEveryFault(Server, {startAnew, [&] { return Found(request); }, lookup.Codes});
    }
}

TEST_F(FetchThreaded, APageThatCannotBeAddedEndsTheFetchWithItsError)
{
    AddItems(400);
    Provider.Open(AddedItems(10));
    // Closes the rows under the running fetch, so that the next page has nowhere to go.
    Provider.DataSet().Close();
    EXPECT_THROW(Provider.WaitForRows(), EVoDataProviderError);
    EXPECT_FALSE(Provider.GetIsFetching());
    EXPECT_EQ(Pool->BusyCount(), 0);
}

TEST_F(FetchThreaded, AnyNotificationMayReopenOrDestroyTheProvider)
{
    AddItems(100);
    for (const int returnRows : {10, TVoDataProviderOpenParams::AllRowsInBackground}) {
        for (const bool destroys : {false, true}) {
            // Turns for 100 rows. With 10 from Open: clear, -1, 0, start, fields, rows 1-10, 10,
            // rows 11-90, 90, rows 91-100, 100, end, -2, which makes 13. In the background: clear,
            // -1, 0, 0, start, fields, rows 1-80, 80, rows 81-100, 100, end, -2, which makes 12. A
            // change of page size or notifications has to be followed here.
            const int notifications = returnRows == 10 ? 13 : 12;
            for (int turn = 1; turn <= notifications; ++turn) {
                SCOPED_TRACE(::testing::Message() << returnRows << " rows, destroys " << destroys << ", turn " << turn);
                TRecordingGrid grid;
                int heard = 0;
                auto provider = std::make_unique<TVoDataProvider>();
                grid.OnHeard = [&] {
                    // The count goes on past the turn, so the notifications of the reopening do
                    // not reopen once more.
                    if (++heard != turn)
                        return;
                    // Leaves in the log just what follows the change, so that anything still
                    // coming from the old fetch would show below.
                    grid.Heard();
                    if (destroys)
                        provider.reset();
                    else
                        provider->Open(Request(u"A0"_s));
                };
                provider->AttachToGrid(&grid);
                provider->OnProgress = [&grid](qint64, int current, int, bool) { grid.Note(QString::number(current)); };
                provider->Open(AddedItems(returnRows));
                ASSERT_TRUE(RunEventsUntil([&] { return heard >= turn && Pool->BusyCount() == 0; }));
                EXPECT_EQ(
                    grid.Heard(), destroys ? u"clear"_s : u"clear, -1, 0, start 2, fields, rows 1-2, 2, end 2, -2"_s);
                EXPECT_TRUE(destroys || provider->GetRecordCount() == 2);
            }
        }
    }
}

TEST_F(FetchThreaded, AThousandRapidChangesLeaveNothingBehind)
{
    AddItems(999);
    const auto threadCount = [] { return QDir(u"/proc/self/task"_s).count(); };
    const auto threadsBefore = threadCount();
    Server.Delay({RowsStatement.Text, 0, testdb::TMatch::Always}, 2ms);
    std::mt19937 random(9);
    auto provider = std::make_unique<TVoDataProvider>();
    QString prefix;
    // Looks at rows 1, 21, 41 and so on, close enough to meet each full page of 80. A page left
    // from an earlier search would carry another prefix.
    const auto expectOnlyWantedRows = [&](qint64, int, int, bool) {
        TDataSet& rows = provider->DataSet();
        for (int recNo = 1; recNo <= rows.RecordCount(); recNo += 20)
            ASSERT_TRUE(VarToStr(rows.ValueAt(recNo, rows.FieldByName(u"acCode"_s))).startsWith(prefix));
    };
    for (int round = 0; round < 1000; ++round) {
        provider->OnProgress = expectOnlyWantedRows;
        provider->OnError = [](auto*, qint64, const Exception& error, bool&) { ADD_FAILURE() << error.what(); };
        // Changed before Open, whose progress calls already check against it. Round 1 gives N0001,
        // which fits N000100 to N000199.
        prefix = u"N000%1"_s.arg(round % 10);
        TVoDataProviderOpenParams request = Request(prefix);
        request.ReturnRows = random() % 2 ? 5 : TVoDataProviderOpenParams::AllRowsInBackground;
        provider->Open(request);
        // Six is one more than the 5 rows Open may bring, so this wait depends on the fetch
        // thread.
        if (random() % 2)
            provider->WaitForRows(6);
        // Doing nothing is a change too: it leaves a running fetch for the next Open to end.
        const std::function<void()> changes[]{[] {}, [] { QCoreApplication::processEvents(); },
            [&] { provider->Close(); }, [&] { provider->Hibernate(1); },
            [&] { provider = std::make_unique<TVoDataProvider>(); }};
        changes[random() % std::size(changes)]();
    }
    provider.reset();
    // No events run in this wait, so the connections have to come back without the help of this
    // thread's event loop.
    EXPECT_TRUE(TServer::WaitUntil([&] { return Pool->BusyCount() == 0; }));
    Pool->Clear();
    EXPECT_TRUE(TServer::WaitUntil([&] { return Server.OpenConnections() == 0; }));
    Server.Stop();
    EXPECT_TRUE(TServer::WaitUntil([&] { return threadCount() <= threadsBefore; }));
}

} // namespace
} // namespace korvale
