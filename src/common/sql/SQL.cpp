/*
 * Every question or change here reads its SELECT text afresh into a TSelectStatement, so no state
 * passes from one call to the next. The plain getters and setters hand straight over to it;
 * criteria go through the WHERE body and Criterion.h, and lists that grow go through
 * MergeSqlLists. Where an operation takes persistChanges, Persisted is the last step, so the
 * caller's text is replaced only by a finished result.
 */
#include "common/sql/SQL.h"

#include "common/sql/Criterion.h"
#include "common/sql/SelectStatement.h"
#include "common/sql/SqlText.h"

#include <algorithm>

namespace korvale {

namespace {

using enum TSqlClause;

QString Persisted(QString result, QString& sql, bool persistChanges)
{
    if (persistChanges)
        sql = result;
    return result;
}

} // namespace

QString TnvSQL::GetWhere(const QString& sql, bool omitComment)
{
    return TSelectStatement(sql).Clause(scWhere, omitComment);
}

QString TnvSQL::SetWhere(const QString& sql, const QString& condition, bool omitComment)
{
    return TSelectStatement(sql).WithClause(scWhere, condition, omitComment);
}

QString TnvSQL::AddWhere(const QString& sql, const QString& condition, bool omitComment)
{
    return TSelectStatement(sql).WithCondition(condition, omitComment);
}

QString TnvSQL::GetFrom(const QString& sql, bool omitComment)
{
    return TSelectStatement(sql).Clause(scFrom, omitComment);
}

QString TnvSQL::GetOrderBy(const QString& sql)
{
    return TSelectStatement(sql).Clause(scOrderBy);
}

QString TnvSQL::SetOrderBy(const QString& sql, const QString& fields)
{
    return TSelectStatement(sql).WithClause(scOrderBy, fields);
}

QString TnvSQL::AddOrderBy(const QString& sql, const QString& fields)
{
    const TSelectStatement statement(sql);
    // A missing ORDER BY and one without fields both read as empty, and then the new fields stand
    // alone.
    const QString present = statement.Clause(scOrderBy);
    return statement.WithClause(scOrderBy, present.isEmpty() ? fields : MergeSqlLists(present, fields));
}

QByteArray TnvSQL::NormalizeWhiteSpace(QByteArray text)
{
    return text.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
}

QString TnvSQL::LimitResultRowsTo(QString& sql, int limit, bool persistChanges)
{
    const TSelectStatement statement(sql);
    if (!statement.Has(scSelect))
        return sql;
    // A limit that is there can only fall: with 100 asked for, TOP 50 stays 50 and TOP 500 becomes
    // TOP 100. RowLimit has no value for a variable or a percentage, and then the new limit
    // replaces that TOP.
    const qint64 rows = std::min<qint64>(limit, statement.RowLimit().value_or(limit));
    return Persisted(SqlOnOneLine(statement.WithRowLimit(rows)), sql, persistChanges);
}

QString TnvSQL::AddFieldsToSelect(QString& sql, const QString& fields, bool replaceExisting, bool persistChanges)
{
    const TSelectStatement statement(sql);
    if (!statement.Has(scFrom))
        return sql;
    const QString present = statement.Clause(scSelect);
    const QString list = replaceExisting || present.isEmpty() ? fields : MergeSqlLists(present, fields);
    return Persisted(SqlOnOneLine(statement.WithClause(scSelect, list)), sql, persistChanges);
}

QString TnvSQL::GetFieldsInSelect(const QString& sql)
{
    const TSelectStatement statement(sql);
    return statement.Has(scFrom) ? SqlOnOneLine(statement.Clause(scSelect)) : QString();
}

bool TnvSQL::WhereContainsCriterion(const QString& sql, const QString& fieldName)
{
    return ConditionMentions(GetWhere(sql), fieldName);
}

QString TnvSQL::ReplaceWhereCriterion(
    QString& sql, const QString& fieldName, const QString& newCriterion, bool persistChanges)
{
    const TSelectStatement statement(sql);
    // The clause is read and written back with its comments, so both steps cover the same span.
    // When the only criterion goes, the condition is empty and WithClause takes out the word WHERE
    // too.
    const auto condition = WithCriterionReplaced(statement.Clause(scWhere, false), fieldName, newCriterion);
    return condition ? Persisted(statement.WithClause(scWhere, *condition, false), sql, persistChanges) : sql;
}

QString TnvSQL::GetTableName(const QString& sql)
{
    const QString from = GetFrom(sql);
    // One gap is taken for the one before an alias: "orders o" gives "orders". "orders AS o" has
    // two and comes back whole.
    std::vector<qsizetype> gaps;
    for (const TSqlToken& token : TokenizeSql(from)) {
        if (token.IsWord(u"SELECT") || token.IsSymbol(u","))
            return {};
        if (token.Kind == TSqlTokenKind::tkBlank)
            gaps.push_back(token.Start);
    }
    return gaps.size() == 1 ? from.first(gaps.front()) : from;
}

} // namespace korvale
