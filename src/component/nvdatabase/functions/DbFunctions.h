#pragma once

// The class operations of the database layer: reshaping the SELECT of a dataset, and writing any dataset to a file
// and reading it back.

#include "dataset/DataSet.h"

class QBuffer;

namespace korvale {

// The WHERE condition and the ORDER BY list, without their keywords. Setting an empty one removes it.
QString GetSQLWhere(const QString& sql);
QString SetSQLWhere(const QString& sql, const QString& where);
QString GetSQLOrderBy(const QString& sql);
QString SetSQLOrderBy(const QString& sql, const QString& orderBy);

/// Brings a statement into the server's dialect, which for SQL Server is the text as it stands.
void PassSQLText(const QString& sql, QString& text);

// Each of these accepts null. Only a SQL Server dataset has a text.
QString GetDataSetSQL(const TDataSet* dataSet);
void SetDataSetSQL(TDataSet* dataSet, const QString& sql);
void PostIfEditing(TDataSet* dataSet);
void OpenOrRefresh(TDataSet* dataSet);
void OpenDataSet(TDataSet* dataSet);
void CloseDataSet(TDataSet* dataSet);

class TdbFunctions {
public:
    TdbFunctions() = delete;

    struct TSortField {
        QString Fieldname;
        bool Ascending = true;
        /// An expression to order by in the field's place.
        QString cr_SpecialOrder{};

        bool operator==(const TSortField&) const = default;
    };
    using TSortFields = QList<TSortField>;

    /// What the sql... operations work on: a text, or that of a dataset, which is left as it is.
    struct TSqlSource {
        TSqlSource(QString sql)
            : Text(std::move(sql))
        {
        }
        TSqlSource(const TDataSet* dataSet)
            : Text(GetDataSetSQL(dataSet))
        {
        }

        QString Text;
    };

    // SQL text. Each starts with sqlRemoveEnters, and passes over literals, comments and sub-selects.

    /// Trimmed, with a blank for each CR LF outside literals. Line comments go, since they would swallow the rest.
    static QString sqlRemoveEnters(const TSqlSource& sql);
    /// All between SELECT and FROM, so with any DISTINCT and TOP; empty when there is no FROM.
    static QString sqlGetSelectFromSQL(const TSqlSource& sql);
    static QString sqlSubstituteSelectFields(const TSqlSource& sql, const QString& newFields);
    static QString sqlMakeTopQuery(const TSqlSource& sql, int records);
    static QString sqlGetTableNameFromSQL(const TSqlSource& sql);

    /// A side that holds an OR is put in parentheses.
    static QString sqlAddWhere(const TSqlSource& sql, const QString& condition);
    /// Removes the conditions that start with the field. One in parentheses stays.
    static QString sqlRemoveWhereCondition(const TSqlSource& sql, const QString& fieldName);
    /// Of the conditions joined by AND, those that start with the field or end with the ":parameter", or the others.
    static QString sqlExtractWhereCondition(const TSqlSource& sql, const QString& fieldName, bool returnExtracted);

    /// With a key field, an order that is not empty is made to reach the key and to end there, unless it starts with
    /// it. A written " ASC" stays part of its `Fieldname`.
    static TSortFields sqlGetOrderList(const TSqlSource& sql, const QString& keyFieldName = {});
    static QString sqlSetOrder(const TSqlSource& sql, const TSortFields& sortFields);
    /// Orders by that field alone: descending if the statement was ascending by it, else ascending.
    static QString sqlSetOrderInvert(const TSqlSource& sql, const QString& fieldName);
    static QString SortFieldExpression(const TSortField& sortField);
    static TSortFields RemoveEmpty(TSortFields fields);

    /// Asks the default database; false after any error. Both arguments are SQL, never a user's text.
    static bool IsRecordExists(const QString& from, const QString& where);

    // Records as delimited text, in the process's format settings: NULL, quoted strings, blobs in Base64.

    static QString DatasetColumnNamesToText(const TDataSet& dataSet, QChar delimiter);
    static QString DatasetFieldToText(const TField& field, QChar quote);
    /// Also quotes any other value that would not come back as it is, such as a number that holds the delimiter.
    static QString DatasetRowToText(const TDataSet& dataSet, QChar delimiter);
    /// NULL and the empty text clear the field, unless they are quoted.
    static void TextToDatasetField(const QString& text, TField& field, QChar quote);
    /// Appends a record, unless the text has more or fewer values than there are columns.
    static void TextToDatasetRow(const QString& text, TDataSet& dataSet, QChar delimiter, const QStringList& columns);
    static QString StreamToUUEncodedString(QIODevice& value);
    static void UUEncodedStringToStream(const QString& text, QBuffer& value);

    // Files; see docs/export-formats.md. An export that has a result reports its failure there and in the log, the
    // other operations raise. An import appends records, and gives values to the writable fields that the file names.

    static void ExportDatasetToSQL(TDataSet& dataSet, const QString& fileName, const QString& tableName);
    /// A character that Windows-1250 lacks is written as "?".
    static void ExportDatasetToTXT(TDataSet& dataSet, const QString& fileName, QChar delimiter);
    static void ImportDatasetFromTxt(TDataSet& dataSet, const QString& fileName, QChar delimiter);
    static bool ExportDatasetToVTD(TDataSet& dataSet, const QString& fileName);
    static void ImportDatasetFromVTD(TDataSet& dataSet, const QString& fileName);
    static bool ExportDatasetToXML(TDataSet& dataSet, const QString& fileName, const QString& rootName);
    static void ImportDatasetFromXML(TDataSet& dataSet, const QString& fileName);
    /// The format cuts a text at 254 characters, has "?" for one that Windows-1250 lacks, and leaves out a binary value
    /// of more than 189 bytes. After such a loss the file is written, but the result is false; the log names the
    /// fields.
    static bool ExportDatasetToDBF(TDataSet& dataSet, const QString& fileName);
    /// A dataset without field definitions gets those of the file.
    static void ImportDatasetFromDBF(TDataSet& dataSet, const QString& fileName);
};

} // namespace korvale
