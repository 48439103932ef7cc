/*
 * Describes the field types in one table and converts, prints and compares values by it. The type
 * predicates and TryConvert all ask InfoOf for a type's kind, so a type's behaviour follows mainly
 * from its row. TryConvert reports failure as an empty optional, which ConvertToFieldType turns
 * into an exception and ComparableValue hands to its caller. Null is a successful result and must
 * not be confused with that failure.
 */
#include "dataset/FieldType.h"

#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <array>
#include <limits>

namespace korvale {

using enum TFieldType;
using enum TValueKind;

namespace {

// The defaults also serve as the entry for every number that has no row in the table.
struct TTypeInfo {
    TFieldType Type = ftUnknown;
    QStringView Name = u"ftUnknown";
    TValueKind Kind = vkNone;
    bool Blob = false;
};

// The order of rows is free, because InfoOf places each one by its type's number.
constexpr TTypeInfo Types[] = {
    {ftString, u"ftString", vkText},
    {ftSmallint, u"ftSmallint", vkInteger},
    {ftInteger, u"ftInteger", vkInteger},
    {ftWord, u"ftWord", vkInteger},
    {ftBoolean, u"ftBoolean", vkBoolean},
    {ftFloat, u"ftFloat", vkFloat},
    {ftCurrency, u"ftCurrency", vkCurrency},
    {ftBCD, u"ftBCD", vkCurrency},
    {ftDate, u"ftDate", vkDateTime},
    {ftTime, u"ftTime", vkDateTime},
    {ftDateTime, u"ftDateTime", vkDateTime},
    {ftBytes, u"ftBytes", vkBytes},
    {ftVarBytes, u"ftVarBytes", vkBytes},
    {ftAutoInc, u"ftAutoInc", vkInteger},
    {ftBlob, u"ftBlob", vkBytes, true},
    {ftMemo, u"ftMemo", vkText, true},
    {ftGraphic, u"ftGraphic", vkBytes, true},
    {ftFmtMemo, u"ftFmtMemo", vkText, true},
    {ftCursor, u"ftCursor", vkNone},
    {ftFixedChar, u"ftFixedChar", vkText},
    {ftWideString, u"ftWideString", vkText},
    {ftLargeint, u"ftLargeint", vkLargeint},
    {ftGuid, u"ftGuid", vkText},
    {ftTimeStamp, u"ftTimeStamp", vkDateTime},
    {ftFMTBcd, u"ftFMTBcd", vkFloat},
    {ftFixedWideChar, u"ftFixedWideChar", vkText},
    {ftWideMemo, u"ftWideMemo", vkText, true},
};

const TTypeInfo& InfoOf(TFieldType type)
{
    static constexpr auto byNumber = [] {
        // Sized for ftWideMemo as the highest number. A row with a higher one would be written
        // outside the array, which the compiler rejects in a constant expression, so this bound
        // has to grow with the enumeration.
        std::array<TTypeInfo, static_cast<size_t>(ftWideMemo) + 1> table;
        table.fill({});
        for (const TTypeInfo& info : Types)
            table[static_cast<size_t>(info.Type)] = info;
        return table;
    }();
    const auto number = static_cast<size_t>(type);
    // Numbers beyond the table share entry 0 instead of reading past its end.
    return byNumber[number < byNumber.size() ? number : 0];
}

// An empty optional stays empty, so a failed conversion is not mistaken for Null.
template <typename T>
std::optional<QVariant> Boxed(const std::optional<T>& value)
{
    if (!value)
        return std::nullopt;
    const QVariant boxed = *value;
    return boxed;
}

std::optional<QVariant> ToInteger(const QVariant& value, TFieldType type)
{
    // The narrower types need a range test of their own: 40000 is refused for ftSmallint but fits
    // ftWord, while -1 is the reverse.
    const std::optional<int> number = TryVarToInt(value);
    if (number
        && ((type == ftSmallint && !std::in_range<qint16>(*number))
            || (type == ftWord && !std::in_range<quint16>(*number))))
        return std::nullopt;
    return Boxed(number);
}

std::optional<TDateTime> ToDateTime(const QVariant& value, TFieldType type)
{
    // The variant conversion has precedence; ISO text is tried only when that fails.
    std::optional<TDateTime> moment = TryVarToDateTime(value);
    if (!moment && VarIsStr(value))
        moment = TryIsoToDateTime(VarToStr(value));
    if (!moment || !moment->IsValid())
        return std::nullopt;
    // The part that the type does not hold is dropped, so two moments of the same day give the
    // same ftDate value.
    if (type == ftDate)
        return DateOf(*moment);
    return type == ftTime ? TimeOf(*moment) : *moment;
}

std::optional<QVariant> TryConvert(const QVariant& value, TFieldType type)
{
    const TValueKind kind = ValueKindOf(type);
    // Precedes the kinds, so Null is accepted for every type and an empty variant becomes Null.
    if (VarIsEmptyOrNull(value))
        return Null();
    // Blank text means no value for numbers, dates and booleans. In a text field two spaces stay
    // two spaces.
    if (kind != vkText && kind != vkBytes && kind != vkNone && VarIsStr(value) && IsBlank(VarToStr(value)))
        return Null();
    // In a column true is 1, as in a bit, and not the -1 of a variant.
    if (IsNumericType(type) && value.typeId() == QMetaType::Bool)
        return TryConvert(value.toBool() ? 1 : 0, type);

    switch (kind) {
    case vkNone:
        // There is nothing to convert to, so the value passes unchanged.
        return value;
    case vkBoolean:
        return Boxed(TryVarToBool(value));
    case vkInteger:
        return ToInteger(value, type);
    case vkLargeint:
        return Boxed(TryVarToInt64(value));
    case vkFloat:
        return Boxed(TryVarToFloat(value));
    case vkCurrency:
        return Boxed(TryVarToCurrency(value));
    case vkDateTime:
        return Boxed(ToDateTime(value, type));
    case vkText:
        return Boxed(TryVarToStr(value));
    case vkBytes:
        // Only text and byte arrays have an obvious byte form; a number, for instance, fails here.
        if (VarIsStr(value) || VarType(value) == varByteArray)
            return VarToBytes(value);
        break;
    }
    return std::nullopt;
}

template <typename T>
int Order(const T& left, const T& right)
{
    // Needs nothing but operator<, which is why it also serves byte arrays.
    return left < right ? -1 : right < left ? 1 : 0;
}

} // namespace

TValueKind ValueKindOf(TFieldType type)
{
    return InfoOf(type).Kind;
}

bool IsIntegerType(TFieldType type)
{
    return ValueKindOf(type) == vkInteger || ValueKindOf(type) == vkLargeint;
}

bool IsNumericType(TFieldType type)
{
    return IsIntegerType(type) || ValueKindOf(type) == vkFloat || ValueKindOf(type) == vkCurrency;
}

bool IsDateTimeType(TFieldType type)
{
    return ValueKindOf(type) == vkDateTime;
}

bool IsStringType(TFieldType type)
{
    return ValueKindOf(type) == vkText && !IsBlobType(type);
}

bool IsBlobType(TFieldType type)
{
    return InfoOf(type).Blob;
}

QString FieldTypeName(TFieldType type)
{
    return InfoOf(type).Name.toString();
}

TFieldType FieldTypeByName(const QString& name)
{
    for (const TTypeInfo& info : Types) {
        // Expects the full name with its prefix, in any case: "ftinteger" is found, "Integer" is
        // not.
        if (SameText(info.Name, name))
            return info.Type;
    }
    return ftUnknown;
}

TFieldType FieldTypeOf(const QVariant& value)
{
    switch (VarType(value)) {
    case varShortInt:
    case varByte:
    case varSmallint:
        return ftSmallint;
    // An unsigned 16-bit value can reach 65535, which ftSmallint cannot hold, so it gets the wider
    // type.
    case varWord:
    case varInteger:
        return ftInteger;
    // Likewise, 4294967295 exceeds a signed 32-bit integer.
    case varLongWord:
    case varInt64:
    case varUInt64:
        return ftLargeint;
    case varSingle:
    case varDouble:
        return ftFloat;
    case varCurrency:
        return ftCurrency;
    case varDate:
        return ftDateTime;
    case varBoolean:
        return ftBoolean;
    case varUString:
        return ftWideString;
    case varByteArray:
        return ftBlob;
    default:
        return ftUnknown;
    }
}

QVariant ConvertToFieldType(const QVariant& value, TFieldType type)
{
    if (const std::optional<QVariant> converted = TryConvert(value, type))
        return *converted;
    // The name loses its first two letters, so "abc" for ftInteger gives "'abc' is not a valid
    // Integer value". A value without a text form appears as an empty string.
    throw EConvertError(
        Format(u"'%s' is not a valid %s value", TryVarToStr(value).value_or(QString()), InfoOf(type).Name.sliced(2)));
}

QString FieldValueToText(const QVariant& value, TFieldType type)
{
    // Tests the value, not the type, so a value that is no date is still printed in a date field.
    if (!VarIsDate(value))
        return VarToStr(value);
    const TDateTime moment = VarToDateTime(value);
    if (type == ftDate)
        return DateToStr(moment);
    return type == ftTime ? TimeToStr(moment) : DateTimeToStr(moment);
}

std::optional<QVariant> ComparableValue(const QVariant& value, TFieldType type)
{
    // Only numeric types need the special treatment below; the others are compared in their
    // converted form.
    if (!IsNumericType(type))
        return TryConvert(value, type);
    // A number keeps its own type, so 2.5 stays 2.5 when compared with an ftInteger field and is
    // not forced into a whole number. A boolean goes on to TryConvert, which makes it 1 or 0.
    if (VarIsNumeric(value) && value.typeId() != QMetaType::Bool)
        return value;
    if (VarIsStr(value)) {
        const QString text = Trim(VarToStr(value));
        // Whole numbers are tried first because a double cannot hold each long integer:
        // 9007199254740993 would lose its last digit. Text such as "2.5" is then read as a double.
        if (const std::optional<qint64> whole = TryStrToInt64(text))
            return *whole;
        if (const std::optional<double> number = TryStrToFloat(text))
            return *number;
    }
    // Reached by blank text, which becomes Null, by booleans, and by whatever is not a number.
    return TryConvert(value, type);
}

int CompareFieldValues(const QVariant& left, const QVariant& right, Qt::CaseSensitivity sensitivity)
{
    // Null sorts before every value and equals another Null: Null against 5 gives Order(false,
    // true), which is -1.
    if (VarIsNull(left) || VarIsNull(right))
        return Order(!VarIsNull(left), !VarIsNull(right));

    // Values of the same type are compared directly; a mixed pair, such as an int and a double,
    // takes the default branch to the variant comparison.
    switch (left.typeId() == right.typeId() ? left.typeId() : QMetaType::UnknownType) {
    case QMetaType::QString:
        return sensitivity == Qt::CaseSensitive ? AnsiCompareStr(left.toString(), right.toString())
                                                : AnsiCompareText(left.toString(), right.toString());
    case QMetaType::QByteArray:
        return Order(left.toByteArray(), right.toByteArray());
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return Order(left.toLongLong(), right.toLongLong());
    default:
        break;
    }
    const TVariantRelationship relationship = VarCompareValue(left, right);
    if (relationship == TVariantRelationship::vrEqual)
        return 0;
    // Whatever is neither equal nor less counts as greater, so a pair without a proper order still
    // yields a result other than 0.
    return relationship == TVariantRelationship::vrLessThan ? -1 : 1;
}

bool SameFieldValue(const QVariant& left, const QVariant& right)
{
    // Texts must match character for character, regardless of how the collation in
    // CompareFieldValues ranks them. WriteBlob relies on this to notice characters lost in
    // encoding.
    if (left.typeId() == QMetaType::QString && right.typeId() == QMetaType::QString)
        return left.toString() == right.toString();
    return CompareFieldValues(left, right, Qt::CaseSensitive) == 0;
}

} // namespace korvale
