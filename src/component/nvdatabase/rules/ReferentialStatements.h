#pragma once

// The INSERT and UPDATE statements that write a record into a business table and fill its audit columns, and the
// bits of `Tag` that steer them.

#include "dataset/DataSet.h"
#include "sqlserver/Errors.h"

namespace korvale {

/// Of a dataset: its records are written into its `RITable`.
inline constexpr qint64 TagReferential = 16;
/// Of a field: it is left out of the statements.
inline constexpr qint64 TagNeverWritten = 16;
/// Of a key field, and of its dataset: it has changed, and a procedure of the database carries the change out.
inline constexpr qint64 TagKeyChanged = 32;
/// A field with exactly this tag is written even though it is read-only.
inline constexpr qint64 TagWrittenAnyway = 1;

inline constexpr QStringView IdentityField = u"anQId";

using TFieldList = std::vector<const TField*>;

/// The data fields that their tags, and the server, allow to be written.
TFieldList WritableFields(const TDataSet& dataSet);
/// Of those, the changed and the audit fields of the record being edited; all of them when there are none such.
TFieldList FieldsToWrite(const TDataSet& dataSet);

QString ColumnList(const TFieldList& fields);
// Both are empty when there are no fields.
QString InsertStatement(const QString& table, const TFieldList& fields, int userId);
QString UpdateStatement(const QString& table, const TFieldList& fields, int userId, const QString& condition);

/// What follows the statement's own WHERE; empty when it has none.
QString ConditionOf(const QString& statement);
EDAError MissingCondition(const QString& table);

} // namespace korvale
