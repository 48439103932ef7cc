/*
 * Turns a parameter into the types, sizes and buffer that SQLBindParameter takes, and turns the
 * returned buffer back into a variant. The constructor settles type and direction, converts the
 * value and lets Encode pick a setter by the kind of value. Bind gives the driver the addresses of
 * FData and FLength, and Output later reads the same two members. So the object must stay alive
 * from Bind until the statement has ended.
 */
#include "sqlserver/odbc/BoundParam.h"

#include "platform/Literals.h"
#include "platform/Variant.h"
#include "sqlserver/Errors.h"
#include "sqlserver/odbc/Values.h"

namespace korvale::odbc {

namespace {

using enum TFieldType;

// The longest varchar(n) or varbinary(n), in bytes; an nvarchar(n) ends at half as many
// characters.
constexpr qsizetype LongestBoundedBytes = 8000;
// The buffer for a long output must exist before the call, as the driver cannot enlarge it.
constexpr qsizetype LongestOutputBytes = 16 * 1024 * 1024;

SQLSMALLINT DirectionOf(TParamType type)
{
    switch (type) {
    case TParamType::ptOutput:
    case TParamType::ptInputOutput:
        // An output parameter of T-SQL also receives a value, so ptOutput sends its own too. A
        // return value goes one way only.
        return SQL_PARAM_INPUT_OUTPUT;
    case TParamType::ptResult:
        return SQL_PARAM_OUTPUT;
    default:
        return SQL_PARAM_INPUT;
    }
}

TFieldType TypeOf(const TParam& param)
{
    TFieldType type = param.DataType();
    // A parameter whose declared type says nothing about its values takes the type of the value it
    // holds.
    if (ValueKindOf(type) == TValueKind::vkNone)
        type = FieldTypeOf(param.Value());
    // The server converts a varchar Null to the most types.
    return type == ftUnknown ? ftString : type;
}

bool IsAscii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
}

} // namespace

TBoundParam::TBoundParam(const TParam& param, TDriverFamily family)
    : FName(param.Name())
    , FType(TypeOf(param))
    , FDirection(DirectionOf(param.ParamType()))
{
    try {
        const QVariant value = ConvertToFieldType(param.Value(), FType);
        // A Null is encoded as well, because the driver still needs its types and an output still
        // needs a buffer. The Null mark has to come afterwards, since the setters write FLength.
        Encode(param, VarIsNull(value) ? Unassigned() : value, family);
        if (VarIsNull(value))
            FLength = SQL_NULL_DATA;
    } catch (const Exception& error) {
        throw EDAError(0, u"Parameter \"%1\": %2"_s.arg(FName, error.Message()));
    }
}

void TBoundParam::Encode(const TParam& param, const QVariant& value, TDriverFamily family)
{
    switch (ValueKindOf(FType)) {
    case TValueKind::vkBoolean:
        return SetFixed<SQLCHAR>(SQL_C_BIT, SQL_BIT, VarToBool(value));
    case TValueKind::vkInteger:
        return SetFixed<qint32>(SQL_C_SLONG, SQL_INTEGER, VarToInt(value));
    case TValueKind::vkLargeint:
        return SetFixed<qint64>(SQL_C_SBIGINT, SQL_BIGINT, VarToInt64(value));
    case TValueKind::vkFloat:
        return SetFixed<double>(SQL_C_DOUBLE, SQL_DOUBLE, VarToFloat(value));
    case TValueKind::vkCurrency:
        return SetDecimal(VarToCurrency(value));
    case TValueKind::vkDateTime:
        return SetMoment(VarToDateTime(value));
    case TValueKind::vkBytes:
        // SetVariable leaves the C type alone, so it is chosen here; for text it starts as
        // SQL_C_WCHAR.
        FCType = SQL_C_BINARY;
        return SetVariable(VarToBytes(value), 1, SQL_VARBINARY, SQL_LONGVARBINARY, family);
    default:
        return SetText(param, VarToStr(value), family);
    }
}

template <typename T>
void TBoundParam::SetFixed(SQLSMALLINT cType, SQLSMALLINT sqlType, T value)
{
    FCType = cType;
    FSqlType = sqlType;
    // The bytes are copied, because the driver reads them long after `value` is gone.
    FData = QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
    FLength = sizeof value;
}

void TBoundParam::SetDecimal(TCurrency amount)
{
    FCType = SQL_C_CHAR;
    FSqlType = SQL_DECIMAL;
    FColumnSize = 19;
    FDigits = 4;
    FData = DecimalOf(amount);
    // The length is taken before the padding, so the driver reads the number alone. The zeros
    // after it give an output room for a longer number.
    FLength = FData.size();
    FData = FData.leftJustified(DecimalTextSize, '\0');
}

void TBoundParam::SetMoment(TDateTime moment)
{
    // Microsoft's drivers refuse a fraction that is finer than the stated scale.
    SetFixed(SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, TimestampOf(FType == ftDate ? DateOf(moment) : moment));
    // The length of "yyyy-mm-dd hh:mm:ss.fff": 19 characters, a point and three digits.
    FColumnSize = 23;
    FDigits = 3;
}

void TBoundParam::SetText(const TParam& param, QString text, TDriverFamily family)
{
    const bool isFixed = FType == ftFixedChar || FType == ftFixedWideChar;
    // With size 4, "ab" gets two blanks and "abcdef" is cut to "abcd".
    if (isFixed && param.Size() > 0)
        text = text.leftJustified(param.Size(), u' ', true);

    // As varchar a text lets the server seek in an index on a varchar column; but only ASCII is safe in every code
    // page.
    const bool isNarrow = FType == ftString || FType == ftFixedChar || FType == ftMemo;
    // An output stays UTF-16 even when its input is ASCII, because Output reads the buffer as
    // QChars and the server may return other characters.
    if (isNarrow && !IsOutput() && IsAscii(text)) {
        FCType = SQL_C_CHAR;
        SetVariable(text.toLatin1(), 1, SQL_VARCHAR, SQL_LONGVARCHAR, family);
    } else {
        const QByteArray data(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        SetVariable(data, 2, SQL_WVARCHAR, SQL_WLONGVARCHAR, family);
    }

    // The longest nvarchar holds only half of the longest varchar.
    if (FType == ftString && IsOutput() && param.Size() > LongestBoundedBytes / 2
        && text.size() <= LongestBoundedBytes) {
        // Replaces what SetVariable chose. The server now sees a varchar of 8000, while the buffer
        // still takes UTF-16: 8001 units with the terminator, or 16002 bytes.
        FSqlType = SQL_VARCHAR;
        FColumnSize = LongestBoundedBytes;
        FData.resize((LongestBoundedBytes + 1) * 2);
    }
}

// Every value that fits is declared with the greatest length, so that the server needs one plan for all of them.
void TBoundParam::SetVariable(
    const QByteArray& data, int unit, SQLSMALLINT boundedType, SQLSMALLINT longType, TDriverFamily family)
{
    // An output of a blob type counts as long even when its input is short, since the returned
    // value may be longer.
    const bool isLong = data.size() > LongestBoundedBytes || (IsOutput() && IsBlobType(FType));
    FData = data;
    FLength = data.size();
    // The extra unit is for the terminator. An nvarchar output within the limit gets 8002 bytes.
    // FLength keeps the size of the input.
    if (IsOutput())
        FData.resize(std::max(data.size(), isLong ? LongestOutputBytes : LongestBoundedBytes) + unit);

    FSqlType = isLong && family != TDriverFamily::Microsoft ? longType : boundedType;
    // The column size counts units, not bytes: 8000 for varchar and varbinary, 4000 for nvarchar.
    if (!isLong)
        FColumnSize = LongestBoundedBytes / unit;
    else if (family != TDriverFamily::Microsoft) // To those drivers the size 0 means (max).
        FColumnSize = FData.size() / unit;
}

// The driver keeps both addresses, which is why the class can be neither copied nor moved.
void TBoundParam::Bind(SQLHSTMT statement, SQLUSMALLINT number)
{
    // An input is only read, so a blob need not be copied.
    char* data = IsOutput() ? FData.data() : const_cast<char*>(FData.constData());
    Check(SQLBindParameter(
              statement, number, FDirection, FCType, FSqlType, FColumnSize, FDigits, data, FData.size(), &FLength),
        SQL_HANDLE_STMT, statement);
}

template <typename T>
T TBoundParam::Fixed() const
{
    T value;
    // Copied out rather than cast, so the buffer need not be aligned for T.
    std::memcpy(&value, FData.constData(), sizeof value);
    return value;
}

QVariant TBoundParam::Output() const
{
    if (FLength == SQL_NULL_DATA)
        return Null();
    // FLength now holds what the driver wrote. It is negative when the total is unknown, and
    // greater than the buffer when the value was cut off. Wide text must also leave two bytes for
    // the terminator: a buffer of 8002 bytes accepts a length of 8000 but not 8002.
    if (FLength < 0 || FLength + (FCType == SQL_C_WCHAR ? 2 : 0) > FData.size())
        throw EDAError(0, u"The value of the output parameter \"%1\" is too long"_s.arg(FName));

    const auto length = static_cast<qsizetype>(FLength);
    switch (ValueKindOf(FType)) {
    case TValueKind::vkBoolean:
        return Fixed<SQLCHAR>() != 0;
    case TValueKind::vkInteger:
        return Fixed<qint32>();
    case TValueKind::vkLargeint:
        return Fixed<qint64>();
    case TValueKind::vkFloat:
        return Fixed<double>();
    case TValueKind::vkCurrency:
        return CurrencyOf({FData.constData(), static_cast<size_t>(length)});
    case TValueKind::vkDateTime:
        return (FType == ftTime ? TimeOfDayOf : DateTimeOf)(Fixed<SQL_TIMESTAMP_STRUCT>());
    case TValueKind::vkBytes:
        return QByteArray(FData.constData(), length);
    default:
        // The length is in bytes, and a QChar takes two.
        return QString(reinterpret_cast<const QChar*>(FData.constData()), length / 2);
    }
}

} // namespace korvale::odbc
