#pragma once

// Reads and rewrites the clauses of a SELECT. The statement is the text's first SELECT outside parentheses, so
// sub-selects and common table expressions are passed over. Of a UNION, the clauses are those of its first
// query, and the ORDER BY is that of the whole. A text without such a SELECT reads as empty and is never changed.

#include "common/sql/SqlLexer.h"

#include <array>
#include <optional>

namespace korvale {

// In the order in which they are written. The select list starts behind DISTINCT and includes a TOP.
enum class TSqlClause { scSelect, scInto, scFrom, scWhere, scGroupBy, scHaving, scOrderBy };

class TSelectStatement {
public:
    explicit TSelectStatement(QString sql);

    bool Has(TSqlClause clause) const { return Extent(clause).has_value(); }

    // The clause without its keyword, trimmed; empty when there is none.
    QString Clause(TSqlClause clause, bool omitComments = true) const;

    // The text with the clause replaced, added in its place or, for an empty `text`, removed.
    // With `omitComments` the comments before and after the old clause are no part of it, and so they stay.
    QString WithClause(TSqlClause clause, QStringView text, bool omitComments = true) const;

    // The text with `condition` required besides the present WHERE condition.
    QString WithCondition(QStringView condition, bool omitComments = true) const;

    // The number of a plain TOP n or TOP (n).
    std::optional<qint64> RowLimit() const;

    // The text with " TOP n" behind SELECT or DISTINCT, in place of any TOP that it had.
    QString WithRowLimit(qint64 rows) const;

private:
    // Indexes of tokens: the keyword, the first of the body, and the first that belongs to the clause no more.
    struct TExtent {
        size_t Keyword;
        size_t Body;
        size_t End;
    };
    struct TSpan {
        qsizetype Start;
        qsizetype End;
    };

    void FindClauses(size_t select);
    bool IsWordAt(size_t index, std::initializer_list<QStringView> words) const;
    std::optional<TSqlClause> ClauseAt(size_t index) const;
    bool EndsClausesAt(size_t index, bool ordering) const;
    size_t EndOfTop() const;
    const std::optional<TExtent>& Extent(TSqlClause clause) const { return FExtents[static_cast<size_t>(clause)]; }
    TSpan BodySpan(const TExtent& extent, bool omitComments) const;
    qsizetype PlaceFor(TSqlClause clause) const;
    QString Spliced(TSpan span, const QString& text) const;

    QString FSql;
    TSqlTokens FTokens;
    std::array<std::optional<TExtent>, 7> FExtents;
    size_t FEnd = 0;
};

} // namespace korvale
