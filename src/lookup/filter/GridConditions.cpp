/*
 * Turns one stored criterion into the conditions that a grid column is filtered by. A range
 * becomes a lower and an upper bound, with a widest value standing in for a missing one. Other
 * comparisons are looked up in a table by their number, unless the value is missing or is an empty
 * pattern, which are settled first.
 */
#include "lookup/filter/GridConditions.h"

#include "platform/Variant.h"

namespace korvale {

using enum TGridFilterOperator;
using enum TVoComparisonOperator;

namespace {

// In the order of the comparisons.
constexpr std::array GridOperators{
    foEqual, foNotEqual, foContains, foBeginsWith, foEndsWith, foGreaterEqual, foGreaterEqual, foLessEqual};

std::pair<QVariant, QVariant> WidestRange(TVoGenericDataType type)
{
    if (type == TVoGenericDataType::gdtDateTime)
        return {EncodeDate(1, 1, 1), EncodeDate(2900, 12, 31)};
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

QVariant ValueOr(const QVariant& value, const QVariant& fallback)
{
    // Texts lose their percent signs here, so a stored "Ab%" reaches the grid as "Ab", and a lone
    // "%" as an empty text.
    if (VarIsEmptyOrNull(value))
        return fallback;
    return VarIsStr(value) ? VarToStr(value).remove(u'%') : value;
}

} // namespace

QList<TGridCondition> GridConditionsOf(const TVoStoredCriterion& criterion, const TGridColumn& column)
{
    if (criterion.Comparison == coBetween) {
        // An absent second value reads as an invalid variant: a range of integers with only 5
        // becomes ">= 5" and "<= 2147483647".
        const auto [lowest, highest] = WidestRange(criterion.DataType);
        return {{&column, foGreaterEqual, ValueOr(criterion.Values.value(0), lowest)},
            {&column, foLessEqual, ValueOr(criterion.Values.value(1), highest)}};
    }
    const QVariant value = ValueOr(criterion.Values.value(0), Null());
    // An empty text gets no wildcards in the stored form either, and so asks for an empty text.
    const bool isPattern =
        criterion.Comparison == coContains || criterion.Comparison == coStarts || criterion.Comparison == coEnds;
    if (isPattern && VarIsStr(value) && VarToStr(value).isEmpty())
        return {{&column, foEqual, value}};
    if (!VarIsNull(value))
        return {{&column, GridOperators.at(static_cast<size_t>(criterion.Comparison)), value}};
    if (criterion.Comparison == coGTOrEquals || criterion.Comparison == coLTOrEquals)
        return {};
    // Without a value, "differs" asks for filled cells and the remaining comparisons for blank
    // ones.
    return {{&column, criterion.Comparison == coDiffers ? foNotBlank : foBlank}};
}

} // namespace korvale
