/*
 * Checks the helpers that take apart and rewrite SQL text: select list, table, row limit,
 * conditions and order. Most tests pass a statement in and compare the whole result, so spacing
 * and keyword case are part of what is fixed. The recurring hazard is a keyword or comma inside a
 * literal, a subquery or a function call, which must not count as part of the outer statement.
 */
#include "component/nvdatabase/functions/DbFunctions.h"
#include "dataset/MemoryTable.h"
#include "platform/Literals.h"
#include "sqlserver/MSQuery.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

using TSortFields = TdbFunctions::TSortFields;

struct TCase {
    QString Given;
    QString Expected;
};

// Joined as it stands, the comment would run on over "from t", so it has to be removed. The line
// break inside the literal is data and stays.
TEST(SqlFunctions, JoiningLinesSparesLiteralsAndLetsNoCommentSwallowTheRest)
{
    EXPECT_EQ(TdbFunctions::sqlRemoveEnters(u" select 'a\r\nb'-- why\r\nfrom t\r\n"_s), u"select 'a\r\nb' from t"_s);
}

TEST(SqlFunctions, SelectListAndTableAreThoseOfTheOuterQuery)
{
    // The word from appears in a subquery and in a literal before the one that counts. Of the
    // tables listed, only the first is returned.
    const QString sql = u"select distinct (select 1 from u) x, ' from ' y\r\nfrom [dbo].[my t], v"_s;
    EXPECT_EQ(TdbFunctions::sqlGetSelectFromSQL(sql), u"distinct (select 1 from u) x, ' from ' y"_s);
    EXPECT_EQ(TdbFunctions::sqlGetTableNameFromSQL(sql), u"[dbo].[my t]"_s);
    EXPECT_EQ(TdbFunctions::sqlSubstituteSelectFields(sql, u"a"_s), u"SELECT a from [dbo].[my t], v"_s);

    // Without a FROM there is no list or table to return, and a substitution leaves the statement
    // as it was.
    EXPECT_EQ(TdbFunctions::sqlGetSelectFromSQL(u"select 1"_s), QString());
    EXPECT_EQ(TdbFunctions::sqlGetTableNameFromSQL(u"select 1"_s), QString());
    EXPECT_EQ(TdbFunctions::sqlSubstituteSelectFields(u"select 1"_s, u"a"_s), u"select 1"_s);
}

// An old limit goes together with its parentheses and PERCENT. The column topic only begins with
// the same letters and must survive.
TEST(SqlFunctions, TopReplacesAnEarlierLimitAndStandsBehindDistinct)
{
    const TCase cases[] = {
        {u"select distinct top 5 a, b from t"_s, u"SELECT distinct TOP 10 a, b from t"_s},
        {u"select top (5) percent a from t"_s, u"SELECT TOP 10 a from t"_s},
        {u"select topic from t order by 1"_s, u"SELECT TOP 10 topic from t order by 1"_s},
        {QString(), QString()},
    };
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(TdbFunctions::sqlMakeTopQuery(sql, 10), expected);
}

// AND binds tighter than OR, so both conditions need parentheses; without them rows with a = 1
// would pass whatever c and d are.
TEST(SqlFunctions, AnAddedConditionNarrowsEveryAlternative)
{
    EXPECT_EQ(TdbFunctions::sqlAddWhere(u"select * from t where a = 1 or b = 2 order by a"_s, u"c = 3 or d = 4"_s),
        u"select * from t where (a = 1 or b = 2) AND (c = 3 or d = 4) order by a"_s);
    EXPECT_EQ(TdbFunctions::sqlAddWhere(u"select * from t"_s, QString()), u"select * from t"_s);
}

// A removed condition takes one neighbouring operator with it, and the AND inside BETWEEN belongs
// to its condition. Names match whole and without regard to case, so xy stays while X>1 goes. When
// nothing is left, WHERE goes too.
TEST(SqlFunctions, RemovingAFieldsConditionsLeavesASoundRest)
{
    const TCase cases[] = {
        {u"x = 1 AND y = 2"_s, u"y = 2"_s},
        {u"y = 2 and X>1"_s, u"y = 2"_s},
        {u"x = 1 OR y = 2"_s, u"y = 2"_s},
        {u"y = 2 OR x = 1 AND z = 3"_s, u"y = 2 OR z = 3"_s},
        {u"x between 1 and 5 and y = 2"_s, u"y = 2"_s},
        {u"xy = 1 and y = 'a and x = 1'"_s, u"xy = 1 and y = 'a and x = 1'"_s},
        {u"x = 1 and x < 2"_s, QString()},
    };
    for (const auto& [condition, expected] : cases) {
        EXPECT_EQ(TdbFunctions::sqlRemoveWhereCondition(u"select * from t where "_s + condition, u"x"_s),
            u"select * from t"_s + (expected.isEmpty() ? QString() : u" where "_s + expected));
    }
}

// The flag selects between the matching condition and everything else. In the second case the AND
// that joined the removed condition must disappear as well.
TEST(SqlFunctions, ConditionsAreExtractedByParameterOrByField)
{
    const QString sql = u"select * from t where k = :k and a = 1 or b = 2 and d between 1 and 2"_s;
    EXPECT_EQ(TdbFunctions::sqlExtractWhereCondition(sql, u":k"_s, true), u"k = :k"_s);
    EXPECT_EQ(TdbFunctions::sqlExtractWhereCondition(sql, u":k"_s, false), u"a = 1 or b = 2 and d between 1 and 2"_s);
    EXPECT_EQ(TdbFunctions::sqlExtractWhereCondition(sql, u"d"_s, true), u"d between 1 and 2"_s);
}

// Later columns cannot affect the order once a unique key is reached, so b is dropped after ID
// ASC. A missing key is appended, but an empty order stays empty. When the key comes first, the
// rest is kept.
TEST(SqlFunctions, TheOrderListEndsAtTheKey)
{
    const auto orderOf = [](const QString& order) {
        return TdbFunctions::sqlGetOrderList(u"select * from t "_s + order, u"id"_s);
    };
    EXPECT_EQ(orderOf(u"order by a desc, isnull(b, 0)"_s),
        (TSortFields{{u"a"_s, false}, {u"isnull(b, 0)"_s, true}, {u"id"_s, false}}));
    EXPECT_EQ(orderOf(u"order by a, ID ASC, b"_s), (TSortFields{{u"a"_s}, {u"ID ASC"_s}}));
    EXPECT_EQ(orderOf(u"order by id, b"_s), (TSortFields{{u"id"_s}, {u"b"_s}}));
    EXPECT_EQ(orderOf({}), TSortFields());
}

TEST(SqlFunctions, OrderIsSetAndToggled)
{
    QString sql = TdbFunctions::sqlSetOrder(u"select * from t"_s, {{u"a ASC"_s, false}, {u"b"_s}});
    EXPECT_EQ(sql, u"select * from t ORDER BY a DESC, b"_s);
    // Each round works on the previous result: the first replaces "a DESC, b" by a alone, and the
    // next two switch its direction back and forth.
    for (const QString& expected : {u"a"_s, u"a DESC"_s, u"a"_s}) {
        sql = TdbFunctions::sqlSetOrderInvert(sql, u"a"_s);
        EXPECT_EQ(GetSQLOrderBy(sql), expected);
    }
    // An entry with no field name is kept as long as its third value is filled.
    EXPECT_EQ(TdbFunctions::RemoveEmpty({{}, {{}, true, u"1"_s}}), (TSortFields{{{}, true, u"1"_s}}));
}

// Setting a text on a memory table is accepted but leaves nothing to read, so the lookup gives an
// empty name.
TEST(SqlFunctions, OnlyAServerDatasetHasAText)
{
    TMSQuery query;
    TMemoryTable table;
    SetDataSetSQL(&query, u"select a from t"_s);
    SetDataSetSQL(&table, u"select a from t"_s);
    EXPECT_EQ(TdbFunctions::sqlGetTableNameFromSQL(&query), u"t"_s);
    EXPECT_EQ(TdbFunctions::sqlGetTableNameFromSQL(&table), QString());
}

} // namespace
} // namespace korvale
