#pragma once

// What the file formats share: walking the records, a text for values that no locale changes, and appending records.

#include "dataset/DataSet.h"

namespace korvale {

/// A file to be imported is not of its format, or is damaged.
KORVALE_DECLARE_EXCEPTION(EImportError, EStreamError);

[[noreturn]] void FailImport(const QString& fileName, const QString& reason);

/// Calls `visit` on every record from the first, with the controls disabled.
void ForEachRecord(TDataSet& dataSet, const std::function<void()>& visit);

/// Writes what `content` makes to the file. An error goes to the log and gives false; an earlier file then stays.
bool TryExport(const TDataSet& dataSet, const QString& fileName, const std::function<QByteArray()>& content);

/// Windows-1250, or UTF-8 with its byte order mark when the text holds a character that the code page lacks.
QByteArray EncodeWhole(const QString& text);

/// Numbers exactly and with a point, dates as in ISO 8601, binary values in Base64. Not for Null.
QString InvariantText(const QVariant& value, TFieldType type);
/// The inverse. Raises EConvertError.
QVariant InvariantValue(const QString& text, TFieldType type);

/// Raises EConvertError unless the whole text is Base64.
QByteArray DecodeBase64(const QString& text);

/// The field of that name, if it can take a value from a file.
TField* FieldToFill(const TDataSet& dataSet, const QString& name);

/// Appends a record, lets `fill` write its fields and posts it. After an error no record is left half made.
void AppendFilled(TDataSet& dataSet, const std::function<void()>& fill);

/// Calls `append` for each index, with the controls disabled. A conversion error is told the record's place.
void ImportRecords(
    TDataSet& dataSet, const QString& fileName, qsizetype count, const std::function<void(qsizetype index)>& append);

} // namespace korvale
