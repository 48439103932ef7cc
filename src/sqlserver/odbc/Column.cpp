/*
 * Asks the driver about one result column and turns the answers into a field definition, plus the
 * C type, buffer size and conversion used for its values. DescribeColumn gathers the answers in a
 * TServerColumn, Classify picks a builder by SQL type, and what depends on the driver family or on
 * further attributes is laid over the result afterwards. A buffer size of 0 marks a value without
 * a limit, so the choice made here also decides how rows are fetched.
 */
#include "sqlserver/odbc/Column.h"

#include "sqlserver/ServerTypes.h"
#include "sqlserver/odbc/Values.h"

#include <array>

namespace korvale::odbc {

namespace {

using enum TFieldType;

constexpr SQLSMALLINT SqlServerTime = -154;
constexpr SQLULEN LongestBoundedValue = 8000;
constexpr int GuidLength = 36;

struct TServerColumn {
    SQLSMALLINT Type = 0;
    SQLULEN Size = 0;
    SQLSMALLINT Scale = 0;
    QString TypeName; ///< Only where the type's number stands for several.

    // Matches money and smallmoney alike. It is false wherever DescribeColumn has not asked for
    // the type's name, since TypeName is then empty.
    bool IsMoney() const { return TypeName.endsWith(u"money"); }
    // A size of 0 and one above 8000 both count as no limit: varchar(50) is bounded, a column
    // reported with 0 or 2147483647 is not.
    bool IsBounded() const { return Size > 0 && Size <= LongestBoundedValue; }
};

TColumn Fixed(TFieldType type, TTransfer transfer, SQLSMALLINT cType, SQLLEN bufferSize)
{
    return {{{}, type}, transfer, cType, bufferSize};
}

TColumn Integer(TFieldType type)
{
    return Fixed(type, TTransfer::Integer, SQL_C_SLONG, sizeof(SQLINTEGER));
}

TColumn Largeint()
{
    return Fixed(ftLargeint, TTransfer::Largeint, SQL_C_SBIGINT, sizeof(SQLBIGINT));
}

TColumn Moment(TFieldType type)
{
    // Dates and times are fetched as a whole timestamp too, so one structure serves them all. A
    // time of day needs its own transfer because the driver fills in a date that is no part of the
    // value.
    const TTransfer transfer = type == ftTime ? TTransfer::TimeOfDay : TTransfer::Timestamp;
    return Fixed(type, transfer, SQL_C_TYPE_TIMESTAMP, sizeof(SQL_TIMESTAMP_STRUCT));
}

TColumn Decimal(const TServerColumn& server)
{
    const int precision = static_cast<int>(server.Size);
    const TFieldType type = server.IsMoney() ? ftCurrency : DecimalType(precision, server.Scale);
    const TTransfer transfer = type == ftFloat ? TTransfer::DecimalAsFloat : TTransfer::DecimalAsCurrency;
    // An ftLargeint is fetched as a 64-bit integer, not as text. For the others ftFloat changes
    // only how the text is converted, not how it is fetched.
    TColumn column = type == ftLargeint ? Largeint() : Fixed(type, transfer, SQL_C_CHAR, DecimalTextSize);
    column.Definition.Precision = precision;
    column.Definition.Scale = server.Scale;
    return column;
}

TColumn Text(TFieldType type, int length, bool trimmed)
{
    // Room for the characters and a terminator: 36 characters need (36 + 1) * 2 = 74 bytes. A
    // length of 0 must give 0 and not 2, since 0 is what makes the row reader fetch in pieces.
    const SQLLEN bufferSize = length > 0 ? static_cast<SQLLEN>((length + 1) * sizeof(SQLWCHAR)) : 0;
    return {{{}, type, length}, trimmed ? TTransfer::TrimmedText : TTransfer::Text, SQL_C_WCHAR, bufferSize};
}

TColumn Bytes(TFieldType type, int length)
{
    // Binary data has no terminator, so the buffer is exactly as long as the column.
    return {{{}, type, length}, TTransfer::Bytes, SQL_C_BINARY, length};
}

TColumn Memo(TTextReading reading)
{
    // Without translation the field is still an ftMemo but its raw bytes are fetched; the row
    // reader recognises that pair and converts them from Windows-1250 itself.
    return reading.TranslateMemos ? Text(ftMemo, 0, false) : Bytes(ftMemo, 0);
}

TColumn Classify(const TServerColumn& server, TTextReading reading)
{
    const int length = server.IsBounded() ? static_cast<int>(server.Size) : 0;
    switch (server.Type) {
    case SQL_BIT:
        return Fixed(ftBoolean, TTransfer::Bit, SQL_C_BIT, sizeof(SQLCHAR));
    case SQL_TINYINT:
        // A tinyint of SQL Server is unsigned, 0 to 255, hence the unsigned field type.
        return Integer(ftWord);
    case SQL_SMALLINT:
        return Integer(ftSmallint);
    case SQL_INTEGER:
        return Integer(ftInteger);
    case SQL_BIGINT:
        return Largeint();
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return Fixed(ftFloat, TTransfer::Double, SQL_C_DOUBLE, sizeof(SQLDOUBLE));
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return Decimal(server);
    case SQL_TYPE_DATE:
        return Moment(ftDate);
    case SQL_TYPE_TIME:
    case SqlServerTime:
        return Moment(ftTime);
    case SQL_TYPE_TIMESTAMP:
        // datetime, smalldatetime and datetime2 share one type number, so only the name tells them
        // apart.
        return Moment(server.TypeName == u"datetime2" ? ftTimeStamp : ftDateTime);
    case SQL_GUID:
        return Text(ftGuid, GuidLength, false);
    case SQL_CHAR:
        return Text(ftString, length, reading.TrimFixedChar);
    case SQL_WCHAR:
        return Text(ftWideString, length, reading.TrimFixedChar);
    case SQL_VARCHAR:
        return length > 0 ? Text(ftString, length, reading.TrimVarChar) : Memo(reading);
    case SQL_WVARCHAR:
        return length > 0 ? Text(ftWideString, length, reading.TrimVarChar) : Text(ftWideMemo, 0, false);
    case SQL_LONGVARCHAR:
        return Memo(reading);
    case SQL_BINARY:
        return Bytes(ftBytes, length);
    case SQL_VARBINARY:
        return Bytes(length > 0 ? ftVarBytes : ftBlob, length);
    case SQL_LONGVARBINARY:
        return Bytes(ftBlob, 0);
    default: // ntext, and what has only its text to show: xml, sql_variant, datetimeoffset
        return Text(ftWideMemo, 0, false);
    }
}

SQLLEN NumericAttribute(SQLHSTMT statement, SQLUSMALLINT number, SQLUSMALLINT attribute)
{
    SQLLEN value = 0;
    Check(SQLColAttributeW(statement, number, attribute, nullptr, 0, nullptr, &value), SQL_HANDLE_STMT, statement);
    return value;
}

QString ServerTypeName(SQLHSTMT statement, SQLUSMALLINT number)
{
    std::array<SQLWCHAR, 130> name{};
    SQLSMALLINT length = 0;
    // SQLColAttributeW takes the buffer's size in bytes, hence sizeof, whereas SQLDescribeColW
    // takes it in characters.
    Check(SQLColAttributeW(statement, number, SQL_DESC_TYPE_NAME, name.data(), sizeof name, &length, nullptr),
        SQL_HANDLE_STMT, statement);
    return FromWide(name.data());
}

} // namespace

TColumn DescribeColumn(SQLHSTMT statement, SQLUSMALLINT number, TTextReading reading, TDriverFamily family)
{
    std::array<SQLWCHAR, 257> name{};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT nullable = SQL_NULLABLE;
    TServerColumn server;
    Check(SQLDescribeColW(statement, number, name.data(), name.size(), &nameLength, &server.Type, &server.Size,
              &server.Scale, &nullable),
        SQL_HANDLE_STMT, statement);
    // The extra call is made only where the name matters: a decimal may be a money, a timestamp
    // may be a datetime2.
    if (server.Type == SQL_DECIMAL || server.Type == SQL_TYPE_TIMESTAMP)
        server.TypeName = ServerTypeName(statement, number);

    TColumn column = Classify(server, reading);
    // Eight bytes hold a money, and a smallmoney fills only four of them; the row reader tells
    // them apart by the length. The definition that Classify made is kept.
    if (server.IsMoney() && family == TDriverFamily::FreeTds)
        column = {column.Definition, TTransfer::Money, SQL_C_BINARY, sizeof(qint64)};
    TFieldDef& definition = column.Definition;
    definition.Name = FromWide(name.data());
    // No field is required: a result does not tell which columns have defaults, so the server is left to judge.
    definition.Identity = NumericAttribute(statement, number, SQL_DESC_AUTO_UNIQUE_VALUE) == SQL_TRUE;
    // Only a definite "read-only" counts: where the driver does not know whether a column can be
    // updated, the field stays writable.
    definition.ReadOnly =
        definition.Identity || NumericAttribute(statement, number, SQL_DESC_UPDATABLE) == SQL_ATTR_READONLY;
    return column;
}

} // namespace korvale::odbc
