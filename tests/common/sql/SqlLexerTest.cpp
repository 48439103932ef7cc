/*
 * Checks how SQL text is cut into tokens and how lists and conditions are split into their parts.
 * The token cases run through Describe, which folds a token sequence into one string to compare;
 * the others compare names, items or terms directly. All input is literal text, so no server takes
 * part.
 */
#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "main/Printers.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

using testing::ElementsAre;

// Each token but the blanks as its kind's initial and its text.
QString Describe(QStringView sql)
{
    // The letters below stand in the order of the token kinds, since the kind's number picks one;
    // reordering the kinds without the string would mislabel tokens.
    QStringList described;
    for (const TSqlToken& token : TokenizeSql(sql)) {
        if (token.Kind != TSqlTokenKind::tkBlank)
            described.append(u"WQSNVPYLB"_s[static_cast<int>(token.Kind)] + (u':' + token.Text.toString()));
    }
    return described.join(u'|');
}

TEST(SqlLexer, CutsTokensWhereTheServerDoes)
{
    const std::pair<QStringView, QStringView> cases[] = {
        {u"N'it''s :a' n", u"S:N'it''s :a'|W:n"},
        {u"[a]]b].\"c\"\"d\"", u"Q:[a]]b]|Y:.|Q:\"c\"\"d\""},
        {u"/* a /* ' */ b */x--' y\r\nz", u"B:/* a /* ' */ b */|W:x|L:--' y|W:z"},
        {u"1.5e-3 .5 0x1F 1FROM 2else", u"N:1.5e-3|N:.5|N:0x1F|N:1|W:FROM|N:2|W:else"},
        {u"@@rowcount<>:števec #t$1", u"V:@@rowcount|Y:<>|P::števec|W:#t$1"},
        {u"geography::Point : a", u"W:geography|Y:::|W:Point|Y::|W:a"},
        {u"a 'never closed", u"W:a|S:'never closed"},
        {u"/*/ a", u"B:/*/ a"},
    };
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(Describe(sql), expected.toString());
}

TEST(SqlLexer, NamesLoseTheirQuotes)
{
    QStringList names;
    for (const TSqlToken& token : SignificantSqlTokens(u"[a]]b] \"c\"\"d\" :e f ["))
        names.append(token.Name());
    EXPECT_THAT(names, ElementsAre(u"a]b"_s, u"c\"d"_s, u"e"_s, u"f"_s, QString()));
}

TEST(SqlText, SplitsAListAtItsOwnCommasOnly)
{
    // The empty item and the comment with its comma vanish.
    EXPECT_THAT(SplitSqlList(u" isnull(a, 0) desc,, 'x,y' /* , */, [p,q]"),
        ElementsAre(u"isnull(a, 0) desc"_s, u"'x,y'"_s, u"[p,q]"_s));
}

TEST(SqlText, SplitsAConditionAtItsOwnJointsOnly)
{
    const auto terms =
        SplitSqlCondition(u"a BETWEEN 1 AND 2 and (b OR c) OR CASE WHEN d AND e THEN ' OR ' END = f -- g\nAND h");
    EXPECT_THAT(terms,
        ElementsAre(TSqlTerm{{}, u"a BETWEEN 1 AND 2"_s}, TSqlTerm{u"and"_s, u"(b OR c)"_s},
            TSqlTerm{u"OR"_s, u"CASE WHEN d AND e THEN ' OR ' END = f -- g"_s}, TSqlTerm{u"AND"_s, u"h"_s}));
    // Taking the terms from the third on drops the leading OR, and the line break keeps AND out of
    // the comment that ends the term before it.
    EXPECT_EQ(JoinSqlCondition(terms.mid(2)), u"CASE WHEN d AND e THEN ' OR ' END = f -- g\r\n AND h"_s);
}

} // namespace
} // namespace korvale
