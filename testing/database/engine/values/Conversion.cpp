/*
 * Turns a value of one SQL type into another. Convert picks a routine by the target's family, and
 * that routine branches on what the value holds. Convert does not check the pair of types itself:
 * callers do so with RequireConvertible, or go through ConvertImplicitly or ConvertForStorage, and
 * a pair without a route can end in a std::get that throws. Integer and decimal targets share
 * ToExact, which yields a TDecimal that the caller then rounds or cuts to the target. Text and
 * bytes pass through FitLength last, which cuts and pads them.
 */
#include "database/engine/values/Conversion.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Collation.h"
#include "database/engine/values/Decimal.h"
#include "database/engine/values/Timestamp.h"
#include "platform/Windows1250.h"

#include <QLocale>
#include <QUuid>

#include <cmath>

namespace korvale::testdb {
namespace {

using enum TTypeKind;

void RequireFit(bool fits, const TSqlType& type)
{
    if (!fits)
        errors::Overflow.Raise(NameOf(type));
}

// One byte is unsigned, 0 to 255, as tinyint is. Wider sizes are signed, so two bytes hold -32768
// to 32767. Int128 has room for the limit of eight bytes, 2^63, which std::int64_t cannot hold.
bool FitsBytes(Int128 value, int bytes)
{
    const Int128 limit = Int128{1} << (8 * bytes - 1);
    return bytes == 1 ? value >= 0 && value < 2 * limit : value >= -limit && value < limit;
}

double ToFloat(const TValue& value, const TSqlType& from)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return double(*integer);
    // Going through text rounds once, to the double nearest the decimal. Dividing Unscaled by a
    // power of ten in floating point could round more than once.
    if (const auto* exact = std::get_if<TDecimal>(&value))
        return DecimalText(*exact).toDouble();
    if (const auto* timestamp = std::get_if<TTimestamp>(&value))
        return timestamp->Days + double(timestamp->Ticks) / TicksPerDay;
    const auto* text = std::get_if<QString>(&value);
    // What is left must hold a double; std::get throws for bytes.
    if (!text)
        return std::get<double>(value);
    // Blank text counts as 0 here and in ParseInteger, whereas ToExact rejects it for a decimal or
    // money target.
    bool valid = text->trimmed().isEmpty();
    const double number = valid ? 0 : text->toDouble(&valid);
    if (!valid || !std::isfinite(number))
        errors::BadNumber.Raise(NameOf(from), u"float"_s);
    return number;
}

TDecimal ToExact(const TValue& value, const TSqlType& from, const TSqlType& to)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return {*integer, 0};
    if (const auto* exact = std::get_if<TDecimal>(&value))
        return *exact;
    // Bytes are read with the highest first, and the last ones are kept if there are too many for
    // the target. A pattern above the signed range wraps round: 0xFFFF as smallint is 65535, which
    // does not fit, so 65536 is taken off and -1 remains. Fewer bytes than the target has are not
    // sign-extended: 0xFF as int is 255.
    if (const auto* bytes = std::get_if<QByteArray>(&value)) {
        const int size = InfoOf(to).Bytes;
        const auto bits = bytes->right(size).toHex().toULongLong(nullptr, 16);
        return {FitsBytes(bits, size) ? Int128{bits} : Int128{bits} - (Int128{1} << 8 * size), 0};
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        const std::optional<TDecimal> parsed = ParseDecimal(QStringView(*text).trimmed());
        if (!parsed)
            errors::BadNumber.Raise(NameOf(from), NameOf(to));
        return *parsed;
    }
    // Doubles and timestamps arrive here. The 'f' format matters because ParseDecimal knows no
    // exponents, and the shortest digits keep 0.1 from becoming a long binary fraction. A number
    // with too many digits before the point, such as 1e40, gives no decimal and is reported as
    // overflow.
    const auto parsed = ParseDecimal(QString::number(ToFloat(value, from), 'f', QLocale::FloatingPointShortest));
    RequireFit(parsed.has_value(), to);
    return *parsed;
}

// Stricter than the route to decimal: a point is refused even in "1.0". Text with too many digits
// fails here as a bad integer, while a number that parses but exceeds the target is caught by the
// range check in ToInteger.
Int128 ParseInteger(const QString& text, const TSqlType& from, const TSqlType& to)
{
    const QString trimmed = text.trimmed().toLower();
    if (trimmed.isEmpty())
        return 0;
    if (to.Kind == Bit && (trimmed == u"true" || trimmed == u"false"))
        return trimmed == u"true";
    const std::optional<TDecimal> parsed = ParseDecimal(trimmed);
    if (!parsed || trimmed.contains(u'.'))
        errors::BadInteger.Raise(NameOf(from), text, NameOf(to));
    return parsed->Unscaled;
}

std::int64_t ToInteger(const TValue& value, const TSqlType& from, const TSqlType& to)
{
    const auto* text = std::get_if<QString>(&value);
    const TDecimal exact = text ? TDecimal{ParseInteger(*text, from, to)} : ToExact(value, from, to);
    // Tested before any rounding, so that 0.5, with an Unscaled of 5, becomes 1 and not 0.
    if (to.Kind == Bit)
        return exact.Unscaled != 0;
    // Money and timestamps round, while decimals and floats are cut towards zero: 1.9 gives 2 as
    // money but 1 as decimal. At scale 0 both ways agree, and Rescale hands the number back as it
    // is.
    const bool rounds = exact.Scale == 0 || IsMoney(from) || FamilyOf(from) == TFamily::Timestamp;
    const Int128 whole = rounds ? Rescale(exact, 0).Unscaled : WholePart(exact);
    RequireFit(FitsBytes(whole, InfoOf(to).Bytes), to);
    return std::int64_t(whole);
}

TDecimal ToDecimal(const TValue& value, const TSqlType& from, const TSqlType& to)
{
    const TDecimal fitted = Rescale(ToExact(value, from, to), IsMoney(to) ? 4 : to.Scale);
    // The check comes after rounding, because rounding can add a digit: 9.995 for decimal(3,2)
    // becomes 10.00, whose four digits overflow. Money is limited by its bytes instead, as a count
    // of ten-thousandths, so smallmoney ends at 214748.3647.
    RequireFit(
        IsMoney(to) ? FitsBytes(fitted.Unscaled, InfoOf(to).Bytes) : DigitCount(fitted.Unscaled) <= to.Precision, to);
    return fitted;
}

double FitFloat(double value, const TSqlType& to)
{
    // NaN fails this comparison too and is reported as overflow. The check has to precede the
    // cast, which is undefined for a double outside float's range.
    RequireFit(
        std::abs(value) <= (to.Kind == Real ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max()),
        to);
    return to.Kind == Real ? double(float(value)) : value;
}

TTimestamp ToTimestamp(const TValue& value, const TSqlType& from, const TSqlType& to, int style)
{
    if (const auto* timestamp = std::get_if<TTimestamp>(&value))
        return FitTimestamp(*timestamp, from, to);
    if (const auto* text = std::get_if<QString>(&value))
        return ParseTimestamp(*text, to, style);
    const double days = ToFloat(value, from);
    // The bound keeps the cast to int below defined. It lies beyond the year 9999, so that
    // FitTimestamp still decides on the dates near the end of the range.
    RequireFit(std::abs(days) < 3e6, to);
    // Rounding down, not towards zero, keeps the ticks from being negative: -0.25 is day -1 plus
    // 0.75 of a day, 18:00 on 1899-12-31. If the fraction rounds up to a full day, FitTimestamp
    // carries it over.
    return FitTimestamp({int(std::floor(days)), std::llround((days - std::floor(days)) * TicksPerDay)}, from, to);
}

QString BytesAsText(const QByteArray& bytes, const TSqlType& to, int style)
{
    if (style == 1 || style == 2)
        return (style == 1 ? u"0x"_s : QString()) + QString::fromLatin1(bytes.toHex().toUpper());
    if (!IsUnicode(to))
        return FromWindows1250(bytes);
    // Each pair of bytes becomes one UTF-16 unit in the machine's own byte order, the reverse of
    // what ToBytes does. An odd last byte is dropped.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    std::copy_n(bytes.begin(), text.size() * 2, reinterpret_cast<char*>(text.data()));
    return text;
}

QString NumberAsText(const TValue& value, const TSqlType& from, const TSqlType& to, int style)
{
    QString text;
    // Six significant digits, so 1234567 comes out as 1.23457e+06.
    if (const auto* number = std::get_if<double>(&value))
        text = QString::number(*number, 'g', 6);
    else if (const auto* integer = std::get_if<std::int64_t>(&value))
        text = QString::number(*integer);
    else if (IsMoney(from) && style != 2)
        text = DecimalText(Rescale(std::get<TDecimal>(value), 2));
    else
        text = DecimalText(std::get<TDecimal>(value));
    if (IsUnbounded(to) || text.size() <= to.Length)
        return text;
    // A number is never cut to fit, as the rest would read as another number. Integers other than
    // bigint become an asterisk in char and varchar, so 12345 as varchar(3) is "*"; the other
    // cases are errors.
    RequireFit(FamilyOf(from) == TFamily::Integer && from.Kind != BigInt && !IsUnicode(to), to);
    return u"*"_s;
}

QString ToText(const TValue& value, const TSqlType& from, const TSqlType& to, int style)
{
    // A uniqueidentifier is held as a QString too and leaves here unchanged.
    if (const auto* text = std::get_if<QString>(&value))
        return IsUnicode(from) && !IsUnicode(to) ? ToCodePage(*text) : *text;
    if (const auto* timestamp = std::get_if<TTimestamp>(&value))
        return TimestampText(*timestamp, from, style);
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return BytesAsText(*bytes, to, style);
    return NumberAsText(value, from, to, style);
}

QByteArray ToBytes(const TValue& value, const TSqlType& from, const TSqlType& to, int style)
{
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return *bytes;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        // Integers are brought to their final size here because FitLength works on the wrong end
        // for them: it cuts and pads on the right, while a number must keep its low bytes and gain
        // zeros on the left. The int 1 becomes 0x0001 as binary(2) and 0x00000001 as
        // varbinary(10).
        const int size =
            IsFixedLength(to) || (!IsUnbounded(to) && to.Length < InfoOf(from).Bytes) ? to.Length : InfoOf(from).Bytes;
        // The cast turns -1 into sixteen digits f; taking the last eight restores the four bytes
        // of an int.
        const QByteArray hex = QByteArray::number(quint64(*integer), 16).right(2 * InfoOf(from).Bytes);
        return QByteArray::fromHex(hex.rightJustified(2 * size, '0').right(2 * size));
    }
    const auto& text = std::get<QString>(value);
    if (style == 1 || style == 2) {
        const QByteArray hex = text.mid(style == 1 ? 2 : 0).toLatin1().toLower();
        // QByteArray::fromHex skips characters that are no hex digits and accepts an odd count.
        // Encoding the result again and comparing exposes both: "abc" comes back as "0abc".
        if (QByteArray::fromHex(hex).toHex() != hex)
            errors::BadNumber.Raise(NameOf(from), NameOf(to));
        return QByteArray::fromHex(hex);
    }
    return IsUnicode(from) ? QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)
                           : ToWindows1250(text);
}

// Drops an opening brace and ignores whatever follows the 36 characters. A malformed text parses
// to a null QUuid, whose text then differs from the input.
QString ToUniqueIdentifier(const QString& text)
{
    const QString bare = (text.startsWith(u'{') ? text.mid(1) : text).left(36).toUpper();
    if (QUuid::fromString(bare).toString(QUuid::WithoutBraces).toUpper() != bare)
        errors::BadUniqueIdentifier.Raise();
    return bare;
}

// The cut is silent; ConvertForStorage looks for losses before it gets this far. Padding goes on
// the right, so "ab" as char(4) gains two blanks.
template <typename TSequence, typename TUnit>
TSequence FitLength(TSequence sequence, const TSqlType& type, TUnit padding)
{
    if (!IsUnbounded(type) && sequence.size() > type.Length)
        sequence.truncate(type.Length);
    return IsFixedLength(type) ? sequence.leftJustified(type.Length, padding) : sequence;
}

enum class TConvertibility { Implicit, Explicit, Never };

// The order of the tests counts, since each relies on the pairs that earlier ones have settled.
// What falls through to the end is a mix such as date with int, or float with varbinary.
TConvertibility Convertibility(const TSqlType& from, const TSqlType& to)
{
    using enum TConvertibility;
    const TFamily source = FamilyOf(from);
    const TFamily target = FamilyOf(to);
    const auto isClassic = [](const TSqlType& type) { return type.Kind == DateTime || type.Kind == SmallDateTime; };
    if (source == target || (IsNumeric(from) && IsNumeric(to)))
        return Implicit;
    // Pairs within a family have returned above, so these three types convert to nothing outside
    // their own, and the one way in from another family is char or varchar to image.
    if (IsLegacyLargeObject(from) || (IsLegacyLargeObject(to) && (source != TFamily::Text || IsUnicode(from))))
        return Never;
    if (source == TFamily::Text)
        return target == TFamily::Binary && to.Kind != Image ? Explicit : Implicit;
    if (target == TFamily::Text || (IsNumeric(from) && isClassic(to)))
        return Implicit;
    if (isClassic(from) && IsNumeric(to))
        return Explicit;
    const auto are = [&](TFamily a, TFamily b) { return (source == a && target == b) || (source == b && target == a); };
    return are(TFamily::Integer, TFamily::Binary) ? Implicit : Never;
}

} // namespace

void RequireConvertible(const TSqlType& from, const TSqlType& to, bool isExplicit)
{
    const TConvertibility convertibility = Convertibility(from, to);
    if (convertibility == TConvertibility::Never)
        (isExplicit ? errors::ExplicitConversion : errors::TypeClash).Raise(NameOf(from), NameOf(to));
    if (convertibility == TConvertibility::Explicit && !isExplicit)
        errors::ImplicitConversion.Raise(NameOf(from), NameOf(to));
}

TValue Convert(const TValue& value, const TSqlType& from, const TSqlType& to, int style)
{
    // NULL has to leave first, since the routines below expect a value they can read.
    if (IsNull(value))
        return {};
    switch (FamilyOf(to)) {
    case TFamily::Integer:
        return ToInteger(value, from, to);
    case TFamily::Float:
        return FitFloat(ToFloat(value, from), to);
    case TFamily::Decimal:
        return ToDecimal(value, from, to);
    case TFamily::Timestamp:
        return ToTimestamp(value, from, to, style);
    case TFamily::Text:
        return FitLength(ToText(value, from, to, style), to, QChar(u' '));
    case TFamily::Binary:
        return FitLength(ToBytes(value, from, to, style), to, '\0');
    case TFamily::UniqueIdentifier:
        return ToUniqueIdentifier(std::get<QString>(value));
    }
    return {};
}

TValue ConvertImplicitly(const TValue& value, const TSqlType& from, const TSqlType& to)
{
    if (!IsNull(value))
        RequireConvertible(from, to, false);
    return Convert(value, from, to);
}

TValue ConvertForStorage(const TValue& value, const TSqlType& from, const TSqlType& to)
{
    if (from == to)
        return value;
    // The original value is measured, because Convert would cut it without a word. For varchar(3),
    // "abc" followed by blanks passes and "abcd" fails. Bytes get no such allowance: a trailing
    // zero byte counts.
    if (to.Length > 0 && !IsUnbounded(to)) {
        const auto* text = std::get_if<QString>(&value);
        const auto* bytes = std::get_if<QByteArray>(&value);
        if ((text && WithoutTrailingBlanks(*text).size() > to.Length) || (bytes && bytes->size() > to.Length))
            errors::Truncation.Raise();
    }
    return ConvertImplicitly(value, from, to);
}

QString ToCodePage(const QString& text)
{
    return FromWindows1250(ToWindows1250(text));
}

} // namespace korvale::testdb
