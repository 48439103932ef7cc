/*
 * Runs a connection against a test server and breaks it in several ways: wrong password, stopped
 * server, dropped link, timeout and cancellation. Most tests provoke a failure, match the error,
 * then insert a row and read the table back to see what survived. A statement connects by itself
 * when needed, so few tests call Connect. Outside a transaction the next statement may reconnect;
 * inside one it must not, as the earlier work would be lost unnoticed.
 */
#include "ErrorMatchers.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/TestDatabase.h"
#include "sqlserver/LogSqlMonitor.h"
#include "sqlserver/MSSQLMonitor.h"

#include <future>

namespace korvale::fixtures {
namespace {

using testing::ElementsAre;

class ConnectionTest : public TDatabaseTest {
protected:
    // The primary key lets a test provoke a duplicate key error by inserting the same id twice.
    ConnectionTest() { Server.RunScript(u"create table tNote (anId int primary key)"_s); }

    void Insert(int id) { Connection.ExecSQL(u"insert into tNote values (:id)"_s, {id}); }
    // Rows come back joined with semicolons, such as "1;3"; reading them connects again if
    // necessary.
    QString Notes() { return Stored(u"select anId from tNote order by anId"_s); }
};

TEST_F(ConnectionTest, ConnectsOnDemandWithItsSettingsAndTellsOfIt)
{
    QStringList events;
    // Each handler keeps its own copy of the name, since the argument is gone by the time the
    // event comes; the list itself is shared.
    const auto note = [&](const QString& name) { return [&events, name](QObject&) { events << name; }; };
    Connection.BeforeConnect = note(u"connecting"_s);
    Connection.AfterConnect = note(u"connected"_s);
    Connection.BeforeDisconnect = note(u"disconnecting"_s);
    Connection.AfterDisconnect = note(u"disconnected"_s);
    // The leading blank, the semicolon and the č have to reach the server as part of the name and
    // must not switch the database.
    Connection.SetApplicationName(u" host;Database=master č"_s);
    Connection.SetIsolationLevel(TIsolationLevel::ilReadUnCommitted);

    // The first statement opens the connection, so the settings above have to be in place before
    // it.
    const auto query = OpenQuery(u"select 1 as anOne"_s);

    const testdb::TLoginRecord login = Server.Logins().at(0);
    EXPECT_EQ(login.Application, u" host;Database=master č"_s);
    EXPECT_EQ(login.Database, Server.Options().Database);
    EXPECT_EQ(Server.Requests(u"isolation level read uncommitted"_s).size(), 1U);
    EXPECT_THAT(Connection.ServerVersion().toStdString(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    EXPECT_THAT(Connection.GetDatabaseNames(), testing::Contains(Server.Options().Database));

    Connection.Disconnect();
    // Disconnecting closes the open query as well.
    EXPECT_FALSE(query->Active());
    EXPECT_THAT(events, ElementsAre(u"connecting"_s, u"connected"_s, u"disconnecting"_s, u"disconnected"_s));
}

TEST(Login, AwkwardPasswordsArriveAsTheyAre)
{
    // The server accepts the login only if the password arrives character for character; the last
    // one is a null string.
    for (const QString& password :
        {u"a}b"_s, u"a}}b=c"_s, u"{a-b}"_s, u"a;UID=sa"_s, u"a;b}"_s, u" č '\" "_s, QString()}) {
        TTestDatabase database({.Password = password, .LoadSchema = false});
        EXPECT_NO_THROW(database.Connection.Connect()) << password.toStdString();
    }
}

TEST_F(ConnectionTest, AWrongPasswordFailsWithoutBeingShown)
{
    QString shown;
    // Collects the text of each trace event, to show that the failure is reported but the password
    // is not.
    const auto monitor = NewLogSqlMonitor([&](const QObject*, const QString& text, int) { shown += text; });
    monitor->SetActive(true);
    Connection.SetPassword(u"not-this-one"_s);

    EXPECT_THAT([&] { Insert(1); }, FailsWithCode(18456));
    EXPECT_FALSE(Connection.Connected());
    EXPECT_TRUE(shown.contains(u"Login failed"));
    EXPECT_FALSE(shown.contains(u"not-this-one"));

    Connection.SetLoginPrompt(true);
    // The handler runs before the login and puts the right password in place of the wrong one set
    // above.
    Connection.OnLogin = [&](QObject&) { Connection.SetPassword(Server.Options().Password); };
    Insert(1);
    EXPECT_EQ(Notes(), u"1"_s);
}

TEST_F(ConnectionTest, AClosedPortFailsUntilTheServerIsBack)
{
    Server.Stop();
    // The failed attempt must leave no state behind that keeps a later statement from connecting.
    EXPECT_THAT([&] { Insert(1); }, FailsAs(&EMSError::IsConnectionFailure));

    Server.Start();
    Insert(2);
    EXPECT_EQ(Notes(), u"2"_s);
}

TEST_F(ConnectionTest, TheDriverIsASetting)
{
    const TScopedEnvironment driver("KORVALE_ODBC_DRIVER", "No such driver");
    // The error names the driver from the environment, which proves that this name was used.
    EXPECT_THAT([&] { Connection.Connect(); }, FailsWithText("No such driver"));
}

TEST_F(ConnectionTest, ABrokenLinkFailsOneStatementAndTheNextReconnects)
{
    Insert(1);
    Server.DropConnections();

    // The statement is not repeated on a new link: row 2 is missing at the end. The connection
    // still counts as connected, and the next statement opens a new link.
    EXPECT_THAT([&] { Insert(2); }, FailsAs(&EMSError::IsConnectionFailure));
    EXPECT_TRUE(Connection.Connected());
    Insert(3);
    EXPECT_EQ(Notes(), u"1;3"_s);
}

TEST_F(ConnectionTest, TransactionsCommitAndRollBack)
{
    for (const bool mars : {false, true}) {
        // The loop runs twice on the same table, and the rows of the first pass would collide with
        // the same ids.
        Server.RunScript(u"delete from tNote"_s);
        Connection.SetMultipleActiveResultSets(mars);
        Connection.StartTransaction();
        Insert(1);
        EXPECT_THAT([&] { Connection.StartTransaction(); }, FailsWithText("already active"));
        // A duplicate key ends the statement but not the transaction, so row 2 still goes in and
        // is committed.
        EXPECT_THAT([&] { Insert(1); }, FailsWithCode(2627));
        Insert(2);
        Connection.Commit();

        Connection.StartTransaction();
        Insert(3);
        Connection.Rollback();
        EXPECT_THAT([&] { Connection.Commit(); }, FailsWithText("No transaction"));
        Insert(4);

        Connection.StartTransaction();
        Insert(5);
        // Leaving with an open transaction rolls it back, so row 5 is gone when Notes connects
        // again.
        Connection.Disconnect();
        EXPECT_EQ(Notes(), u"1;2;4"_s);
    }
}

TEST_F(ConnectionTest, NeverReconnectsInsideATransaction)
{
    Connection.StartTransaction();
    Insert(1);
    Server.DropConnections();

    EXPECT_THAT([&] { Insert(2); }, FailsAs(&EMSError::IsConnectionFailure));
    // Reconnecting here would store row 3 on its own, outside the transaction the caller believes
    // to be open.
    EXPECT_THAT([&] { Insert(3); }, FailsWithText("transaction has been rolled back"));
    // The transaction stays open for the caller until Rollback, even though the server has already
    // undone it.
    EXPECT_TRUE(Connection.InTransaction());

    Connection.Rollback();
    Insert(4);
    EXPECT_EQ(Notes(), u"4"_s);
}

TEST_F(ConnectionTest, ATransactionThatTheServerGaveUpCannotGoOn)
{
    Connection.StartTransaction();
    Insert(1);
    // The batch ends the transaction on the server itself, behind the back of the client's own
    // state.
    EXPECT_THAT([&] { Connection.ExecSQL(u"rollback; raiserror('Refused', 16, 1)"_s); }, FailsWithText("Refused"));

    EXPECT_THAT([&] { Insert(2); }, FailsWithText("transaction has been rolled back"));
    // The failing Commit still closes the transaction on the client side, so the insert after it
    // runs on its own.
    EXPECT_THAT([&] { Connection.Commit(); }, FailsWithText("transaction has been rolled back"));
    Insert(3);
    EXPECT_EQ(Notes(), u"3"_s);
}

TEST_F(ConnectionTest, TheErrorEventSeesTheCodeAndMaySilenceIt)
{
    int code = 0;
    Connection.OnError = [&](QObject&, const EDAError& error, bool& fail) {
        code = error.ErrorCode();
        // Clearing the flag does not let the statement pass: the caller gets EAbort in place of
        // the database error.
        fail = false;
    };
    // 208 is the server's number for an object name it does not know.
    EXPECT_THROW(Connection.ExecSQL(u"select * from tMissing"_s), EAbort);
    EXPECT_EQ(code, 208);
}

TEST_F(ConnectionTest, ATimeOutEndsTheStatementButNotTheConnection)
{
    // Keeps the server from answering, so the query runs into its own time limit.
    const auto hold = Server.Hold({u"tNote"_s});
    const auto query = NewQuery(u"select * from tNote"_s);
    query->SetCommandTimeout(1);

    EXPECT_THAT([&] { query->Open(); }, FailsAs(&EMSError::IsTimeout));
    Insert(1);
    EXPECT_EQ(Notes(), u"1"_s);
}

TEST_F(ConnectionTest, TheMonitorSeesEachStepWhileItIsActive)
{
    std::vector<std::pair<TDATraceFlag, QString>> events;
    TMSSQLMonitor monitor;
    monitor.OnSQL = [&](QObject&, const QString& text, TDATraceFlag flag) { events.emplace_back(flag, text); };
    // Active before the transaction starts, because that start also opens the connection and
    // Connect has to be the first event.
    monitor.SetActive(true);
    Connection.StartTransaction();
    Insert(7);
    // Switched off before the commit, which therefore must not appear in the list.
    monitor.SetActive(false);
    Connection.Commit();

    using enum TDATraceFlag;
    using testing::Pair;
    EXPECT_THAT(events,
        ElementsAre(Pair(tfConnect, u"Connect: korvale@"_s + Server.Address()),
            Pair(tfTransact, u"Start transaction"_s), Pair(tfQExecute, u"insert into tNote values (:id)"_s),
            Pair(tfParams, u":id = 7"_s)));
}

using ThreadedConnectionTest = ConnectionTest;

TEST_F(ThreadedConnectionTest, PassesToAnotherThreadAndIsCancelledFromOutside)
{
    Insert(1);
    const auto hold = Server.Hold({u"select * from tNote"_s});
    const auto query = NewQuery(u"select * from tNote"_s);

    auto opening = std::async(std::launch::async, [&] { query->Open(); });
    // Waits until the statement has reached the server; a cancellation sent earlier could find
    // nothing to cancel.
    ASSERT_TRUE(hold.WaitUntilReached());
    query->BreakExec();
    opening.wait();
    // A shared future can be read repeatedly, whereas get on a plain future may be called just
    // once.
    const auto outcome = opening.share();
    EXPECT_THAT([&] { outcome.get(); }, FailsAs(&EMSError::IsCancellation));

    query->Open();
    EXPECT_EQ(query->RecordCount(), 1);
    // A single login shows that the cancelled statement left its connection usable.
    EXPECT_EQ(Server.Logins().size(), 1U);
}

} // namespace
} // namespace korvale::fixtures
