// The in-process server and its controls, through FreeTDS's ODBC driver.

#include "testdb/wire/BareClient.h"

#include <gmock/gmock.h>

#include <future>

namespace korvale::testdb {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Matches part of the text thrown by TBareHandle::Check, usually the error number in it.
auto FailsWith(const char* text)
{
    return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text));
}

std::vector<int> Select(const TBareConnection& connection, const std::string& sql)
{
    // The temporary statement is freed before the function returns, which leaves the connection
    // free for the next one.
    return TBareStatement(connection).Run(sql).Rest();
}

class ServerThreadedTest : public testing::Test {
protected:
    // FServer is already built when this body runs. Each test gets its own server with the rows 1
    // to 4.
    ServerThreadedTest() { FServer.RunScript(u"create table t (n int) insert into t values (1), (2), (3), (4)"_s); }

    TServer FServer{{.LoadSchema = false}};
};

TEST_F(ServerThreadedTest, ChecksAndRecordsLoginsAndCountsConnections)
{
    EXPECT_THAT([&] { TBareConnection(FServer, u"PWD=test-pass1"_s); }, FailsWith("18456"));
    EXPECT_THAT([&] { TBareConnection(FServer, u"UID=other"_s); }, FailsWith("18456"));
    EXPECT_THAT([&] { TBareConnection(FServer, u"Database=other"_s); }, FailsWith("4060"));
    // Refused logins are recorded too, including the one that failed on its database.
    EXPECT_THAT(FServer.Logins(), testing::Each(testing::Field(&TLoginRecord::Accepted, false)));
    {
        const TBareConnection first(FServer);
        const TBareConnection second(FServer, u"APP=till;MARS_Connection=Yes"_s);
        EXPECT_EQ(FServer.OpenConnections(), 2);
        EXPECT_EQ(FServer.Logins().back().Application, u"till"_s);
        EXPECT_TRUE(FServer.Logins().back().Mars);
    }
    // The server notices a closed connection a little later than the client closes it, so the
    // count is polled. The peak stays at 2.
    EXPECT_TRUE(TServer::WaitUntil([&] { return FServer.OpenConnections() == 0; }));
    EXPECT_EQ(FServer.PeakConnections(), 2);
}

TEST_F(ServerThreadedTest, ShowsAPreparedStatementAsItsTextAndValues)
{
    const TBareConnection connection(FServer);
    TBareStatement statement(connection);
    SQLCHAR sql[] = "select n from t where n > ? order by n";
    int limit = 0;
    SQLPrepare(statement.Handle, sql, SQL_NTS);
    // Binds the address of limit, not its value. Each SQLExecute reads the variable again, so
    // advancing the loop is enough to change the parameter.
    SQLBindParameter(statement.Handle, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &limit, 0, nullptr);
    for (limit = 1; limit <= 2; ++limit) {
        statement.Handle.Check(SQLExecute(statement.Handle));
        // With the values 1 to 4, n > 1 leaves three rows and n > 2 leaves two. Rest also drains
        // the results, which the next execution needs.
        EXPECT_EQ(statement.Rest().size(), 4u - limit);
    }

    // The driver sends the text only with sp_prepexec, yet the filter finds both requests, and
    // argument 0 is the bound value in each. The filter ignores case.
    QStringList seen;
    for (const TRequest& request : FServer.Requests(u"WHERE n > @P1"_s))
        seen.append(request.Procedure + u' ' + ValueText(request.Arguments.at(0).Value));
    EXPECT_THAT(seen, ElementsAre(u"sp_prepexec 1"_s, u"sp_execute 2"_s));
}

TEST_F(ServerThreadedTest, FailsOnlyTheChosenRequestAndDoesNotRunIt)
{
    const TBareConnection connection(FServer);
    // Skip lets the first matching delete through and the second one fails. The count in between
    // does not match, and the third delete runs, so the failure is used up after one request.
    FServer.Fail({.Text = u"DELETE"_s, .Skip = 1}, 1205, u"Deadlock."_s);

    TBareStatement(connection).Run("delete from t where n = 1");
    EXPECT_THAT(Select(connection, "select count(*) from t"), ElementsAre(3));
    EXPECT_THAT([&] { TBareStatement(connection).Run("delete from t where n = 2"); }, FailsWith("1205"));
    TBareStatement(connection).Run("delete from t where n = 3");

    // 2 is still there because its delete was refused before it ran.
    EXPECT_THAT(Select(connection, "select n from t order by n"), ElementsAre(2, 4));
}

TEST_F(ServerThreadedTest, HoldsOneConnectionWhileOthersGoOn)
{
    const TBareConnection held(FServer);
    THold hold = FServer.Hold({u"count"_s});
    // Needs its own thread, since the query blocks until the hold is released.
    auto count = std::async(std::launch::async, [&] { return Select(held, "select count(*) from t"); });
    EXPECT_TRUE(hold.WaitUntilReached());

    TBareStatement(TBareConnection(FServer)).Run("insert into t values (5)");
    hold.Release();

    // Five rather than four: the held query runs after the release and so sees the inserted row.
    EXPECT_THAT(count.get(), ElementsAre(5));
}

TEST_F(ServerThreadedTest, StoppingRollsBackAndStartingBringsBackThePortAndTheData)
{
    const TBareConnection connection(FServer);
    // The transaction is left open, so Stop has to undo the delete for the four rows to be back
    // after Start.
    TBareStatement(connection).Run("begin transaction delete from t");
    const int port = FServer.Port();

    FServer.Stop();
    EXPECT_EQ(FServer.OpenConnections(), 0);
    EXPECT_THROW(Select(connection, "select 1"), std::runtime_error);
    EXPECT_THROW(TBareConnection{FServer}, std::runtime_error);

    FServer.Start();
    EXPECT_EQ(FServer.Port(), port);
    EXPECT_THAT(Select(TBareConnection(FServer), "select count(*) from t"), ElementsAre(4));
    // The port is taken by FServer, which is running again.
    EXPECT_THAT([&] { TServer({.Port = port}); }, FailsWith("Cannot listen"));
}

TEST_F(ServerThreadedTest, MarsRunsAStatementWhileALongResultIsUnread)
{
    const TBareConnection connection(FServer, u"MARS_Connection=Yes"_s);
    TBareStatement outer(connection);
    // Four rows joined four ways make 4 * 4 * 4 * 4 = 256, each with 4000 characters: about a
    // megabyte, most of it unread when the second statement runs.
    outer.Run("select a.n, replicate('x', 4000) from t a, t b, t c, t d");
    ASSERT_TRUE(outer.Next());

    // The request too is longer than the window.
    EXPECT_THAT(Select(connection, "select len('" + std::string(50'000, 'x') + "')"), ElementsAre(50'000));

    // 256 rows less the one taken by Next.
    EXPECT_EQ(outer.Rest().size(), 255u);
}

TEST_F(ServerThreadedTest, QueryShowsValuesAsText)
{
    EXPECT_THAT(FServer.Query(u"select null, -0.05, cast('20240131 08:07:06.003' as datetime), 0x0aff"_s),
        ElementsAre(ElementsAre(u"NULL"_s, u"-0.05"_s, u"2024-01-31 08:07:06.003"_s, u"0x0AFF"_s)));
}

// Cancelling and dropping take other paths under MARS.
class ServerFramingThreadedTest : public ServerThreadedTest, public testing::WithParamInterface<const char*> {
protected:
    // Built after the base class's FServer and closed before it. gtest sets the parameter before
    // it constructs the fixture, so GetParam works here.
    TBareConnection FConnection{FServer, u"MARS_Connection="_s + QLatin1StringView(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(Mars, ServerFramingThreadedTest, testing::Values("No", "Yes"));

TEST_P(ServerFramingThreadedTest, ATimeOutCancelsADelayedRequestAndKeepsTheConnection)
{
    // Far longer than the test may take, so nothing but the cancellation can end the request.
    FServer.Delay({u"delete"_s}, std::chrono::hours(1));
    {
        // The scope frees the timed-out statement before the connection is used again.
        TBareStatement statement(FConnection);
        SQLSetStmtAttr(statement.Handle, SQL_ATTR_QUERY_TIMEOUT, SQLPOINTER(1), 0);
        EXPECT_THAT([&] { statement.Run("delete from t"); }, FailsWith("Timeout"));
    }
    EXPECT_THAT(Select(FConnection, "select count(*) from t"), ElementsAre(4));
    // The driver's cancellation reaches the server as a request of its own kind.
    EXPECT_THAT(FServer.Requests(), testing::Contains(testing::Field(&TRequest::Kind, TRequestKind::Attention)));
}

TEST_P(ServerFramingThreadedTest, RowsArriveBeforeTheResultEndsAndTheRestCanBeCancelled)
{
    // The empty filter matches whichever request comes. The hold lives until the end of the test,
    // so the cancellation, not a release, must end the held request.
    const THold hold = FServer.HoldAfterRows({}, 2);
    {
        TBareStatement statement(FConnection);
        // The first row is readable although the server is holding back the rest. Leaving the
        // scope then drops the statement with rows unread.
        EXPECT_EQ(statement.Run("select n from t order by n").Next(), 1);
        EXPECT_TRUE(hold.WaitUntilReached());
    }
    EXPECT_THAT(Select(FConnection, "select 7"), ElementsAre(7));
}

TEST_P(ServerFramingThreadedTest, DropsInTheMiddleOfAResult)
{
    FServer.DropAfterRows({}, 2);
    TBareStatement statement(FConnection);
    // The row sent before the drop still arrives; the lost connection shows on reading further.
    EXPECT_EQ(statement.Run("select n from t order by n").Next(), 1);
    EXPECT_THROW(statement.Rest(), std::runtime_error);
}

TEST_P(ServerFramingThreadedTest, DropsBeforeTheRequestRuns)
{
    FServer.Drop({});
    EXPECT_THROW(TBareStatement(FConnection).Run("delete from t"), std::runtime_error);
    EXPECT_TRUE(TServer::WaitUntil([&] { return FServer.OpenConnections() == 0; }));
    // Asks the server directly, as FConnection is gone. Four rows mean that the delete did not
    // run.
    EXPECT_EQ(FServer.Query(u"select n from t"_s).size(), 4);
}

} // namespace

} // namespace korvale::testdb
