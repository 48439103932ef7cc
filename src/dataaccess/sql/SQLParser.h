#pragma once

// A SELECT statement and the rewritings that lookups need. Each returns the new text;
// with `persistChanges` that also becomes the parser's statement.

#include "dataaccess/sql/SQLOrderBy.h"

namespace korvale {

enum class TVoSQLEngine { seDontCare, seMSSQL, seOracle };

class TVoSQLParser {
public:
    explicit TVoSQLParser(QString sql, TVoSQLEngine engine = TVoSQLEngine::seDontCare);

    const QString& SQL() const { return FSQL; }
    TVoSQLEngine SQLEngine() const { return FSQLEngine; }

    QString GetFrom() const;
    QString GetTableName() const;
    QString GetWhere() const;
    QString GetOrderBy() const;
    TVoSQLOrderBy GetOrderByEx() const;
    QString GetFieldsInSelect() const;
    bool WhereContainsCriterion(const QString& fieldName) const;

    QString SetWhere(const QString& condition, bool persistChanges);
    QString AddToWhere(const QString& condition, bool persistChanges);
    QString ReplaceWhereCriterion(const QString& fieldName, const QString& newCriterion, bool persistChanges);
    QString SetOrderBy(const QString& fields, bool persistChanges);
    QString AddToOrderBy(const QString& fields, bool persistChanges);
    QString AddFieldsToSelect(const QString& fields, bool replaceExisting, bool persistChanges);
    QString LimitResultRowsTo(int limit, bool persistChanges);
    /// Counts the rows of the FROM and WHERE clauses. Throws EVoSQLError when there is no FROM.
    QString ConvertSQLToCount(bool persistChanges);

    /// An expression that gives a date column as text. Throws EVoSQLError for seDontCare,
    /// and on SQL Server for any mask but "YYYYMMDD".
    QString ConvertDateFieldToString(const QString& field, const QString& mask) const;

private:
    QString Persisted(QString result, bool persistChanges);

    QString FSQL;
    TVoSQLEngine FSQLEngine;
};

} // namespace korvale
