/*
 * Runs queries against a table of the ten digits and checks parameters, macros, several results,
 * fetching in blocks and master-detail links. The server object counts requests and logins and can
 * hold or drop a result midway, which shows not just what a query returns but what it cost. Many
 * tests use the thousand-row query in blocks of 30, where a result is still unfinished when
 * something else happens. FirstColumn turns a result into one text for comparison.
 */
#include "ErrorMatchers.h"
#include "dataset/DataSource.h"
#include "fixtures/TestDatabase.h"
#include "platform/Variant.h"

#include <QCoreApplication>
#include <QTimer>

namespace korvale::fixtures {
namespace {

using testing::ElementsAre;

QString FirstColumn(TDataSet& dataSet)
{
    QStringList values;
    // Moves the data set and leaves it at its end, so a query that fetches in blocks is read
    // completely.
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        values << dataSet.Fields()[0].AsString();
    return values.join(u',');
}

class QueryTest : public TDatabaseTest {
protected:
    QueryTest()
    {
        Server.RunScript(
            u"create table tDigit (n int); insert into tDigit values (0),(1),(2),(3),(4),(5),(6),(7),(8),(9)"_s);
    }

    std::unique_ptr<TMSQuery> ThousandRowsInBlocks()
    {
        // Three digits side by side give 10 * 10 * 10 rows, the numbers 0 to 999 in order.
        auto query = NewQuery(u"select a.n * 100 + b.n * 10 + c.n as n from tDigit a, tDigit b, tDigit c order by 1"_s);
        // Both settings come before the query is opened: rows then arrive 30 at a time as they are
        // needed.
        query->SetFetchAll(false);
        query->SetFetchRows(30);
        return query;
    }
};

TEST_F(QueryTest, ParametersRepeatButAreNeverInsideLiteralsOrComments)
{
    // :a and :A are one parameter, and where:b counts without a blank before it. The bracketed
    // name, the literal and both comments contain none, which leaves two. The result is 2 + 2 * 10
    // = 22.
    const auto query = NewQuery(u"select :a + :A * :b as [x:c], ':d?' -- :e?\n/* :f */ where:b = 10"_s);
    ASSERT_EQ(query->Params().Count(), 2);
    query->ParamByName(u"a"_s).SetAsInteger(2);
    query->ParamByName(u"b"_s).SetAsInteger(10);
    query->Open();

    EXPECT_EQ(query->FieldByName(u"x:c"_s).AsInteger(), 22);
    EXPECT_EQ(query->Fields()[1].AsString(), u":d?"_s);
    // One value for two parameters is refused with a message instead of running with a gap.
    EXPECT_THAT([&] { Connection.ExecSQL(u"select :a, :b"_s, {1}); }, FailsWithText("2 parameters"));
}

TEST_F(QueryTest, AParameterisedQueryCostsOneRoundTripPreparedOrNot)
{
    // Connecting first keeps the requests of the login out of the count.
    Connection.Connect();
    Server.ClearRequests();
    const auto query = NewQuery(u"select n from tDigit where n = :n"_s);
    for (const int n : {1, 2, 3}) {
        // The first round runs unprepared and the other two prepared. Three requests in all mean
        // that neither Prepare nor UnPrepare makes a trip of its own.
        if (n == 2)
            query->Prepare();
        query->ParamByName(u"n"_s).SetAsInteger(n);
        query->Open();
        EXPECT_EQ(FirstColumn(*query), QString::number(n));
        query->Close();
    }
    query->UnPrepare();
    EXPECT_EQ(Server.Requests().size(), 3U);
}

TEST_F(QueryTest, MacrosAndFilterSqlShapeTheText)
{
    // An ampersand in a literal or between operands is no macro, so only &More and &Order count. n
    // & n is n itself, which selects 1 and 7 to 9.
    const auto query = NewQuery(u"select n, '&no' from tDigit where n&n = 1 or n & n > 6 &More order by n &Order"_s);
    EXPECT_EQ(query->Macros().Count(), 2);
    query->MacroByName(u"more"_s).Value = u"or n = :extra"_s;
    // The last value makes the macro inactive, so "desc" is left out and the order stays
    // ascending.
    query->MacroByName(u"order"_s) = {u"Order"_s, u"desc"_s, false};
    // This parameter comes from the text of the macro, so the macro has to be set first.
    query->ParamByName(u"extra"_s).SetAsInteger(4);
    query->Open();
    EXPECT_EQ(FirstColumn(*query), u"1,4,7,8,9"_s);

    // Takes effect on the open query. The filter has to cover the whole condition with its "or"
    // parts, or row 1 would remain.
    query->SetFilterSQL(u"n <> 1 and n <> 8"_s);
    EXPECT_EQ(FirstColumn(*query), u"4,7,9"_s);
}

TEST_F(QueryTest, WalksSeveralResultsPastTheRowCounts)
{
    for (const bool fetchAll : {true, false}) {
        // Row counts and the printed message are no results and are passed over. The second n gets
        // a number, and the column without a name gets one.
        const auto query = NewQuery(u"update tDigit set n = n where n > 99; update tDigit set n = n where n < 2; "
                                    "select n, n, 1 from tDigit order by 1; print 'between'; "
                                    "select 'second'; update tDigit set n = n where n < 3"_s);
        query->SetFetchAll(fetchAll);
        query->SetFetchRows(2);

        ASSERT_TRUE(query->OpenNext());
        EXPECT_THAT(query->Fields().FieldNames(), ElementsAre(u"n"_s, u"n_1"_s, u"COLUMN"_s));
        // Fetching in blocks has read just the first two rows by now.
        EXPECT_EQ(query->RecordCount(), fetchAll ? 10 : 2);
        ASSERT_TRUE(query->OpenNext());
        EXPECT_EQ(FirstColumn(*query), u"second"_s);
        EXPECT_FALSE(query->OpenNext());
        // Reaching the end still takes in the last update, which touches the rows 0, 1 and 2.
        EXPECT_EQ(query->RowsAffected(), 3);
    }
}

TEST_F(QueryTest, ExecuteTakesWhatOpenRefuses)
{
    const auto query = NewQuery(u"delete from tDigit where n > :n"_s);
    query->ParamByName(u"n"_s).SetAsInteger(6);
    // The first run deletes 7, 8 and 9; the second finds nothing, and 0 is a valid outcome.
    for (const int deleted : {3, 0}) {
        query->Execute();
        EXPECT_FALSE(query->Active());
        EXPECT_EQ(query->RowsAffected(), deleted);
    }
    EXPECT_THAT([&] { query->Open(); }, FailsWithText("returns no rows"));
}

TEST_F(QueryTest, NoErrorOfABatchIsLost)
{
    // The error comes before, between or behind results and row counts, and once after a
    // parameterised statement. The client has to read through to it each time, since the server
    // reports it only at its place in the stream.
    for (const QString& sql : {
             u"raiserror('Refused', 16, 1); select 1"_s,
             u"select 1; raiserror('Refused', 16, 1)"_s,
             u"select 1 where 1 = 0; raiserror('Refused', 16, 1)"_s,
             u"select cast('a' as varchar(max)); raiserror('Refused', 16, 1); select 2"_s,
             u"select 1; select 2; update tDigit set n = n; raiserror('Refused', 16, 1); select 3"_s,
             u"update tDigit set n = n where :p is null; raiserror('Refused', 16, 1)"_s,
         }) {
        SCOPED_TRACE(sql.toStdString());
        const auto query = NewQuery(sql);
        // 50000 is the number the server gives to an error raised with a text of its own.
        EXPECT_THAT([&] { query->Execute(); }, testing::AllOf(FailsWithCode(50000), FailsWithText("Refused")));
        EXPECT_FALSE(query->Active());
        // Just the last batch contains a colon, so it alone gets a value for its parameter.
        EXPECT_THAT([&] { Connection.ExecSQL(sql, sql.contains(u':') ? QVariantList{1} : QVariantList()); },
            FailsWithCode(50000));
    }
}

TEST_F(QueryTest, AnErrorAmongTheRowsIsNotTakenForTheirEnd)
{
    // The division by zero strikes at n = 5, when rows may already have arrived; stopping there
    // quietly would look like a short but complete result.
    const QString sql = u"select 10 / (5 - n) from tDigit"_s;
    EXPECT_THAT([&] { OpenQuery(sql); }, FailsWithCode(8134));
    EXPECT_THAT([&] { Connection.ExecSQL(sql); }, FailsWithCode(8134));
}

TEST_F(QueryTest, ABatchThatTheServerCarriesOnWithIsNotCutShort)
{
    // An error of severity 16 does not end the batch. The client has to read on to the end before
    // it throws, because cancelling would stop the delete behind the wait.
    EXPECT_THAT(
        [&] {
            Connection.ExecSQL(u"raiserror('Refused', 16, 1); select * from tDigit; waitfor delay '00:00:00.200'; "
                               "delete from tDigit"_s);
        },
        FailsWithCode(50000));
    EXPECT_EQ(Stored(u"select count(*) from tDigit"_s), u"0"_s);
}

TEST_F(QueryTest, BlocksAreFetchedOnNeedWhileTheConnectionServesOthers)
{
    for (const bool mars : {false, true}) {
        // The setting matters at login, so the connection is closed first and opened again by the
        // query.
        Connection.Disconnect();
        Connection.SetMultipleActiveResultSets(mars);
        const auto query = ThousandRowsInBlocks();
        query->Open();
        // Lands on row 31, the first of the second block, which brings the count to 60.
        query->MoveBy(30);
        EXPECT_EQ(query->RecordCount(), 60);
        EXPECT_FALSE(query->Fetched());

        // The first query still has rows to come here. Without multiple result sets one link
        // serves a single result at a time, yet both queries have to work.
        EXPECT_EQ(FirstColumn(*OpenQuery(u"select 'other'"_s)), u"other"_s);

        EXPECT_EQ(query->RecordCount(), 60);
        query->Last();
        EXPECT_EQ(query->RecordCount(), 1000);
        EXPECT_EQ(query->Fields()[0].AsInteger(), 999);
        EXPECT_EQ(Server.Logins().back().Mars, mars);
    }
}

TEST_F(QueryTest, ClosingEarlyDoesNotWaitForTheRest)
{
    const auto query = ThousandRowsInBlocks();
    // The server stops before the last 50 rows, so a Close that read the rest would get stuck.
    const auto hold = Server.HoldAfterRows({u"tDigit"_s}, 950);
    query->Open();
    query->Close();

    query->Open();
    query->Last();
    EXPECT_EQ(query->RecordCount(), 1000);
    // The early close may not be bought with a new connection.
    EXPECT_EQ(Server.Logins().size(), 1U);
}

TEST_F(QueryTest, ADropInMidFetchIsNeverTakenForTheEnd)
{
    const auto query = ThousandRowsInBlocks();
    Server.DropAfterRows({u"tDigit"_s, 0, 2}, 950);

    query->Open();
    // The second attempt has to fail as well and must not present the rows read so far as the
    // whole result.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { query->Last(); }, FailsAs(&EMSError::IsConnectionFailure));
    query->Close();

    // With all rows fetched at once the drop strikes inside Open itself, which has to leave the
    // query closed.
    query->SetFetchAll(true);
    EXPECT_THAT([&] { query->Open(); }, FailsAs(&EMSError::IsConnectionFailure));
    EXPECT_FALSE(query->Active());

    query->Open();
    EXPECT_EQ(query->RecordCount(), 1000);
}

TEST_F(QueryTest, OutlivesItsConnection)
{
    const auto query = ThousandRowsInBlocks();
    {
        // Lives only in this block and is destroyed while the query is open and only partly read.
        TMSConnection brief;
        PointAt(brief, Server);
        query->SetConnection(&brief);
        query->Open();
    }
    // The rows already fetched stay readable; only what would need the server fails.
    EXPECT_EQ(query->RecordCount(), 30);
    EXPECT_THAT([&] { query->Last(); }, FailsWithText("can no longer be read"));
    EXPECT_THAT([&] { query->Execute(); }, FailsWithText("no connection"));
}

TEST_F(QueryTest, RefreshReadsAgainAndStays)
{
    const auto query = OpenQuery(u"select n from tDigit order by n"_s);
    query->SetRecNo(3);
    // The deleted row stands before the current one, so the rows after it move up by one place.
    Server.RunScript(u"delete from tDigit where n = 0"_s);
    query->Refresh();

    EXPECT_EQ(query->RecordCount(), 9);
    EXPECT_EQ(query->Fields()[0].AsInteger(), 3);
}

TEST_F(QueryTest, DescribesItsFieldsWithoutRunning)
{
    // The parameter has no value yet, and the second text would empty the table if describing it
    // ran it; the ten rows counted below show that it did not.
    for (const QString& sql :
        {u"select n as anNo from tDigit where n > :n"_s, u"delete from tDigit; select n as anNo from tDigit"_s}) {
        const auto query = NewQuery(sql);
        query->UpdateFieldDefs();
        ASSERT_EQ(query->FieldDefs().Count(), 1);
        EXPECT_EQ(query->FieldDefs()[0].Name, u"anNo"_s);
        EXPECT_EQ(FirstColumn(*OpenQuery(u"select count(*) from tDigit"_s)), u"10"_s);
    }
}

TEST_F(QueryTest, ADetailFollowsItsMaster)
{
    const auto master = OpenQuery(u"select n as anMaster from tDigit order by n"_s);
    TDataSource source;
    source.SetDataSet(master.get());
    // The parameter carries the name of a master field and takes its value from there.
    const auto byParameter = NewQuery(u"select n from tDigit where n <= :anMaster order by n"_s);
    // The link on the fields has to apply to both sides of the "or"; bound to the last part alone
    // it would let row 2 through for master 0.
    const auto byFields = NewQuery(u"select n from tDigit where n = 2 or n = 0"_s);
    byFields->SetMasterFields(u"anMaster"_s);
    byFields->SetDetailFields(u"n"_s);
    for (TMSQuery* detail : {byParameter.get(), byFields.get()}) {
        detail->SetMasterSource(&source);
        detail->Open();
        EXPECT_EQ(FirstColumn(*detail), u"0"_s);
    }

    // No event loop runs in this test, so both details have followed by the time the call returns.
    master->MoveBy(2);
    EXPECT_EQ(FirstColumn(*byParameter), u"0,1,2"_s);
    EXPECT_EQ(FirstColumn(*byFields), u"2"_s);
}

TEST_F(QueryTest, UnderAnEventLoopADelayedDetailAsksOnceTheMasterRests)
{
    const auto master = OpenQuery(u"select n as anMaster from tDigit order by n"_s);
    TDataSource source;
    source.SetDataSet(master.get());
    const auto detail = NewQuery(u"select :anMaster"_s);
    detail->Options().DetailDelay = 10;
    detail->SetMasterSource(&source);
    detail->Open();
    // The first opening of the detail is not counted, only what the moves cause.
    Server.ClearRequests();

    // QCoreApplication keeps a reference to the count, so the variable has to outlive it.
    int argumentCount = 0;
    QCoreApplication application(argumentCount, nullptr);
    // The loop ends once the detail has run again; until then exec does not return.
    detail->AfterExecute = [&](TDataSet&, bool) { application.quit(); };
    QTimer::singleShot(0, [&] {
        // Walks through the master in one go without returning to the event loop, so the delay
        // cannot run out between two rows.
        while (!master->Eof())
            master->Next();
    });
    application.exec();

    // One request for the last value, 9, shows that the rows in between were skipped.
    EXPECT_EQ(FirstColumn(*detail), u"9"_s);
    EXPECT_EQ(Server.Requests().size(), 1U);
}

} // namespace
} // namespace korvale::fixtures
