#pragma once

// The facade's helper for editing SELECT statements. Nothing raises: a text that lacks what an operation needs
// reads as empty and comes back unchanged. With `persistChanges` the result also replaces `sql`.

#include "common/lib/LibBase.h"

#include <QByteArray>
#include <QString>

namespace korvale {

enum class TnvSQLParserType { sqpSDAC };

class TnvSQL : public TnvLibBase {
public:
    TnvSQLParserType ParserType() const { return FParserType; }
    void ChangeParser(TnvSQLParserType parserType) { FParserType = parserType; }

    static QString GetWhere(const QString& sql, bool omitComment = true);
    static QString SetWhere(const QString& sql, const QString& condition, bool omitComment = true);
    static QString AddWhere(const QString& sql, const QString& condition, bool omitComment = true);
    static QString GetFrom(const QString& sql, bool omitComment = true);
    static QString GetOrderBy(const QString& sql);
    static QString SetOrderBy(const QString& sql, const QString& fields);
    static QString AddOrderBy(const QString& sql, const QString& fields);

    // Every tab and line break becomes a blank, wherever it stands.
    static QByteArray NormalizeWhiteSpace(QByteArray text);

    // These three give one line. A lower limit that the statement already has stays in force.
    static QString LimitResultRowsTo(QString& sql, int limit, bool persistChanges);
    static QString AddFieldsToSelect(QString& sql, const QString& fields, bool replaceExisting, bool persistChanges);
    static QString GetFieldsInSelect(const QString& sql);

    // Both look at the first mention of the field in the WHERE clause, outside its sub-selects.
    // An empty `newCriterion` removes the criterion together with the word that joins it to the rest.
    static bool WhereContainsCriterion(const QString& sql, const QString& fieldName);
    static QString ReplaceWhereCriterion(
        QString& sql, const QString& fieldName, const QString& newCriterion, bool persistChanges);

    // Of a table with an alias the table; nothing for several tables or a sub-select; else the whole FROM part.
    static QString GetTableName(const QString& sql);

private:
    TnvSQLParserType FParserType = TnvSQLParserType::sqpSDAC;
};

} // namespace korvale
