#pragma once

// How an update statement names the values of the current record.

#include "dataset/Params.h"
#include "sqlserver/update/UpdateStatements.h"

namespace korvale {

class TCustomMSDataSet;

/// ":Name" and ":OLD_Name". A field whose name cannot be a parameter's goes by its column number.
QString NewValueParam(const TField& field);
QString OldValueParam(const TField& field);

/// The value by which the server knows the record: the old one, except when a record just written is read again.
QVariant KnownValue(const TField& field, TStatementTypes types);

/// The parameters of `sql`. One that names neither a field nor a parameter of the dataset has no value.
TParams RecordParams(TCustomMSDataSet& dataSet, const QString& sql, TStatementTypes types);

} // namespace korvale
