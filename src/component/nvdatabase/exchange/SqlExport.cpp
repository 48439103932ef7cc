// A dataset as INSERT statements that load the same under every language and date order of the server.

#include "component/nvdatabase/exchange/Transfer.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/Windows1250.h"
#include "sqlserver/ObjectName.h"

namespace korvale {

using enum TFieldType;
using enum TValueKind;

namespace {

QString Literal(const TField& field)
{
    const TFieldType type = field.DataType();
    if (ValueKindOf(type) == vkBytes)
        return u"0x"_s + QString::fromLatin1(field.AsBytes().toHex().toUpper());

    QString text = InvariantText(field.Value(), type);
    if (IsIntegerType(type) || ValueKindOf(type) == vkFloat)
        return text;
    // With its hyphens, a date without a time is read as year, day, month under some languages.
    if (type == ftDate)
        text.remove(u'-');
    // A text of a narrow field may still come from a dataset that holds any character.
    const bool isWide = type == ftWideString || type == ftFixedWideChar || type == ftWideMemo || !FitsWindows1250(text);
    return isWide ? u'N' + QuotedStr(text) : QuotedStr(text);
}

/// Empty for a record that has no value to write.
QString InsertStatement(const TDataSet& dataSet, const QString& tableName)
{
    QStringList columns;
    QStringList values;
    for (const TField& field : dataSet.Fields()) {
        const bool isBinaryBlob = field.IsBlob() && ValueKindOf(field.DataType()) == vkBytes;
        if (!field.IsNull() && !isBinaryBlob) {
            columns << PlainOrQuotedName(field.FieldName());
            values << Literal(field);
        }
    }
    if (columns.isEmpty())
        return {};
    return u"INSERT INTO %1(%2) VALUES (%3);\r\n"_s.arg(tableName, columns.join(u", "), values.join(u", "));
}

} // namespace

void TdbFunctions::ExportDatasetToSQL(TDataSet& dataSet, const QString& fileName, const QString& tableName)
{
    QString script;
    ForEachRecord(dataSet, [&] { script += InsertStatement(dataSet, tableName); });
    WriteWholeFile(fileName, EncodeWhole(script));
}

} // namespace korvale
