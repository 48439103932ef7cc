/*
 * Runs the database object against a test server: logging in, reading single values, executing
 * statements, handling transactions and reporting to hooks and logs. The fixture supplies Server
 * and a Database pointed at it; a test makes a database of its own when it needs to watch its
 * login or its end. Server.Requests gives the statements that arrived, which is how tests prove
 * that a call cost one round trip or sent nothing. The overlap report comes from another thread,
 * so that test waits for it before looking at the results.
 */
#include "component/nvdatabase/BusyCursor.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/InstanceList.h"
#include "component/nvdatabase/Recorders.h"
#include "component/nvdatabase/StoredProc.h"
#include "component/nvdatabase/hooks/SaveTransLogThread.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/ManualClock.h"
#include "platform/Thread.h"

#include <gmock/gmock.h>

#include <thread>

namespace korvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test the table T and a way to redefine the function from which the login reads the
// user id.
class DatabaseObject : public fixtures::TBusinessDatabaseTest {
protected:
    DatabaseObject() { Server.RunScript(u"create table T (id int primary key, name varchar(20))"_s); }

    void DefineUserId(const QString& expression)
    {
        // Dropping first lets one test define the function several times; the create runs as a
        // script of its own because T-SQL wants CREATE FUNCTION first in its batch. An empty
        // expression leaves the function absent.
        Server.RunScript(u"if object_id('dbo.fSV_UserGetCurrentUserID') is not null "
                         "drop function dbo.fSV_UserGetCurrentUserID"_s);
        if (!expression.isEmpty()) {
            Server.RunScript(
                u"create function dbo.fSV_UserGetCurrentUserID() returns int as begin return %1 end"_s.arg(expression));
        }
    }
};

using TransactionLogThreaded = DatabaseObject;

TEST_F(DatabaseObject, LogsInUnderTheProgramsNameAndForgetsThePassword)
{
    EXPECT_EQ(Server.Logins().back().Application, u" norvane nvdatabase_tests"_s);
    EXPECT_EQ(Database.Password(), QString());
    EXPECT_EQ(Database.IntConnectionMS().IsolationLevel(), TIsolationLevel::ilReadUnCommitted);
    EXPECT_GT(Database.ConnectionSPID(), 0);
    EXPECT_EQ(Database.ConnectionSPID(), Database.GetIntValue(u"select @@SPID"_s, -1));
}

TEST_F(DatabaseObject, FindsTheUserIdOrZero)
{
    // The order matters: 0 after 42, and again after 7, shows that an id from an earlier login is
    // not kept when the function fails or is absent.
    for (const auto& [expression, id] : {std::pair(u"42"_s, 42), {u"1 / 0"_s, 0}, {u"7"_s, 7}, {QString(), 0}}) {
        DefineUserId(expression);
        Database.Connect();
        EXPECT_EQ(Database.anUserID(), id) << qPrintable(expression);
    }
}

TEST(DatabaseLogin, AsksMasterForNoUser)
{
    fixtures::TBusinessDatabase master({.Database = u"MASTER"_s});
    master.Database.Connect();
    EXPECT_THAT(master.Server.Requests(u"fSV_UserGetCurrentUserID"_s), IsEmpty());
}

TEST_F(DatabaseObject, ARefusedLoginIsThrownAndACorrectedPasswordIsUsed)
{
    const fixtures::TFakeUserInterface user;
    TnvDatabase database;
    fixtures::PointAt(database, Server);
    database.SetPassword(u"wrong"_s);
    EXPECT_THROW(database.Connect(), EMSError);
    EXPECT_FALSE(database.Connected());
    EXPECT_EQ(user.BusyDepth, 0);

    database.SetPassword(Server.Options().Password);
    database.SetConnected(true);
    EXPECT_TRUE(database.Connected());
    EXPECT_EQ(database.Password(), Server.Options().Password);
}

TEST_F(DatabaseObject, RefusesToConnectFromADisconnectUntilAConnect)
{
    Database.Disconnect(u"upgrade"_s);
    EXPECT_EQ(Database.DisconnectMessage(), u"upgrade"_s);
    EXPECT_THROW(OpenDataset(u"select 1"_s), EAbort);
    EXPECT_FALSE(Database.ExecSQLNoParam(u"insert T (id) values (1)"_s));
    EXPECT_FALSE(Database.ObjectExists(u"T"_s));
    // StartTransact gives up without raising, unlike opening a dataset, and the empty request list
    // shows that none of these calls reached the server.
    Database.StartTransact();
    EXPECT_THAT(Server.Requests(), IsEmpty());

    Database.Connect();
    EXPECT_EQ(Database.DisconnectMessage(), QString());
    EXPECT_TRUE(OpenDataset(u"select 1"_s)->Active());
}

TEST_F(DatabaseObject, WorksAgainWhenTheServerIsBack)
{
    Server.Stop();
    EXPECT_THROW(OpenDataset(u"select 1"_s), EMSError);
    // The second failure shows that a failed attempt leaves the object still able to try, and the
    // read after the restart reconnects without an explicit Connect.
    EXPECT_THROW(OpenDataset(u"select 1"_s), EMSError);
    Server.Start();
    EXPECT_EQ(Database.GetIntValue(u"select 1"_s, 0), 1);
}

TEST_F(DatabaseObject, ConnectServesTheDataSourcesThatAreItsOwnOrAnyones)
{
    // Registers itself for its lifetime and takes over the dataset it is handed. A null Database
    // means that it accepts one from whichever database connects.
    struct TSource : IAutoSetupDataSource {
        explicit TSource(TnvDatabase* database)
            : Wanted(database)
        {
            TInstanceList<IAutoSetupDataSource>::Add(*this);
        }
        ~TSource() override { TInstanceList<IAutoSetupDataSource>::Remove(*this); }
        TnvDatabase* Database() const override { return Wanted; }
        void BindTo(std::unique_ptr<TnvDataset> dataset) override { Dataset = std::move(dataset); }

        TnvDatabase* Wanted;
        std::unique_ptr<TnvDataset> Dataset;
    };
    TnvDatabase other;
    TSource anyones(nullptr);
    TSource others(&other);
    Database.Connect();
    ASSERT_NE(anyones.Dataset, nullptr);
    EXPECT_EQ(anyones.Dataset->Database(), &Database);
    EXPECT_EQ(others.Dataset, nullptr);
}

TEST_F(DatabaseObject, ReadsOneValueInOneRoundTrip)
{
    EXPECT_EQ(Database.GetIntValue(u"select 5, 6"_s, -1), 5);
    EXPECT_EQ(Server.Requests().size(), 1U);
    // A null in the row counts as a value found and reads as 0; the default of -1 is for no row.
    EXPECT_EQ(Database.GetIntValue(u"select cast(null as int)"_s, -1), 0);
    EXPECT_TRUE(Database.GetBoolValue(u"select cast(1 as bit)"_s, false));
    EXPECT_EQ(Database.GetDoubleValue(u"select 1.5"_s, 0), 1.5);
    EXPECT_EQ(Database.GetDateTimeValue(u"select cast('20150815' as datetime)"_s, {}), EncodeDate(2015, 8, 15));
    EXPECT_EQ(GetDefaultDBStringValue(u"select cast(N'čšž  ' as varchar(9))"_s, {}), u"čšž"_s);

    Server.RunScript(u"insert T values (1, 'a'), (2, null), (3, 'c')"_s);
    // A null name becomes an empty line and keeps its place between a and c.
    EXPECT_EQ(Database.GetStringValues(u"select name from T order by id"_s, {}), u"a\r\n\r\nc"_s);
}

TEST_F(DatabaseObject, NoRowAndAFailedQueryGiveTheDefault)
{
    for (const QString& sql : {u"select id from T"_s, u"select id from Missing"_s}) {
        int value = 9;
        EXPECT_FALSE(Database.FindIntValue(sql, value));
        EXPECT_EQ(value, 9);
        EXPECT_EQ(GetDefaultDBIntValue(sql, -1), -1);
        EXPECT_EQ(Database.GetStringValues(sql, u"none"_s), u"none"_s);
    }
}

TEST_F(DatabaseObject, TellsWhichObjectsExist)
{
    Database.ExecScript(u"create table #Work (id int) create table [Ω] (id int)"_s);
    // Pasted into a statement as it stands, the last name would close the quote and give an answer
    // of its own; it must be looked up as plain text and not be found.
    const std::pair<QString, bool> cases[]{{u"dbo.T"_s, true}, {u"#Work"_s, true}, {u"#None"_s, false}, {u"Ω"_s, true},
        {u"T') is null select 1 else select 1 --"_s, false}};
    for (const auto& [name, exists] : cases) {
        EXPECT_EQ(Database.ObjectExists(name), exists) << qPrintable(name);
        EXPECT_EQ(Database.ObjectExistsAndValid(name), exists) << qPrintable(name);
    }
    EXPECT_EQ(Server.Requests(u"'tempdb..#Work'"_s).size(), 2U);
}

TEST_F(DatabaseObject, ExecSQLBindsInOrderTimesAndThrows)
{
    const fixtures::THookRecorder hooks(Database);
    const QString sql = u"insert T values (:id, :name)"_s;
    EXPECT_FALSE(Database.ExecSQL(u"  "_s, {}));
    EXPECT_TRUE(Database.ExecSQL(sql, {1, u"it's"_s}));
    EXPECT_THAT(hooks.Timings, ElementsAre(u"Before ExecSQL|"_s + sql, u"After ExecSQL|0"_s));
    EXPECT_THROW(Database.ExecSQL(sql, {1, u"again"_s}), EMSError);
    EXPECT_EQ(Stored(u"select * from T"_s), u"1,it's"_s);
}

TEST_F(DatabaseObject, TimingEntriesShareAGroupAndCountSixteenBits)
{
    fixtures::TManualClock clock;
    // The clock stands still unless moved, so this is the tick count at which the open starts, and
    // it serves as the group number of both entries.
    const auto started = static_cast<int>(TickCount());
    std::vector<std::pair<int, int>> entries;
    Database.LogProcedure = [&](QObject&, const QString&, int group, quint16 ticks, const QString&) {
        entries.emplace_back(group, ticks);
    };
    const auto query = NewDataset(u"select 1"_s);
    // The opening takes 65,561 ms, which does not fit sixteen bits: 65,561 - 65,536 leaves the 25
    // that is expected.
    query->AfterOpen = [&](TDataSet&) { clock.Advance(std::chrono::milliseconds(65'536 + 25)); };
    query->Open();
    EXPECT_THAT(entries, ElementsAre(std::pair(started, 0), std::pair(started, 25)));
}

TEST_F(DatabaseObject, TheDiagnosticLogLearnsWhatFailedAndFollowsTheConnections)
{
    SetLogSqlMonitorFactory({}); // As in a program that links the framework without the library.
    const fixtures::TScopedLog log;
    GetLog()->SetSQLMonitorEnabled(true);
    {
        TnvDatabase database;
        fixtures::PointAt(database, Server);
        database.Connect();
        EXPECT_EQ(database.GetIntValue(u"select 42"_s, 0), 42);
        const auto query = database.CreateDataset();
        query->SetUpdatingTable(u"T"_s);
        query->SetSQL(u"select * from Missing"_s);
        query->Open();
        TnvStoredProc procedure(database);
        procedure.SetStoredProcName(u"pMissing"_s);
        procedure.Execute();
    }
    GetLog()->SetSQLMonitorEnabled(false);

    EXPECT_THAT(log.Rows("select SenderName, SenderProp from Log where ControlName is not 'SQL monitor'"),
        ElementsAre(
            u"TnvDataset|TableName --> T\r\nSQL --> select * from Missing"_s, u"TnvStoredProc|SP name --> pMissing"_s));
    EXPECT_THAT(log.Rows("select Operation from Log where ControlName = 'SQL monitor' and SenderProp = 'select 42'"),
        ElementsAre(u"Execute"_s));
}

TEST_F(DatabaseObject, CommitsRollsBackAndCommitsWhatIsOpenAtItsEnd)
{
    {
        TnvDatabase database;
        fixtures::PointAt(database, Server);
        database.Connect();
        // Every insert opens its own transaction, so what happens to the row depends on the call
        // that follows.
        const auto insert = [&](int id) {
            database.StartTransact();
            database.ExecSQL(u"insert T (id) values (:id)"_s, {id});
        };
        insert(1);
        EXPECT_EQ(database.TransactionCount(), 1);
        database.RollBack();
        insert(2);
        database.Commit();
        EXPECT_FALSE(database.InTransaction());
        EXPECT_THROW(database.Commit(), EDAError);
        // No commit follows; the end of the object does it, and so row 3 is stored with row 2.
        insert(3);
    }
    EXPECT_EQ(Stored(u"select id from T order by id"_s), u"2;3"_s);
}

TEST_F(TransactionLogThreaded, AnOverlappedStartIsReportedFromAnotherThread)
{
    QStringList texts;
    Database.OnSaveTransToLog = [&](QObject&, const QString& text) {
        // Filled on the other thread without a lock, so texts may be read only after WaitForAll.
        // Anything reported on the main thread or inside the transaction would show up as the
        // fixed text.
        texts << (IsMainThread() || Database.InTransaction() ? u"in the caller's transaction"_s : text);
        throw EListError(u"of the handler"_s);
    };
    Database.StartTransact();
    // A statement of its own raises the server's count from 1 to 2, which is the number the report
    // has to show.
    Database.ExecSQLNoParam(u"begin transaction"_s);
    Database.StartTransact();
    // Blank text is not passed on, so the list keeps its single entry.
    TSaveTransLogThread::ExecuteThreaded(u"  "_s);
    TSaveTransLogThread::WaitForAll();

    EXPECT_THAT(texts, ElementsAre(u"Overlapped StartTransaction, TransactionCount = 2"_s));
    EXPECT_TRUE(Database.InTransaction());
    Database.RollBack();
}

TEST(BusyCursorThreaded, ChangesOnceForNestedWorkAndOnlyOnTheMainThread)
{
    const fixtures::TFakeUserInterface user;
    // Off the main thread the cursor is left alone, so this run is missing from TimesBusy, which
    // ends at 1.
    std::thread([] { const TSqlBusyCursor busy; }).join();
    {
        const TSqlBusyCursor outer;
        StartBusyCursor();
        StopBusyCursor();
        EXPECT_EQ(user.BusyDepth, 1);
    }
    EXPECT_EQ(user.BusyDepth, 0);
    EXPECT_EQ(user.TimesBusy, 1);
}

} // namespace
} // namespace korvale
