#pragma once

// Operations on pieces of T-SQL (lists, conditions) that respect literals, quoted names, comments and parentheses.

#include <QList>
#include <QStringList>

namespace korvale {

// Comments give way to a blank where they parted two tokens.
QString WithoutSqlComments(QStringView sql);

// Tabs and line breaks become blanks, one for one, except inside literals and quoted names.
// Line comments are dropped, since they would swallow the rest.
QString SqlOnOneLine(QStringView sql);

// Adds a line break after a trailing line comment, so that more text can follow.
QString ClosedSql(QStringView sql);

// The trimmed items of a list, without comments and without empty ones: "isnull(a, 0), b" has two.
QStringList SplitSqlList(QStringView list);

// `list` followed by those of `additions` that it lacks (ignoring case), joined with ", ".
QString MergeSqlLists(QStringView list, QStringView additions);

struct TSqlTerm {
    QString Joint; // AND or OR as written; empty for the first term
    QString Text;

    bool IsAlternative() const;
    bool operator==(const TSqlTerm&) const = default;
};

// A condition cut at its own AND and OR: not those of a BETWEEN, a CASE or inside parentheses.
QList<TSqlTerm> SplitSqlCondition(QStringView condition);

// The inverse; the first term's joint is left out.
QString JoinSqlCondition(const QList<TSqlTerm>& terms);

// "left AND right", with parentheses around a side that holds an OR. An empty side gives the other.
QString AndSqlConditions(QStringView left, QStringView right);

} // namespace korvale
