/*
 * Classifies the value in a QVariant by type code and converts it to texts, numbers, dates, bytes
 * and lists. VarType is the base: the predicates and the Try conversions choose their path by its
 * code. Most numeric conversions meet in TryVarToFloat, but integers, currency and numeric texts
 * take exact paths first where a double would lose digits. The raising forms pass the result of a
 * Try form to Required, which throws when it is empty. Nothing is stored between calls.
 */
#include "platform/Variant.h"

#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Windows1250.h"

#include <cmath>
#include <utility>

namespace korvale {

namespace {

// 2^63 is one more than the largest qint64, so magnitudes must stay strictly below it.
constexpr double Int64Limit = 0x1p63;
constexpr double CurrencyLimit = 922'337'203'685'477.5;

// Unwraps a converted value or raises EVariantError naming both types. The source type loses its
// namespace: "korvale::TDateTime" is reported as "TDateTime".
template <typename T>
T Required(std::optional<T> converted, const QVariant& value, QStringView target)
{
    if (converted)
        return *std::move(converted);
    const QString source = VarIsNull(value) ? u"Null"_s
        : VarIsStr(value)                   ? u"String"_s
                                            : QString::fromLatin1(value.typeName()).section(u"::"_s, -1);
    throw EVariantError(u"Could not convert variant of type (%1) into type (%2)"_s.arg(source, target));
}

// Of a value whose type is varDate.
std::optional<TDateTime> StoredDate(const QVariant& value)
{
    // An EConvertError from TDateTime::From becomes an empty result here, because the Try forms
    // must not raise.
    try {
        switch (value.typeId()) {
        case QMetaType::QDateTime:
            return TDateTime::From(value.toDateTime());
        case QMetaType::QDate:
            return TDateTime::From(value.toDate());
        case QMetaType::QTime:
            return TDateTime::From(value.toTime());
        default:
            return value.value<TDateTime>();
        }
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::optional<QString> DateText(const QVariant& value)
{
    const std::optional<TDateTime> date = StoredDate(value);
    if (!date || !date->IsValid())
        return std::nullopt;
    // A value such as 0.25 has a time of day but no date part and is written as a time alone.
    // Exactly 0 is not: it goes through DateTimeToStr.
    const bool timeAlone = date->Value() > 0 && date->Value() < 1;
    return timeAlone ? TimeToStr(*date) : DateTimeToStr(*date);
}

// A single has seven digits; the rest of its double form is noise.
QString SingleText(float value)
{
    // 0.1F widens to about 0.10000000149; seven digits bring it back to 0.1.
    return FloatToStrF(value, TFloatFormat::ffGeneral, 7, 0);
}

std::optional<double> TextAsFloat(const QString& text)
{
    // Numbers are tried before Boolean words, so a text that reads as a number keeps its value
    // instead of becoming -1 or 0.
    if (const auto number = TryStrToFloat(text))
        return number;
    if (const auto truth = TryStrToBool(text))
        return *truth ? -1 : 0;
    return std::nullopt;
}

qint64 RoundCurrency(TCurrency amount)
{
    const qint64 whole = amount.Scaled() / TCurrency::Scale;
    const qint64 twiceRest = 2 * std::abs(amount.Scaled() % TCurrency::Scale);
    const bool away = twiceRest > TCurrency::Scale || (twiceRest == TCurrency::Scale && whole % 2 != 0);
    // The sign comes from the amount, since `whole` may be 0: -0.6 has whole 0 and must give -1.
    return away ? whole + (amount.Scaled() < 0 ? -1 : 1) : whole;
}

} // namespace

// Maps Qt's type ids to the type codes on which the rest of the conversions rely. Character types
// of one byte count as integers, both string and variant lists as arrays.
TVarType VarType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return varEmpty;
    case QMetaType::Nullptr:
        return varNull;
    case QMetaType::Bool:
        return varBoolean;
    case QMetaType::Char:
    case QMetaType::SChar:
        return varShortInt;
    case QMetaType::UChar:
        return varByte;
    case QMetaType::Short:
        return varSmallint;
    case QMetaType::UShort:
        return varWord;
    case QMetaType::Int:
        return varInteger;
    case QMetaType::UInt:
        return varLongWord;
    case QMetaType::Long:
    case QMetaType::LongLong:
        return varInt64;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return varUInt64;
    case QMetaType::Float:
        return varSingle;
    case QMetaType::Double:
        return varDouble;
    case QMetaType::QChar:
    case QMetaType::QString:
        return varUString;
    case QMetaType::QByteArray:
        return varByteArray;
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return varVariantArray;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
        return varDate;
    default:
        break;
    }
    // The ids of these two types are assigned at run time, so they cannot be case labels above.
    if (value.metaType() == QMetaType::fromType<TDateTime>())
        return varDate;
    if (value.metaType() == QMetaType::fromType<TCurrency>())
        return varCurrency;
    // An enumeration is treated as an integer; pointers and other types end as varUnknown.
    return value.metaType().flags().testFlag(QMetaType::IsEnumeration) ? varInteger : varUnknown;
}

bool VarIsStr(const QVariant& value)
{
    return VarType(value) == varUString;
}

bool VarIsOrdinal(const QVariant& value)
{
    const TVarType type = VarType(value);
    // The range relies on the codes from varShortInt (16) to varUInt64 (21) being integers without
    // a gap. The other three lie outside it and are named singly.
    return type == varSmallint || type == varInteger || type == varBoolean
        || (type >= varShortInt && type <= varUInt64);
}

bool VarIsFloat(const QVariant& value)
{
    const TVarType type = VarType(value);
    return type == varSingle || type == varDouble || type == varCurrency;
}

bool VarIsNumeric(const QVariant& value)
{
    return VarIsOrdinal(value) || VarIsFloat(value);
}

bool VarIsDate(const QVariant& value)
{
    return VarType(value) == varDate;
}

bool VarIsArray(const QVariant& value)
{
    return VarType(value) == varVariantArray;
}

std::optional<QString> TryVarToStr(const QVariant& value)
{
    switch (VarType(value)) {
    case varEmpty:
    case varNull:
        // Null succeeds with an empty text here, whereas TryVarToFloat gives nothing for it.
        return QString();
    case varUString:
    // An unsigned 64-bit value must not reach the default branch, where toLongLong could not hold
    // its upper half.
    case varUInt64:
        return value.toString();
    case varBoolean:
        return BoolToStr(value.toBool());
    case varSingle:
        return SingleText(value.toFloat());
    case varDouble:
        return FloatToStr(value.toDouble());
    case varCurrency:
        return CurrToStr(value.value<TCurrency>());
    case varDate:
        return DateText(value);
    case varByteArray:
        return FromWindows1250(value.toByteArray());
    case varVariantArray:
    case varUnknown:
        return std::nullopt;
    // The signed integers and the narrower unsigned ones remain, and all of them fit a qint64.
    default:
        return QString::number(value.toLongLong());
    }
}

std::optional<double> TryVarToFloat(const QVariant& value)
{
    switch (VarType(value)) {
    case varEmpty:
        return 0;
    case varBoolean:
        return value.toBool() ? -1 : 0;
    case varSingle:
    case varDouble:
    // Read as a double directly, because values above the qint64 range would not survive the
    // default branch.
    case varUInt64:
        return value.toDouble();
    case varCurrency:
        return value.value<TCurrency>().ToDouble();
    case varDate:
        if (const auto date = StoredDate(value))
            return date->Value();
        return std::nullopt;
    case varUString:
        return TextAsFloat(value.toString());
    case varNull:
    case varByteArray:
    case varVariantArray:
    case varUnknown:
        return std::nullopt;
    default:
        return static_cast<double>(value.toLongLong());
    }
}

// Tries the exact routes before the one through a double, which has 53 bits of precision: the text
// "9007199254740993" (2^53 + 1) would otherwise come back as 9007199254740992.
std::optional<qint64> TryVarToInt64(const QVariant& value)
{
    const TVarType type = VarType(value);
    if (type == varUInt64 && !std::in_range<qint64>(value.toULongLong()))
        return std::nullopt;
    // A Boolean is left to TryVarToFloat, which makes True -1; toLongLong would give 1.
    if (type != varBoolean && VarIsOrdinal(value))
        return value.toLongLong();
    if (type == varCurrency)
        return RoundCurrency(value.value<TCurrency>());
    if (const auto exact = type == varUString ? TryStrToInt64(value.toString()) : std::nullopt)
        return exact;
    // Texts with a fraction or a Boolean word, floats and dates arrive here. NaN fails the
    // comparison and so gives nothing, as do infinities.
    if (const auto number = TryVarToFloat(value); number && std::abs(*number) < Int64Limit)
        return Round(*number);
    return std::nullopt;
}

std::optional<int> TryVarToInt(const QVariant& value)
{
    // Narrowing follows the range check, so 3000000000 gives nothing instead of wrapping to a
    // negative number.
    if (const auto number = TryVarToInt64(value); number && std::in_range<int>(*number))
        return static_cast<int>(*number);
    return std::nullopt;
}

std::optional<TCurrency> TryVarToCurrency(const QVariant& value)
{
    if (VarType(value) == varCurrency)
        return value.value<TCurrency>();
    // Texts are parsed as currency directly, without passing through a double.
    if (VarIsStr(value))
        return TryStrToCurr(value.toString());
    // The limit is checked before TCurrency is built from the double; NaN fails this check too.
    if (const auto number = TryVarToFloat(value); number && std::abs(*number) <= CurrencyLimit)
        return TCurrency(*number);
    return std::nullopt;
}

std::optional<bool> TryVarToBool(const QVariant& value)
{
    // Going through the number lets any nonzero value count as true, including the text "2" and
    // the -1 that stands for "True". Null yields no number and hence no Boolean.
    if (const auto number = TryVarToFloat(value))
        return *number != 0;
    return std::nullopt;
}

// For a text the order is ISO form, then the format settings, then a plain number. ISO goes first
// because its reading does not depend on the settings.
std::optional<TDateTime> TryVarToDateTime(const QVariant& value)
{
    if (VarIsDate(value))
        return StoredDate(value);
    if (VarIsStr(value)) {
        if (const auto date = TryIsoToDateTime(value.toString()))
            return date;
        if (const auto date = TryStrToDateTime(value.toString()))
            return date;
    }
    // A text is parsed with TryStrToFloat, not TryVarToFloat, or "True" would turn into the date
    // numbered -1.
    const auto number = VarIsStr(value) ? TryStrToFloat(value.toString()) : TryVarToFloat(value);
    if (number && TDateTime(*number).IsValid())
        return TDateTime(*number);
    return std::nullopt;
}

QString VarToStr(const QVariant& value)
{
    return Required(TryVarToStr(value), value, u"String");
}

int VarToInt(const QVariant& value)
{
    return Required(TryVarToInt(value), value, u"Integer");
}

qint64 VarToInt64(const QVariant& value)
{
    return Required(TryVarToInt64(value), value, u"Int64");
}

double VarToFloat(const QVariant& value)
{
    return Required(TryVarToFloat(value), value, u"Double");
}

TCurrency VarToCurrency(const QVariant& value)
{
    return Required(TryVarToCurrency(value), value, u"Currency");
}

bool VarToBool(const QVariant& value)
{
    return Required(TryVarToBool(value), value, u"Boolean");
}

TDateTime VarToDateTime(const QVariant& value)
{
    return Required(TryVarToDateTime(value), value, u"Date");
}

QByteArray VarToBytes(const QVariant& value)
{
    // Stored bytes are returned unchanged; going through text could alter them. Null becomes an
    // empty text and so no bytes.
    if (VarType(value) == varByteArray)
        return value.toByteArray();
    return ToWindows1250(Required(TryVarToStr(value), value, u"Bytes"));
}

QVariantList VarToList(const QVariant& value)
{
    // toList also turns a QStringList into variants. Null and Unassigned are not arrays, so they
    // give a list of one element, not an empty one.
    return VarIsArray(value) ? value.toList() : QVariantList{value};
}

} // namespace korvale
