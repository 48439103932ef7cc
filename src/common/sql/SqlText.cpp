/*
 * Takes lists and conditions apart and puts them together again by walking the tokens of
 * TokenizeSql instead of searching the raw text. The splitting functions cut only at tokens of
 * depth 0 and slice the text between two cuts by the tokens' offsets. The joining functions pass
 * each piece through ClosedSql, so that a trailing line comment cannot swallow what is appended.
 */
#include "common/sql/SqlText.h"

#include "common/sql/SqlLexer.h"
#include "platform/Literals.h"

#include <QSet>

#include <algorithm>

namespace korvale {

namespace {

using enum TSqlTokenKind;

QString Grouped(QStringView condition)
{
    // Without the closing line break, a condition ending in "-- note" would turn the parenthesis
    // or the AND behind it into comment.
    const QString closed = ClosedSql(condition.trimmed());
    const bool hasAlternatives = std::ranges::any_of(SplitSqlCondition(condition), &TSqlTerm::IsAlternative);
    return hasAlternatives ? u'(' + closed + u')' : closed;
}

} // namespace

QString WithoutSqlComments(QStringView sql)
{
    QString result;
    bool afterComment = false;
    for (const TSqlToken& token : TokenizeSql(sql)) {
        if (afterComment && token.IsSignificant() && !result.isEmpty() && !result.back().isSpace())
            result += u' ';
        afterComment = token.IsComment();
        if (!afterComment)
            result += token.Text;
    }
    return result;
}

QString SqlOnOneLine(QStringView sql)
{
    QString result;
    for (const TSqlToken& token : TokenizeSql(sql)) {
        if (token.Kind == tkBlank || token.Kind == tkBlockComment) {
            for (const QChar c : token.Text)
                result += c == u'\t' || c == u'\n' || c == u'\r' ? u' ' : c;
        } else if (token.Kind != tkLineComment) {
            // The line break behind a dropped line comment is a token of its own and becomes a
            // blank, so the neighbours stay apart.
            result += token.Text;
        }
    }
    return result;
}

QString ClosedSql(QStringView sql)
{
    const TSqlTokens tokens = TokenizeSql(sql);
    // Only the last token counts: when a line break already follows the comment, that token is a
    // blank and the text is returned unchanged.
    return !tokens.empty() && tokens.back().Kind == tkLineComment ? sql.toString() + u"\r\n"_s : sql.toString();
}

QStringList SplitSqlList(QStringView list)
{
    // The offsets below belong to this stripped copy, not to `list`, and the tokens point into it.
    const QString text = WithoutSqlComments(list);
    QStringList items;
    qsizetype start = 0;
    const auto takeUpTo = [&](qsizetype end) {
        if (const QString item = text.sliced(start, end - start).trimmed(); !item.isEmpty())
            items.append(item);
        start = end + 1;
    };
    for (const TSqlToken& token : TokenizeSql(text)) {
        if (token.Depth == 0 && token.IsSymbol(u","))
            takeUpTo(token.Start);
    }
    takeUpTo(text.size());
    return items;
}

QString MergeSqlLists(QStringView list, QStringView additions)
{
    // Duplicates already in `list` stay; those within `additions` are dropped. "a, B" with "b, c,
    // C" gives "a, B, c".
    QStringList items = SplitSqlList(list);
    QSet<QString> present;
    for (const QString& item : items)
        present.insert(item.toCaseFolded());
    for (const QString& item : SplitSqlList(additions)) {
        if (const QString key = item.toCaseFolded(); !present.contains(key)) {
            present.insert(key);
            items.append(item);
        }
    }
    return items.join(u", ");
}

bool TSqlTerm::IsAlternative() const
{
    return Joint.compare(u"OR", Qt::CaseInsensitive) == 0;
}

QList<TSqlTerm> SplitSqlCondition(QStringView condition)
{
    QList<TSqlTerm> terms;
    QString joint;
    qsizetype start = 0;
    const auto takeUpTo = [&](qsizetype end) {
        if (const QStringView text = condition.sliced(start, end - start).trimmed(); !text.isEmpty())
            terms.append({joint, text.toString()});
    };

    int openCases = 0;
    bool inBetween = false;
    for (const TSqlToken& token : TokenizeSql(condition)) {
        if (token.Depth > 0)
            continue;
        if (token.IsWord(u"CASE")) {
            ++openCases;
        } else if (openCases > 0) {
            // Inside a CASE only a nested CASE and END matter, so its AND, OR and BETWEEN leave
            // the other state untouched.
            openCases -= token.IsWord(u"END") ? 1 : 0;
        } else if (token.IsWord(u"BETWEEN") || (inBetween && token.IsWord(u"AND"))) {
            // In "x BETWEEN 1 AND 2 AND y = 3" the first AND only resets the flag; the second one
            // cuts.
            inBetween = !inBetween;
        } else if (token.IsAnyWord({u"AND", u"OR"})) {
            // The term must be taken before `joint` changes, since it belongs to the operator in
            // front of it.
            takeUpTo(token.Start);
            joint = token.Text.toString();
            start = token.End();
        }
    }
    takeUpTo(condition.size());
    return terms;
}

QString JoinSqlCondition(const QList<TSqlTerm>& terms)
{
    QString condition;
    for (const TSqlTerm& term : terms) {
        if (!condition.isEmpty())
            condition += u' ' + term.Joint + u' ';
        condition += ClosedSql(term.Text);
    }
    return condition;
}

QString AndSqlConditions(QStringView left, QStringView right)
{
    // A side of nothing but comments counts as empty. The other side is returned trimmed, without
    // parentheses even if it holds an OR.
    if (SignificantSqlTokens(right).empty())
        return left.trimmed().toString();
    if (SignificantSqlTokens(left).empty())
        return right.trimmed().toString();
    return Grouped(left) + u" AND "_s + Grouped(right);
}

} // namespace korvale
