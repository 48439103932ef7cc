/*
 * Describes the SQL types and derives new ones from them. The Types table is the source for names,
 * families and sizes, and the order of its rows is also the precedence that CommonType goes by.
 * Precedence maps a kind to its row, and InfoOf reads the table through it. DeclaredType builds a
 * type from a name and its sizes, while CommonType settles on one type for two. The tables are
 * constant, so nothing depends on the order of calls.
 */
#include "database/engine/values/Types.h"

#include "database/engine/Errors.h"

#include <array>

namespace korvale::testdb {
namespace {

using enum TTypeKind;

constexpr int PageBytes = 8000;
constexpr int MaxTimeScale = 7;

// Rows run from lowest to highest precedence, so moving one changes what CommonType returns. Zero
// bytes mark a type whose size depends on its length or precision; StorageBytes, DeclaredType and
// CommonType test for that.
constexpr TTypeInfo Types[] = {
    {Binary, u"binary", TFamily::Binary, 173, 0, 0},
    {VarBinary, u"varbinary", TFamily::Binary, 165, 0, 0},
    {Char, u"char", TFamily::Text, 175, 0, 0},
    {VarChar, u"varchar", TFamily::Text, 167, 0, 0},
    {NChar, u"nchar", TFamily::Text, 239, 0, 0},
    {NVarChar, u"nvarchar", TFamily::Text, 231, 0, 0},
    {UniqueIdentifier, u"uniqueidentifier", TFamily::UniqueIdentifier, 36, 16, 0},
    {Image, u"image", TFamily::Binary, 34, 16, 0},
    {Text, u"text", TFamily::Text, 35, 16, 0},
    {NText, u"ntext", TFamily::Text, 99, 16, 0},
    {Bit, u"bit", TFamily::Integer, 104, 1, 1},
    {TinyInt, u"tinyint", TFamily::Integer, 48, 1, 3},
    {SmallInt, u"smallint", TFamily::Integer, 52, 2, 5},
    {Int, u"int", TFamily::Integer, 56, 4, 10},
    {BigInt, u"bigint", TFamily::Integer, 127, 8, 19},
    {SmallMoney, u"smallmoney", TFamily::Decimal, 122, 4, 10},
    {Money, u"money", TFamily::Decimal, 60, 8, 19},
    {Decimal, u"decimal", TFamily::Decimal, 106, 0, 0},
    {Real, u"real", TFamily::Float, 59, 4, 24},
    {Float, u"float", TFamily::Float, 62, 8, 53},
    {Time, u"time", TFamily::Timestamp, 41, 5, 16},
    {Date, u"date", TFamily::Timestamp, 40, 3, 10},
    {SmallDateTime, u"smalldatetime", TFamily::Timestamp, 58, 4, 16},
    {DateTime, u"datetime", TFamily::Timestamp, 61, 8, 23},
    {DateTime2, u"datetime2", TFamily::Timestamp, 42, 8, 27},
};

// Each kind needs a row: one without would keep the 0 and pass for the first type. The kinds serve
// as indexes, so their values must run from 0 without gaps.
constexpr auto Precedence = [] {
    std::array<int, std::size(Types)> precedence{};
    for (int index = 0; const TTypeInfo& info : Types)
        precedence[int(info.Kind)] = index++;
    return precedence;
}();

// Counted in characters for Unicode text, which takes two bytes for each: 4000 instead of 8000.
int LongestInPage(const TSqlType& type)
{
    return IsUnicode(type) ? PageBytes / 2 : PageBytes;
}

TTypeKind KindNamed(const QString& name)
{
    const QString lower = name.toLower();
    if (lower == u"numeric" || lower == u"dec")
        return Decimal;
    if (lower == u"integer")
        return Int;
    for (const TTypeInfo& info : Types) {
        if (lower == QStringView(info.Name))
            return info.Kind;
    }
    errors::UnknownType.Raise(name);
}

} // namespace

std::span<const TTypeInfo> AllTypes()
{
    return Types;
}

const TTypeInfo& InfoOf(const TSqlType& type)
{
    return Types[Precedence[int(type.Kind)]];
}

TFamily FamilyOf(const TSqlType& type)
{
    return InfoOf(type).Family;
}

QString NameOf(const TSqlType& type)
{
    return QString::fromUtf16(InfoOf(type).Name);
}

bool IsNumeric(const TSqlType& type)
{
    // Depends on the order of TFamily: the numeric families must come no later than Decimal and
    // the others after it.
    return FamilyOf(type) <= TFamily::Decimal;
}

bool IsUnicode(const TSqlType& type)
{
    return type.Kind == NChar || type.Kind == NVarChar || type.Kind == NText;
}

bool IsFixedLength(const TSqlType& type)
{
    return type.Kind == Char || type.Kind == NChar || type.Kind == Binary;
}

bool IsMoney(const TSqlType& type)
{
    return type.Kind == Money || type.Kind == SmallMoney;
}

bool IsLegacyLargeObject(const TSqlType& type)
{
    return type.Kind == Text || type.Kind == NText || type.Kind == Image;
}

bool IsUnbounded(const TSqlType& type)
{
    return type.Length == MaxLength || IsLegacyLargeObject(type);
}

int StorageBytes(const TSqlType& type)
{
    if (InfoOf(type).Bytes > 0)
        return InfoOf(type).Bytes;
    // A decimal grows in steps with its precision: decimal(18,0) takes 9 bytes.
    if (type.Kind == Decimal)
        return type.Precision <= 9 ? 5 : type.Precision <= 19 ? 9 : type.Precision <= 28 ? 13 : 17;
    // MaxLength is a marker, not a count, and is returned undoubled.
    return type.Length != MaxLength && IsUnicode(type) ? type.Length * 2 : type.Length;
}

TSqlType DeclaredType(const QString& name, const std::vector<int>& sizes, int defaultLength)
{
    if (name.compare(u"sysname", Qt::CaseInsensitive) == 0)
        return SysNameType;
    TSqlType type{KindNamed(name)};
    std::size_t used = 0;
    // Takes the next declared size, or the fallback once they are used up, and checks its range.
    // Calls must follow the order of the declaration, since each one uses up a size.
    const auto size = [&](int fallback, int least, int most) {
        const int value = used < sizes.size() ? sizes[used++] : fallback;
        if (value < least || value > most)
            errors::TypeSize.Raise(QString::number(value), name);
        return value;
    };
    if (type.Kind == Decimal) {
        type.Precision = size(18, 1, MaxPrecision);
        // Runs after the precision is known, because that is the upper limit of the scale.
        type.Scale = size(0, 0, type.Precision);
    } else if (type.Kind == Float) {
        // The size just chooses between the two kinds, so float(24) becomes real and float(25)
        // stays float.
        type.Kind = size(53, 1, 53) <= 24 ? Real : Float;
    } else if (type.Kind == DateTime2 || type.Kind == Time) {
        type.Scale = size(MaxTimeScale, 0, MaxTimeScale);
    } else if (IsLegacyLargeObject(type)) {
        type.Length = MaxLength;
    } else if (InfoOf(type).Bytes == 0) {
        // MaxLength is accepted when it is the one size given and the type's length can vary.
        // Lowering the minimum to it lets it pass the range check.
        const bool unbounded = !IsFixedLength(type) && sizes == std::vector{MaxLength};
        type.Length = size(defaultLength, unbounded ? MaxLength : 1, LongestInPage(type));
    }
    // A leftover size means that the type takes fewer, as in int(4) or varchar(10, 2).
    if (used < sizes.size())
        errors::TypeSize.Raise(QString::number(sizes[used]), name);
    return type;
}

TSqlType DecimalType(int precision, int scale)
{
    // Digits beyond the maximum come off the scale to spare the whole part, but up to six decimals
    // are kept. With a maximum of 38, precision 48 and scale 20 become 38 and 10, while 58 and 15
    // become 38 and 6.
    const int excess = std::max(precision - MaxPrecision, 0);
    return {Decimal, 0, precision - excess, std::max(scale - excess, std::min(scale, 6))};
}

TSqlType SizedType(TTypeKind kind, qsizetype length)
{
    // The length is at least 1, even for an empty text, and one that exceeds the page turns into
    // MaxLength.
    return {kind, length > LongestInPage({kind}) ? MaxLength : std::max(int(length), 1)};
}

TSqlType AsDecimalType(const TSqlType& type)
{
    return type.Kind == Decimal ? type : DecimalType(InfoOf(type).Digits, IsMoney(type) ? 4 : 0);
}

TSqlType CommonType(const TSqlType& a, const TSqlType& b)
{
    const bool firstWins = Precedence[int(a.Kind)] >= Precedence[int(b.Kind)];
    TSqlType winner = firstWins ? a : b;
    const TSqlType& other = firstWins ? b : a;
    if (winner.Kind == Decimal && IsNumeric(other)) {
        const TSqlType exact = AsDecimalType(other);
        const int scale = std::max(winner.Scale, exact.Scale);
        // Keeps the longer whole part and the longer fraction: decimal(5,2) with int, which counts
        // as decimal(10,0), gives max(3, 10) + 2 digits, so decimal(12,2).
        return DecimalType(std::max(winner.Precision - winner.Scale, exact.Precision - exact.Scale) + scale, scale);
    }
    if (InfoOf(winner).Bytes == 0 && winner.Kind != Decimal) {
        // nchar ranks above varchar, but its fixed length would pad the other side's values, so
        // the result becomes nvarchar.
        if (winner.Kind == NChar && !IsFixedLength(other))
            winner.Kind = NVarChar;
        if (IsUnbounded(a) || IsUnbounded(b))
            return {winner.Kind, MaxLength};
        return SizedType(winner.Kind, std::max(a.Length, b.Length));
    }
    // datetime counts as three decimals here, so datetime2(0) with datetime gives datetime2(3).
    if (winner.Kind == DateTime2 || winner.Kind == Time)
        winner.Scale = std::max(winner.Scale, other.Kind == DateTime ? 3 : other.Scale);
    return winner;
}

} // namespace korvale::testdb
