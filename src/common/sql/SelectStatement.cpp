/*
 * Reads the first SELECT outside parentheses once, in the constructor, and notes for each of its
 * clauses which tokens it spans. Later calls only read that state: they turn token extents into
 * character spans of FSql and return a new string with the span replaced. FEnd is the first token
 * after the clauses, where options or a next statement begin, and it bounds where an ORDER BY can
 * be added. Without such a SELECT there are no extents, so clauses read as empty and edits return
 * the text as it was.
 */
#include "common/sql/SelectStatement.h"

#include "common/sql/SqlText.h"
#include "platform/Literals.h"

#include <algorithm>

namespace korvale {

namespace {

using enum TSqlClause;

struct TKeyword {
    TSqlClause Clause;
    QStringView Word;
    bool TakesBy;
};

// KeywordOf indexes this table by the value of the clause, so the rows must stand in the order of
// TSqlClause. FindClauses relies on the same order to tell a later clause from an earlier one.
constexpr std::array<TKeyword, 7> Keywords{{
    {scSelect, u"SELECT", false},
    {scInto, u"INTO", false},
    {scFrom, u"FROM", false},
    {scWhere, u"WHERE", false},
    {scGroupBy, u"GROUP", true},
    {scHaving, u"HAVING", false},
    {scOrderBy, u"ORDER", true},
}};

const TKeyword& KeywordOf(TSqlClause clause)
{
    return Keywords[static_cast<size_t>(clause)];
}

// Whether the two characters would run together into one token.
bool Touch(QChar left, QChar right)
{
    return !left.isSpace() && !right.isSpace() && right != u';';
}

} // namespace

TSelectStatement::TSelectStatement(QString sql)
    : FSql(std::move(sql))
    , FTokens(SignificantSqlTokens(FSql))
{
    // The depth test passes over the query in "WITH x AS (SELECT 1) SELECT ..." and finds the main
    // one.
    const auto select = std::ranges::find_if(
        FTokens, [](const TSqlToken& token) { return token.Depth == 0 && token.IsWord(u"SELECT"); });
    if (select != FTokens.end())
        FindClauses(static_cast<size_t>(select - FTokens.begin()));
}

void TSelectStatement::FindClauses(size_t select)
{
    const size_t list = select + (IsWordAt(select + 1, {u"DISTINCT", u"ALL"}) ? 2 : 1);
    // An extent holds the keyword, the first token of the body and the token after the last. Body
    // and end are equal while the clause is empty.
    TExtent* open = &FExtents.front().emplace(TExtent{select, list, list});
    TSqlClause reached = scSelect;
    bool inLaterQuery = false;
    bool awaitsQuery = false;
    int openCases = 0;

    for (FEnd = list; FEnd < FTokens.size(); ++FEnd) {
        const TSqlToken& token = FTokens[FEnd];
        if (token.Depth > 0 || FTokens[FEnd - 1].IsSymbol(u".")) {
            // Part of an expression or of a name.
        } else if (awaitsQuery) {
            // The SELECT after UNION is used up here; in EndsClausesAt it would count as the next
            // statement. ALL keeps the wait going.
            awaitsQuery = token.IsWord(u"ALL");
        } else if (token.IsWord(u"CASE")) {
            ++openCases;
        } else if (openCases > 0) {
            // This must come before EndsClausesAt, where the ELSE and END of a CASE would end the
            // clauses.
            openCases -= token.IsWord(u"END") ? 1 : 0;
        } else if (token.IsAnyWord({u"UNION", u"EXCEPT", u"INTERSECT"})) {
            inLaterQuery = awaitsQuery = true;
            open = nullptr;
        } else if (EndsClausesAt(FEnd, reached == scOrderBy)) {
            // No value compares less than any clause, so an ordinary word opens nothing, and
            // neither does a clause that is repeated or out of order. After a UNION only ORDER BY
            // counts, because it sorts the combined result; the other clauses stay those of the
            // first query.
            break;
        } else if (const auto clause = ClauseAt(FEnd); clause > reached && (!inLaterQuery || clause == scOrderBy)) {
            reached = *clause;
            const size_t body = FEnd + (KeywordOf(reached).TakesBy ? 2 : 1);
            open = &FExtents[static_cast<size_t>(reached)].emplace(TExtent{FEnd, body, body});
        }
        // For GROUP BY at token 7 the end is already 9, and the maximum keeps it from falling back
        // to 8.
        if (open)
            open->End = std::max(open->End, FEnd + 1);
    }
}

bool TSelectStatement::IsWordAt(size_t index, std::initializer_list<QStringView> words) const
{
    return index < FTokens.size() && FTokens[index].IsAnyWord(words);
}

std::optional<TSqlClause> TSelectStatement::ClauseAt(size_t index) const
{
    // The FROM in "a IS DISTINCT FROM b" belongs to a comparison. "SELECT DISTINCT FROM" is not
    // caught, as SELECT stands before DISTINCT there.
    const bool isComparison = index > 1 && IsWordAt(index - 1, {u"DISTINCT"}) && IsWordAt(index - 2, {u"IS", u"NOT"});
    for (const TKeyword& keyword : Keywords) {
        if (!isComparison && FTokens[index].IsWord(keyword.Word) && (!keyword.TakesBy || IsWordAt(index + 1, {u"BY"})))
            return keyword.Clause;
    }
    return std::nullopt;
}

// A trailing option ends the clauses, and so does the next statement, which needs no semicolon before it.
bool TSelectStatement::EndsClausesAt(size_t index, bool ordering) const
{
    const TSqlToken& token = FTokens[index];
    // Other words after FOR leave the clause open, as in FROM t FOR SYSTEM_TIME.
    if (token.IsWord(u"FOR"))
        return IsWordAt(index + 1, {u"XML", u"JSON", u"BROWSE", u"UPDATE", u"READ"});
    if (token.IsWord(u"OFFSET")) { // not reserved: it may name a column
        const TSqlToken& previous = FTokens[index - 1];
        // In "ORDER BY a OFFSET 5 ROWS" the word follows a complete operand and ends the clauses;
        // in "ORDER BY a, OFFSET" the comma still awaits one, so it is a column.
        const bool awaitsOperand =
            previous.IsWord(u"BY") || (previous.Kind == TSqlTokenKind::tkSymbol && !previous.IsSymbol(u")"));
        return ordering && !awaitsOperand;
    }
    return token.IsSymbol(u";")
        || token.IsAnyWord({u"OPTION", u"SELECT", u"INSERT", u"UPDATE", u"DELETE", u"DECLARE", u"SET", u"EXEC",
            u"EXECUTE", u"IF", u"ELSE", u"WHILE", u"BEGIN", u"END", u"RETURN", u"PRINT", u"CREATE", u"ALTER", u"DROP",
            u"TRUNCATE", u"COMMIT", u"ROLLBACK"});
}

// Without comments the span runs from the first body token to the last, so comments at either edge
// lie outside it and survive a replacement. With them it reaches to the next token after the
// clause. A caller that reads a body and writes it back must use the same flag both times, or edge
// comments are lost or doubled.
TSelectStatement::TSpan TSelectStatement::BodySpan(const TExtent& extent, bool omitComments) const
{
    const qsizetype afterKeyword = FTokens[extent.Body - 1].End();
    if (omitComments)
        return {extent.Body < extent.End ? FTokens[extent.Body].Start : afterKeyword, FTokens[extent.End - 1].End()};

    const qsizetype next = extent.End < FTokens.size() ? FTokens[extent.End].Start : FSql.size();
    const QStringView body = QStringView(FSql).sliced(afterKeyword, next - afterKeyword).trimmed();
    // The view points into FSql, so the difference of the pointers is its offset there. An empty
    // body takes the place after the keyword instead.
    const qsizetype start = body.isEmpty() ? afterKeyword : body.constData() - FSql.constData();
    return {start, start + body.size()};
}

QString TSelectStatement::Clause(TSqlClause clause, bool omitComments) const
{
    if (!Has(clause))
        return {};
    const TSpan span = BodySpan(*Extent(clause), omitComments);
    const QString text = FSql.sliced(span.Start, span.End - span.Start);
    return omitComments ? WithoutSqlComments(text) : text;
}

// ORDER BY goes behind the last query of a UNION, other clauses behind the nearest earlier one
// present. The walk back ends at SELECT at the latest, which WithClause has made sure of.
qsizetype TSelectStatement::PlaceFor(TSqlClause clause) const
{
    if (clause == scOrderBy)
        return FTokens[FEnd - 1].End();
    size_t before = static_cast<size_t>(clause);
    while (!FExtents[before])
        --before;
    return FTokens[FExtents[before]->End - 1].End();
}

QString TSelectStatement::Spliced(TSpan span, const QString& text) const
{
    QString result = FSql.first(span.Start);
    for (const QString& piece : {text, FSql.sliced(span.End)}) {
        if (!result.isEmpty() && !piece.isEmpty() && Touch(result.back(), piece.front()))
            result += u' ';
        result += piece;
    }
    return result;
}

QString TSelectStatement::WithClause(TSqlClause clause, QStringView text, bool omitComments) const
{
    const bool removing = SignificantSqlTokens(text).empty();
    if (!Has(scSelect) || (removing && (clause == scSelect || !Has(clause))))
        return FSql;

    const QString body = ClosedSql(text.trimmed());
    if (!Has(clause)) {
        const TKeyword& keyword = KeywordOf(clause);
        const qsizetype place = PlaceFor(clause);
        return Spliced({place, place}, keyword.Word.toString() + (keyword.TakesBy ? u" BY "_s : u" "_s) + body);
    }

    const TExtent& extent = *Extent(clause);
    TSpan span = BodySpan(extent, omitComments);
    if (!removing)
        return Spliced(span, body);

    // The blanks before the keyword go too, unless they end a line comment.
    const qsizetype previous = FTokens[extent.Keyword - 1].End();
    span.Start = FTokens[extent.Keyword].Start;
    // "SELECT a FROM t WHERE b = 1 ORDER BY a" is cut from 15, the end of "t", and the blank
    // before ORDER stays as the separator.
    if (QStringView(FSql).sliced(previous, span.Start - previous).trimmed().isEmpty())
        span.Start = previous;
    return Spliced(span, {});
}

QString TSelectStatement::WithCondition(QStringView condition, bool omitComments) const
{
    if (SignificantSqlTokens(condition).empty())
        return FSql;
    return WithClause(scWhere, AndSqlConditions(Clause(scWhere, omitComments), condition), omitComments);
}

// The index of the first token of the select list proper.
size_t TSelectStatement::EndOfTop() const
{
    const TExtent& list = *Extent(scSelect);
    if (!IsWordAt(list.Body, {u"TOP"}) || list.Body + 1 >= list.End)
        return list.Body;
    size_t end = list.Body + 2;
    if (FTokens[end - 1].IsSymbol(u"(")) {
        // The step past each token also takes the closing parenthesis, whose depth is 0 again.
        while (end < list.End && FTokens[end++].Depth > 0) { }
    }
    if (IsWordAt(end, {u"PERCENT"}))
        ++end;
    if (IsWordAt(end, {u"WITH"}) && IsWordAt(end + 1, {u"TIES"}))
        end += 2;
    return end;
}

std::optional<qint64> TSelectStatement::RowLimit() const
{
    if (!Has(scSelect))
        return std::nullopt;
    const size_t top = Extent(scSelect)->Body;
    const size_t length = EndOfTop() - top;
    // "TOP 5" has two tokens and "TOP (5)" four. "TOP 5 WITH TIES" has four as well, hence the
    // test for the parenthesis; other lengths are no plain row count.
    const bool enclosed = length == 4 && FTokens[top + 1].IsSymbol(u"(");
    if (length != 2 && !enclosed)
        return std::nullopt;
    bool isNumber = false;
    const qint64 rows = FTokens[top + (enclosed ? 2 : 1)].Text.toLongLong(&isNumber);
    return isNumber ? std::optional(rows) : std::nullopt;
}

QString TSelectStatement::WithRowLimit(qint64 rows) const
{
    if (!Has(scSelect))
        return FSql;
    // Without a TOP the span is empty and this inserts: "SELECT DISTINCT a" gets "TOP 10" at 15,
    // after DISTINCT, where T-SQL wants it. An existing TOP goes with its PERCENT and WITH TIES.
    const TSpan top{FTokens[Extent(scSelect)->Body - 1].End(), FTokens[EndOfTop() - 1].End()};
    return Spliced(top, u"TOP "_s + QString::number(rows));
}

} // namespace korvale
