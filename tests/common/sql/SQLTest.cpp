/*
 * Checks the reading and editing of SELECT statements held as text: fields, WHERE, ORDER BY, row
 * limit and table name. Most tests run a table of cases through one operation and compare the
 * whole resulting text, blanks and line breaks included. Some operations take a final flag that
 * decides whether the caller's string is changed as well. The last test feeds random fragments to
 * the operations and asks only that nothing throws.
 */
#include "common/sql/SQL.h"
#include "main/Printers.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

#include <random>

namespace korvale {
namespace {

// One case: the text before the edit, what is handed to the operation, and the text after it.
struct TEdit {
    QString Sql;
    QString Argument;
    QString Expected;
};

TEST(SQL, ReadsOnlyTheStatementsOwnClauses)
{
    // Hides clause keywords wherever they must not count: in the WITH part, a string, a bracketed
    // name, a nested comment, a subquery, a line comment and IS DISTINCT FROM. The column called
    // offset must not end the ORDER BY either.
    const QString sql = u"WITH c AS (SELECT 1 x FROM u WHERE q = 1) SELECT DISTINCT 'from where', [order by],\r\n"
                        "(SELECT max(b) FROM v WHERE z = 2) /* from /* w */ where */ FROM t -- where n\n"
                        "JOIN c ON a IS DISTINCT FROM x WHERE a = CASE WHEN b = 1 THEN 2 ELSE 3 END /* c */ "
                        "GROUP BY a HAVING count(*) > 1 ORDER BY offset, t.b DESC OFFSET 5 ROWS OPTION (FAST 1)"_s;
    EXPECT_EQ(TnvSQL::GetFieldsInSelect(sql), u"'from where', [order by],  (SELECT max(b) FROM v WHERE z = 2)"_s);
    EXPECT_EQ(TnvSQL::GetFrom(sql), u"t \nJOIN c ON a IS DISTINCT FROM x"_s);
    // The flag decides whether comments are left out, as here, or kept, as in the next line.
    EXPECT_EQ(TnvSQL::GetWhere(sql, true), u"a = CASE WHEN b = 1 THEN 2 ELSE 3 END"_s);
    EXPECT_EQ(TnvSQL::GetWhere(sql, false), u"a = CASE WHEN b = 1 THEN 2 ELSE 3 END /* c */"_s);
    EXPECT_EQ(TnvSQL::GetOrderBy(sql), u"offset, t.b DESC"_s);
    // The text holds two statements. The WHERE belongs to the second, so the first has none.
    EXPECT_EQ(TnvSQL::GetWhere(u"select a from t select b from u where c = 1"_s), QString());
}

TEST(SQL, SetWherePutsTheClauseInItsPlace)
{
    // A new clause goes before ORDER BY, a semicolon or a trailing comment, and an empty condition
    // removes the old clause. A condition that ends in a line comment gets a line break after it,
    // or the ORDER BY would become part of the comment. Anything but a SELECT comes back
    // unchanged.
    const TEdit cases[] = {
        {u"select a from t order by a"_s, u"b = 1"_s, u"select a from t WHERE b = 1 order by a"_s},
        {u"select a from t;"_s, u"b = 1"_s, u"select a from t WHERE b = 1;"_s},
        {u"select a from t -- all"_s, u"b = 1"_s, u"select a from t WHERE b = 1 -- all"_s},
        {u"select a from t where(x=1)group by a"_s, u"b = 1"_s, u"select a from t where b = 1 group by a"_s},
        {u"select a from t order by a"_s, u"b = 1 -- c"_s, u"select a from t WHERE b = 1 -- c\r\n order by a"_s},
        {u"select a from t where x = 1 order by a"_s, {}, u"select a from t order by a"_s},
        {u"select a from t -- c\nwhere x = 1 order by a"_s, {}, u"select a from t -- c\n order by a"_s},
        {u"exec p 'select'"_s, u"b = 1"_s, u"exec p 'select'"_s},
    };
    for (const auto& [sql, condition, expected] : cases)
        EXPECT_EQ(TnvSQL::SetWhere(sql, condition), expected);
}

TEST(SQL, AddWhereKeepsTheMeaningOfBothSides)
{
    // AND binds tighter than OR, so a side with an OR at its top level gets parentheses. One that
    // already has them, or has OR only in a string, gets none. After a line comment the closing
    // parenthesis needs a new line, and a blank addition changes nothing.
    const TEdit cases[] = {
        {u"a = 1"_s, u"b = 2"_s, u"a = 1 AND b = 2"_s},
        {u"a = 1 or a = 2"_s, u"b = 1 OR b = 2"_s, u"(a = 1 or a = 2) AND (b = 1 OR b = 2)"_s},
        {u"(a = 1 OR a = 2)"_s, u"b = ' OR '"_s, u"(a = 1 OR a = 2) AND b = ' OR '"_s},
        {u"a = 1 OR a = 2 -- c"_s, u"b = 2"_s, u"(a = 1 OR a = 2 -- c\r\n) AND b = 2"_s},
        {u"a = 1"_s, u" "_s, u"a = 1"_s},
    };
    const QString head = u"select * from t where "_s;
    for (const auto& [old, added, expected] : cases)
        EXPECT_EQ(TnvSQL::AddWhere(head + old, added, false), head + expected);
}

TEST(SQL, AddOrderByAppendsWhatIsMissing)
{
    // Fields are compared without regard to case, so "B, c" adds just c to "a,b". The comma inside
    // isnull(a,0) doesn't separate fields. In a union the ORDER BY belongs to the whole and
    // follows the last SELECT, but stands before FOR XML.
    const TEdit cases[] = {
        {u"select * from t order by a,b"_s, u"B, c"_s, u"select * from t order by a, b, c"_s},
        {u"select * from t order by isnull(a,0)"_s, u"isnull(b,0)"_s,
            u"select * from t order by isnull(a,0), isnull(b,0)"_s},
        {u"select a from t union all select a from u for xml auto"_s, u"a"_s,
            u"select a from t union all select a from u ORDER BY a for xml auto"_s},
        {u"select a from t union select a from u where b = 1 order by 1"_s, u"a"_s,
            u"select a from t union select a from u where b = 1 order by 1, a"_s},
    };
    for (const auto& [sql, fields, expected] : cases)
        EXPECT_EQ(TnvSQL::AddOrderBy(sql, fields), expected);
}

TEST(SQL, LimitGivesOneValidLine)
{
    // The line comment has to go, or it would swallow the FROM once the lines are joined, while
    // the line break inside the string stays. An existing TOP is only ever lowered: 500 becomes
    // 10, but 3 remains 3.
    const std::pair<QString, QString> cases[] = {
        {u"select distinct a from t"_s, u"select distinct TOP 10 a from t"_s},
        {u"select\ta -- first\r\nfrom t where b = 'x\ny'"_s, u"select TOP 10 a   from t where b = 'x\ny'"_s},
        {u"select top (500) a from t"_s, u"select TOP 10 a from t"_s},
        {u"select top 3 a from t"_s, u"select TOP 3 a from t"_s},
        {u"exec\tp"_s, u"exec\tp"_s},
    };
    for (auto [sql, expected] : cases)
        EXPECT_EQ(TnvSQL::LimitResultRowsTo(sql, 10, false), expected);
}

TEST(SQL, AddsFieldsAndPersistsOnlyWhenAsked)
{
    QString sql = u"select distinct a,\nisnull(b, 0) from t"_s;
    // Replaces the field list but leaves sql as it was, so the next call still starts from a and
    // isnull(b, 0).
    EXPECT_EQ(TnvSQL::AddFieldsToSelect(sql, u"count(*)"_s, true, false), u"select distinct count(*) from t"_s);
    // Here sql itself is changed. A is skipped because a is already selected, and isnull(c, 0) is
    // added.
    TnvSQL::AddFieldsToSelect(sql, u"A, isnull(c, 0)"_s, false, true);
    EXPECT_EQ(sql, u"select distinct a, isnull(b, 0), isnull(c, 0) from t"_s);
}

TEST(SQL, ReplacesOrRemovesTheCriterionOnAField)
{
    // An unqualified replacement takes over the old qualifier, so t.[X] with "x = 2" gives "t.x =
    // 2", while u.x keeps its own. An empty argument removes the criterion with its joint. Where x
    // is part of a calculation, or the BETWEEN is incomplete, the text stays as it is.
    const TEdit cases[] = {
        {u"x = :px AND y = 1"_s, u"x IN (1,2)"_s, u"x IN (1,2) AND y = 1"_s},
        {u"t.[X] >= dateadd(day, -1, :d) OR y = 1"_s, u"x = 2"_s, u"t.x = 2 OR y = 1"_s},
        {u"t.x NOT LIKE 'a!%' ESCAPE '!'"_s, u"u.x = 2"_s, u"u.x = 2"_s},
        {u"x NOT IN (')', (2)) AND y = 1"_s, {}, u"y = 1"_s},
        {u"y = 1 AND t.x IS NOT NULL"_s, {}, u"y = 1"_s},
        {u"a = 1 OR x BETWEEN :f AND :t AND b = 1"_s, {}, u"a = 1 OR b = 1"_s},
        {u"a = 1 AND NOT (x = 1) OR b = 1"_s, {}, u"a = 1 OR b = 1"_s},
        {u"(a = 1 OR x = -1) AND b = 1"_s, {}, u"(a = 1) AND b = 1"_s},
        {u"a = 1 -- c\nAND x = 1 AND b = 1"_s, {}, u"a = 1 -- c\n AND b = 1"_s},
        {u"a IN (SELECT a FROM u WHERE x = 1) AND x = 2"_s, {}, u"a IN (SELECT a FROM u WHERE x = 1)"_s},
        {u"x + 1 = 2"_s, u"x = 0"_s, u"x + 1 = 2"_s},
        {u"1 + x = 2"_s, u"x = 0"_s, u"1 + x = 2"_s},
        {u"x BETWEEN 1"_s, u"x = 0"_s, u"x BETWEEN 1"_s},
    };
    // The field also stands in the select list and the ORDER BY, where it must not be touched.
    const auto statement = [](const QString& condition) {
        return u"select x from t where %1 order by x"_s.arg(condition);
    };
    for (const auto& [condition, criterion, expected] : cases) {
        QString sql = statement(condition);
        EXPECT_EQ(TnvSQL::ReplaceWhereCriterion(sql, u"x"_s, criterion, false), statement(expected));
    }

    QString sql = statement(u"((x BETWEEN 1 AND 5))"_s);
    EXPECT_TRUE(TnvSQL::WhereContainsCriterion(sql, u"X"_s));
    // With the only criterion gone, both pairs of parentheses and the WHERE itself must go too.
    TnvSQL::ReplaceWhereCriterion(sql, u"x"_s, {}, true);
    EXPECT_EQ(sql, u"select x from t order by x"_s);
    // None of these is the field x: the first is a table's name, the second a string, the third a
    // parameter.
    EXPECT_FALSE(TnvSQL::WhereContainsCriterion(statement(u"x.a = 'x' AND b = :x"_s), u"x"_s));
}

TEST(SQL, NamesTheTableOfASimpleFromOnly)
{
    // A bare alias is cut off, and the comma inside [a, b] belongs to the name. A list of tables
    // or a subquery names no single table, which gives an empty text.
    const std::pair<QString, QString> cases[] = {
        {u"tTK_SetSubj /* c */\ts"_s, u"tTK_SetSubj"_s},
        {u"dbo.[a, b] s"_s, u"dbo.[a, b]"_s},
        {u"t AS s"_s, u"t AS s"_s},
        {u"t, u"_s, {}},
        {u"(select a from t) s"_s, {}},
    };
    for (const auto& [from, expected] : cases)
        EXPECT_EQ(TnvSQL::GetTableName(u"select * from "_s + from + u" where a = 1"_s), expected);
}

// Uses the text as its own argument too, so that malformed SQL arrives on both sides of an edit.
// The results don't matter.
void RunEveryOperation(QString sql)
{
    TnvSQL::AddWhere(sql, sql, false);
    TnvSQL::SetWhere(sql, {});
    TnvSQL::AddOrderBy(sql, sql);
    TnvSQL::GetTableName(sql);
    TnvSQL::LimitResultRowsTo(sql, 1, false);
    TnvSQL::AddFieldsToSelect(sql, sql, false, false);
    TnvSQL::ReplaceWhereCriterion(sql, u"x"_s, {}, false);
    TnvSQL::ReplaceWhereCriterion(sql, u"x"_s, sql, false);
}

TEST(SQL, SurvivesMalformedText)
{
    // The line break becomes a piece of its own, so that a line comment can also end.
    const QStringList pieces = u"select distinct top from where order by group union all ( ) ( ) x x . = 1 , ' [ /* -- "
                               "\n and or not between in is null case end percent with ties offset ; :"_s.split(u' ');
    const QString starts[] = {{}, u"select "_s, u"select top "_s, u"select a from t where "_s};
    // The fixed seed yields the same texts in each run, so a failure can be repeated.
    std::mt19937 random(4);
    for (int round = 0; round < 2000; ++round) {
        QString sql = starts[round % 4];
        // Adds from none to eight pieces, so the bare starts are tried as well.
        for (auto count = random() % 9; count > 0; --count)
            sql += pieces[random() % pieces.size()] + u' ';
        EXPECT_NO_THROW(RunEveryOperation(sql)) << sql.toStdString();
    }
    // Parentheses nested this deep and never closed would exhaust the stack if each level cost a
    // recursive call.
    EXPECT_NO_THROW(RunEveryOperation(u"select a from t where "_s + u"("_s.repeated(50'000) + u"x = 1"_s));
}

} // namespace
} // namespace korvale
