/*
 * Runs filters, sort orders and record searches against the five items of the shared fixture and
 * compares the ids that come out, in order, with a list such as "1,2,3". The tables of cases reuse
 * one open dataset, so a case starts from what the one before left unless the loop resets it.
 * Faulty input must raise and leave the dataset as it was, and edits made under a filter or an
 * order must show at once.
 */
#include "dataset/Tables.h"
#include "dataset/filter/FilterExpression.h"

namespace korvale::fixtures {
namespace {

using enum TFilterOption;
using enum TLocateOption;

using Filter = TItemsTest;

TEST_F(Filter, SelectsRecords)
{
    // A comparison with null is neither true nor false. Item 3 has no Qty, so NOT Qty = 1.5 leaves
    // it out, yet NOT (Qty > 0 AND Id = 1) takes it in, because the false Id = 1 settles the AND.
    const struct {
        QStringView Text;
        QStringView Ids;
        TFilterOptions Options = {};
    } cases[] = {
        {u"  ", u"1,2,3,4,5"},
        {u"id>=4", u"4,5"},
        {u"2.5 > Id", u"1,2"},
        {u"Id = '2,5'", u""},
        {u"Qty=1,5 and Id != 1", u"4"},
        {u"Qty<-1e0", u"5"},
        {u"Qty > Id", u"1,2"},
        {u"Id = 1 OR Id = 2 AND Qty < 0", u"1"},
        {u"(Id = 1 OR Id = 5) AND Qty < 0", u"5"},
        {u"NOT Qty = 1.5", u"2,5"},
        {u"NOT (Qty > 0 AND Id = 1)", u"2,3,4,5"},
        {u"Qty IS NULL OR Active = NULL", u"3,4"},
        {u"[Due date] is not null", u"1,2,4"},
        {u"[Due date] < '5.3.2016' OR [Due date] = '2017-01-01'", u"2,4"},
        {u"Active", u"1,3"},
        {u"Active = FALSE", u"2,5"},
        {u"Name=007", u"4"},
        {u"Name = 'cev d''or'", u"5"},
        {u"Name = 'ČEP'", u""},
        {u"Name = 'ČEP'", u"2", foCaseInsensitive},
        {u"Name > 'cz' AND Name < 'd'", u"2"},
        {u"Name = 'cev*'", u"3,5", foCaseInsensitive},
        {u"Name <> 'cev*'", u"1,2,3,4"},
        {u"Name = 'cev*'", u"", foNoPartialCompare},
        {u"Name LIKE '_e%'", u"2,3,5"},
        {u"Name NOT LIKE '%E_'", u"1,4,5", foCaseInsensitive},
    };
    Items.SetFiltered(true);
    for (const auto& [text, ids, options] : cases) {
        // Set for each case, so the empty default clears the options of the case before.
        Items.SetFilterOptions(options);
        Items.SetFilter(text.toString());
        EXPECT_EQ(ColumnText(Items), ids.toString()) << qPrintable(text.toString());
    }
}

TEST_F(Filter, AFaultyOneIsRefusedAndThePreviousStays)
{
    Items.SetFilter(u"Id = 2"_s);
    Items.SetFiltered(true);
    // The 100,000 open brackets must end in an ordinary error, however deep the nesting goes.
    for (const QString& text : {u"Missing = 1"_s, u"Id ="_s, u"Id = 1 2"_s, u"(Id = 1"_s, u"Name = 'open"_s, u"Name"_s,
             u"Id = 'one'"_s, u"Id = Name"_s, u"Id IS 1"_s, u"Id ; 1"_s, QString(100'000, u'(')})
        EXPECT_THROW(Items.SetFilter(text), EDatabaseError) << qPrintable(text.left(20));
    EXPECT_EQ(Items.Filter(), u"Id = 2"_s);
    EXPECT_EQ(ColumnText(Items), u"2"_s);
}

TEST_F(Filter, APostedRecordThatNoLongerPassesDisappears)
{
    Items.OnFilterRecord = [this](TDataSet&) { return Id() % 2 == 1; };
    Items.SetFiltered(true);
    Items.Next();
    // Next has moved to item 3. As 30 it fails the filter, so the next odd item, 5, becomes
    // current.
    Change(Items, u"Id"_s, 30);
    EXPECT_EQ(Id(), 5);
    Items.AppendRecord({8});
    EXPECT_EQ(ColumnText(Items), u"1,5"_s);
    Items.SetFiltered(false);
    EXPECT_EQ(ColumnText(Items), u"1,2,30,4,5,8"_s);
}

TEST(LikePattern, BacktracksWithoutExploding)
{
    EXPECT_TRUE(MatchesLikePattern(u"aab%ab", u"%ab%%ab%", Qt::CaseSensitive));
    EXPECT_FALSE(MatchesLikePattern(u"", u"%_", Qt::CaseSensitive));
    // Brackets turn a wildcard into an ordinary character, so this wants %, _ and [ in that order.
    EXPECT_TRUE(MatchesLikePattern(u"a%_[b", u"%[%][_][[]%", Qt::CaseSensitive));
    EXPECT_FALSE(MatchesLikePattern(u"ab[_]", u"%[_]", Qt::CaseSensitive));
    // The text has no b, so a matcher that tried each way of placing fifty wildcards among 2000
    // letters would practically never finish.
    EXPECT_FALSE(MatchesLikePattern(QString(2000, u'a'), u"%a"_s.repeated(50) + u'b', Qt::CaseSensitive));
}

using IndexOrder = TItemsTest;

TEST_F(IndexOrder, SortsStablyWithNullFirstAndKeepsTheCurrentRecord)
{
    // Items 1 and 4 share Qty 1.5 and stay in the order 1,4 both up and down. Nulls come first
    // going up and last going down.
    const std::pair<QStringView, QStringView> cases[] = {
        {u"Name CIS", u"4,3,5,2,1"},
        {u"Qty", u"3,5,1,4,2"},
        {u"Qty desc", u"2,1,4,5,3"},
        {u"Due date ASC; Id DESC", u"5,3,2,1,4"},
        {u"", u"1,2,3,4,5"},
    };
    Items.SetRecNo(2);
    for (const auto& [names, ids] : cases) {
        Items.SetIndexFieldNames(names.toString());
        EXPECT_EQ(ColumnText(Items), ids.toString());
        EXPECT_EQ(Items.ValueAt(Items.RecNo(), Field(u"Id")), 2);
    }
    EXPECT_THROW(Items.SetIndexFieldNames(u"Qty UP"_s), EDatabaseError);
}

TEST_F(IndexOrder, APostedRecordMovesOnlyWhenItsKeyChanges)
{
    Items.SetIndexFieldNames(u"Qty"_s);
    Change(Items, u"Name"_s, u"same key"_s);
    EXPECT_EQ(ColumnText(Items), u"3,5,1,4,2"_s);
    Change(Items, u"Qty"_s, 99);
    EXPECT_EQ(Items.RecNo(), 5);
    // Qty 0 falls between -2 and 1.5, which makes the new record the third.
    Items.AppendRecord({6, Null(), 0});
    EXPECT_EQ(Items.RecNo(), 3);
    EXPECT_EQ(ColumnText(Items), u"3,5,6,4,2,1"_s);
}

using Locate = TItemsTest;

TEST_F(Locate, FindsTheFirstMatchOrStays)
{
    // An Id of 0 means that no record matches. The value 4.4 is not rounded to 4, and a text that
    // is no number finds nothing instead of raising.
    const struct {
        QStringView Fields;
        QVariant Values;
        int Id;
        TLocateOptions Options = {};
    } cases[] = {
        {u"Id", u"4"_s, 4},
        {u"Id", 4.4, 0},
        {u"Id", u"four"_s, 0},
        {u"Name", u"CEV"_s, 0},
        {u"Name", u"CEV"_s, 3, loCaseInsensitive},
        {u"Name", u"cev"_s, 5, loPartialKey},
        {u"Name", u"Č"_s, 2, loPartialKey | loCaseInsensitive},
        {u"Qty; active", QVariantList{1.5, Null()}, 4},
        {u"Due date", EncodeDate(2017, 1, 1), 4},
    };
    for (const auto& [fields, values, id, options] : cases) {
        // A search that fails from here leaves Id 1, which is what the max below expects.
        Items.First();
        EXPECT_EQ(Items.Locate(fields.toString(), values, options), id != 0) << testing::PrintToString(values);
        EXPECT_EQ(Id(), std::max(id, 1));
    }
    EXPECT_THROW(Items.Locate(u"Id;Name"_s, 1), EDatabaseError);
    EXPECT_EQ(Items.Lookup(u"Id"_s, 2, u"Name;Qty"_s), QVariant(QVariantList{u"čep"_s, 10.0}));
    EXPECT_TRUE(VarIsNull(Items.Lookup(u"Id"_s, 9, u"Name"_s)));
    // Still the item of the last case: neither the refused Locate nor the lookups moved the
    // dataset.
    EXPECT_EQ(Id(), 4);
}

} // namespace
} // namespace korvale::fixtures
