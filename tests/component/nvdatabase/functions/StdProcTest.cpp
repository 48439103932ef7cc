/*
 * Checks small data helpers against a two-row table on the test server: posting and editing by
 * state, reading a single value, testing for a record, and padding a text to four characters.
 */
#include "component/nvdatabase/functions/StdProc.h"

#include "component/nvdatabase/functions/DbFunctions.h"
#include "fixtures/BusinessDatabase.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

class StdProc : public fixtures::TBusinessDatabaseTest {
protected:
    StdProc()
    {
        Server.RunScript(u"create table T (a int primary key, b varchar(9)) insert T values (1, 'x'), (2, 'y')"_s);
    }
};

TEST_F(StdProc, PostAndEditLeaveADatasetAloneUnlessItsStateCallsForThem)
{
    const auto table = NewDataset(u"select * from T"_s);
    // Covers both a null pointer and a dataset that has not been opened; the helpers must do
    // nothing for either.
    for (TDataSet* idle : std::initializer_list<TDataSet*>{nullptr, table.get()}) {
        EditTable(idle);
        PostTable(idle);
    }
    table->Open();
    PostTable(table.get());
    table->Append();
    // A dataset that is inserting must stay so, or the new row would not be added by the post
    // below.
    EditTable(table.get());
    EXPECT_EQ(table->State(), TDataSetState::dsInsert);
    table->FieldByName(u"a"_s).SetAsInteger(3);
    PostTable(table.get());
    EXPECT_EQ(Stored(u"select count(*) from T"_s), u"3"_s);
}

TEST_F(StdProc, AFailedPostKeepsItsErrorCodeAndAnAbortStaysSilent)
{
    const auto table = OpenDataset(u"select * from T"_s);
    EditTable(table.get());
    // Key 2 is already taken, so the server answers with 2627, its code for a violated key. The
    // dataset is still in edit state afterwards, which lets the second post reach BeforePost.
    table->FieldByName(u"a"_s).SetAsInteger(2);
    EXPECT_THAT(
        [&] { PostTable(table.get()); }, testing::Throws<EDAError>(testing::Property(&EDAError::ErrorCode, 2627)));
    table->BeforePost = [](TDataSet&) { Abort(); };
    EXPECT_THROW(PostTable(table.get()), EAbort);
}

TEST_F(StdProc, ReadsOneValueOrWhetherThereIsAny)
{
    // A blank condition must not leave a WHERE in the statement, as the recorded request shows.
    EXPECT_EQ(GetValueInTableOrdered(u"b"_s, u"T"_s, u" "_s, u"a desc"_s), u"y"_s);
    EXPECT_EQ(Server.Requests().back().Sql, u"SELECT TOP 1 b FROM T ORDER BY a desc"_s);
    EXPECT_EQ(GetValueInTableWhere(u"b"_s, u"T"_s, u"a = 3"_s), QString());
    EXPECT_EQ(GetValueInTableWhere(u"1 + 1"_s, {}, {}), u"2"_s);

    EXPECT_TRUE(TdbFunctions::IsRecordExists(u"T"_s, {}));
    EXPECT_FALSE(TdbFunctions::IsRecordExists(u"T"_s, u"a = 3"_s));
    // A failing query counts as no record instead of raising an error.
    EXPECT_FALSE(TdbFunctions::IsRecordExists(u"NoSuchTable"_s, {}));
}

// Zeros go on the right, so 7 becomes 7000, and longer text keeps its first four characters. Empty
// text is not padded.
TEST(FixLength, FillsAtTheEndAndCuts)
{
    EXPECT_EQ(FixLengthZero4(u"7"_s), u"7000"_s);
    EXPECT_EQ(FixLengthZero4(u"12345"_s), u"1234"_s);
    EXPECT_EQ(FixLengthZero4({}), QString());
}

} // namespace
} // namespace korvale
