/*
 * Tests what a provider does with a result it has opened: refusing calls without a record, showing
 * and editing records, sorting, and hibernating, which keeps one row and reopens the rest when
 * needed. The fixture supplies the server, the pool, the provider and a recording grid, and Found
 * or Open brings the eight stock items. Messages are compared word for word, in the language the
 * provider uses.
 */
#include "dataaccess/Support.h"

namespace korvale {
namespace {

using namespace fixtures;

class ProviderThreaded : public TProviderTest { };

TEST_F(ProviderThreaded, RefusesWhatNeedsAResultOrARecord)
{
    EXPECT_EQ(Provider.GetRecordCount(), -1);
    EXPECT_THAT([&] { Provider.GetResultValue(); },
        FailsWith<EVoDataProviderError>("Cannot perform this operation on a closed dataset"));
    Provider.Open(Request());
    EXPECT_THAT(
        [&] {
            // Two fields with a single value: the lists have to be of equal length.
            Provider.Locate({u"acCode"_s, u"acName"_s}, {1});
        },
        FailsWith<EVoDataProviderError>("Neveljaven parameter za Locate."));
    // Record 0 means that no record is current, which Edit refuses.
    Provider.SetRecNo(0);
    EXPECT_THAT([&] { Provider.Edit(); }, FailsWith<EVoDataProviderError>("Ni aktivnega zapisa."));

    TVoDataProviderOpenParams request = Request();
    request.ConnectionPool = nullptr;
    EXPECT_THAT([&] { Provider.Open(request); }, FailsWith<EVoDataProviderError>("Bazen povezav ni inicializiran!"));
    // The request was refused before the open result was given up, so its eight rows are still
    // there. The failing statement below, in contrast, leaves the provider closed.
    EXPECT_EQ(Provider.GetRecordCount(), 8);

    request = Request();
    request.DataSourceInfo.SQL = u"select * from tMissing"_s;
    EXPECT_THROW(Provider.Open(request), EMSError);
    EXPECT_FALSE(Provider.GetActive());
    EXPECT_EQ(Pool->Count(), 0);
}

TEST_F(ProviderThreaded, ShowsARecordThroughItsTemplate)
{
    // A name that looks like a placeholder: values put into the template must not be expanded
    // again.
    Server.RunScript(u"update tItem set acName = '[acCode]' where anQId = 2"_s);
    TVoDataProviderOpenParams request = Request();
    request.DataSourceInfo.DisplayValue = u"[acCode] - [acName] [[x]] [anPrice] [adDate] ["_s;
    Provider.Open(request);
    EXPECT_EQ(Provider.GetDisplayValue(2), u"A02 - [acCode] [[x]] 2,25 31.03.2016 ["_s);
    // A missing name shows as "(brez)", a missing price or date as nothing, while brackets that
    // name no field stay as written.
    EXPECT_EQ(Provider.GetDisplayValue(6), u"C02 - (brez) [[x]]   ["_s);

    // A grid that paints other rows does not change the current record.
    EXPECT_EQ(Provider.MoveToRecord(99), 8);
    EXPECT_EQ(Provider.Record().GetFieldValueByName(u"acCode"_s), QVariant(u"X01"_s));
    EXPECT_EQ(Provider.GetResultValue(), QVariant(u"C02"_s));

    Provider.Edit();
    Provider.FieldByName(u"acName"_s).SetAsString(u"Cherry"_s);
    EXPECT_EQ(Provider.GetFieldValue(2), QVariant(u"Cherry"_s));
    EXPECT_TRUE(Provider.IsEditing());
    Provider.Post();
    Provider.SetRecNo(1);
    EXPECT_TRUE(Provider.Locate({u"acName"_s}, {u"CHERRY"_s}, TLocateOption::loCaseInsensitive));
    EXPECT_EQ(Provider.GetRecNo(), 6);
}

TEST_F(ProviderThreaded, HoldsMemosAndBlobsAsTextOfLimitedLength)
{
    TVoDataProviderOpenParams request = Request();
    // Two of the eight rows come from Open and six from the fetch, so the cut from 5000 to 4000
    // characters is checked on both ways.
    request.ReturnRows = 2;
    request.DataSourceInfo.SQL = u"select acCode, acName, replicate(cast('x' as varchar(max)), 5000) acNote,"
                                 " cast('raw' as varbinary(max)) acData from tItem"_s;
    EXPECT_EQ(Found(request, u"acNote"_s), QStringList(8, QString(4000, u'x')).join(u','));
    EXPECT_EQ(Provider.FieldByName(u"acData"_s).Value(), QVariant(u"raw"_s));
}

TEST_F(ProviderThreaded, ResortsAndKeepsTheOrderOverARefresh)
{
    Provider.Open(Request(u"a"_s));
    TVoSQLOrderBy order;
    order.FromSQL(u"anPrice desc"_s);
    Provider.Resort(order);
    Provider.Refresh();
    EXPECT_EQ(Held(), u"A02,A01"_s);
    // The search fields follow the chosen field and take over its direction.
    EXPECT_EQ(Provider.GetLastOrderBy().ToSQL(), u"anPrice DESC, acCode DESC, acName DESC"_s);
    EXPECT_EQ(Grid.Log.last(), u"sync"_s);
}

TEST_F(ProviderThreaded, HibernatesOnOneRowAndWakesOnAnother)
{
    TVoDataProviderOpenParams request = Request();
    request.ReturnRows = 5;
    Found(request);
    Grid.Heard();
    Provider.Hibernate(4);
    EXPECT_EQ(Grid.Heard(), u"clear, start 1, key 1-1, end 1"_s);
    EXPECT_EQ(Held(), u"B02"_s);
    // The total of the full result is remembered although a single row is held, and record 1 now
    // means that row.
    EXPECT_EQ(Provider.GetRecordCount(), 8);
    EXPECT_EQ(Provider.GetResultValue(1), QVariant(u"B02"_s));

    // Record 7 is not held, so the call reopens the result.
    EXPECT_EQ(Provider.GetResultValue(7), QVariant(u"O01"_s));
    EXPECT_FALSE(Provider.GetIsHibernating());

    Provider.Hibernate(2);
    // The search has to wake the result to look through it; when it fails, the record it
    // hibernated on is current again.
    EXPECT_FALSE(Provider.Locate({u"acCode"_s}, {u"none"_s}));
    EXPECT_EQ(Provider.GetRecNo(), 2);
}

TEST_F(ProviderThreaded, HibernatingAClosedResultLeavesOnlyItsFields)
{
    Provider.Hibernate(0);
    EXPECT_TRUE(Server.Logins().empty());

    Provider.Open(Request());
    Provider.Close();
    Provider.Hibernate(0);
    EXPECT_FALSE(Provider.GetActive());
    EXPECT_EQ(Provider.GetFieldCount(), 6);
    EXPECT_EQ(Held(), QString());
    // The one count is that of Open; hibernating the closed result asked the server nothing more.
    EXPECT_EQ(Server.Requests(u"count(*)"_s).size(), 1U);
}

} // namespace
} // namespace korvale
