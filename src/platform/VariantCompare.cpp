/*
 * Relates two variants by bringing them to a common type. VarCompareValue settles Unassigned and
 * Null first, then pairs of one type, then mixed pairs by converting both sides with the Try
 * forms, so a failed conversion ends as vrNotEqual. Arrays recurse into it for each pair of
 * elements.
 */
#include "platform/Variant.h"

#include "platform/NumberText.h"

namespace korvale {

namespace {

using enum TVariantRelationship;

// Values that are neither equal nor ordered, such as NaN beside 1, give vrNotEqual.
template <typename T>
TVariantRelationship Relate(const T& left, const T& right)
{
    if (left == right)
        return vrEqual;
    if (left < right)
        return vrLessThan;
    return right < left ? vrGreaterThan : vrNotEqual;
}

// Nothing when either side does not convert.
template <typename TConvert>
std::optional<TVariantRelationship> RelateAs(TConvert convert, const QVariant& left, const QVariant& right)
{
    const auto leftValue = convert(left);
    const auto rightValue = convert(right);
    if (!leftValue || !rightValue)
        return std::nullopt;
    return Relate(*leftValue, *rightValue);
}

std::optional<qint64> TryVarToMSecs(const QVariant& value)
{
    // Whole milliseconds hide the tiny differences between doubles that mean the same moment. A
    // stored date may be invalid, hence the check.
    if (const auto date = TryVarToDateTime(value); date && date->IsValid())
        return date->ToMSecs();
    return std::nullopt;
}

// An integer is compared as one, since a double cannot tell large ones apart.
std::optional<qint64> TryVarToWholeNumber(const QVariant& value)
{
    if (VarIsStr(value))
        return TryStrToInt64(value.toString());
    return VarIsOrdinal(value) ? TryVarToInt64(value) : std::nullopt;
}

TVariantRelationship RelateArrays(const QVariantList& left, const QVariantList& right)
{
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        // The first pair that is not vrEqual decides, even if it is vrNotEqual; length counts
        // last, so [1, 2] is less than [1, 2, 3].
        if (const TVariantRelationship relation = VarCompareValue(left[i], right[i]); relation != vrEqual)
            return relation;
    }
    return Relate(left.size(), right.size());
}

TVariantRelationship RelateNumbers(const QVariant& left, const QVariant& right)
{
    // Both sides must be whole: 5 beside "5" is compared as qint64, while 5 beside "5.5", or an
    // unsigned value above the qint64 range, falls back on doubles.
    if (const auto relation = RelateAs(TryVarToWholeNumber, left, right))
        return *relation;
    return RelateAs(TryVarToFloat, left, right).value_or(vrNotEqual);
}

} // namespace

TVariantRelationship VarCompareValue(const QVariant& left, const QVariant& right)
{
    const TVarType leftType = VarType(left);
    const TVarType rightType = VarType(right);
    const auto either = [&](TVarType type) { return leftType == type || rightType == type; };
    const auto both = [&](TVarType type) { return leftType == type && rightType == type; };

    // This must precede the conversions, which would turn Unassigned into 0 and make it equal to
    // the number 0.
    if (either(varEmpty) || either(varNull))
        return leftType == rightType ? vrEqual : vrNotEqual;
    if (both(varUString))
        return Relate(left.toString(), right.toString());
    if (both(varCurrency))
        return Relate(left.value<TCurrency>(), right.value<TCurrency>());
    if (both(varByteArray))
        return Relate(left.toByteArray(), right.toByteArray());
    if (both(varVariantArray))
        return RelateArrays(left.toList(), right.toList());
    if (both(varUnknown))
        return left == right ? vrEqual : vrNotEqual;
    // Dates go before Booleans, and both before numbers, so the more specific type sets the
    // conversion. Beside True, the text "2" is converted to true and is equal.
    if (either(varDate))
        return RelateAs(TryVarToMSecs, left, right).value_or(vrNotEqual);
    if (either(varBoolean))
        return RelateAs(TryVarToBool, left, right).value_or(vrNotEqual);
    return RelateNumbers(left, right);
}

bool VarSameValue(const QVariant& left, const QVariant& right)
{
    return VarCompareValue(left, right) == vrEqual;
}

} // namespace korvale
