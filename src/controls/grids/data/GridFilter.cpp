/*
 * Decides whether the record that the dataset's fields show passes a grid's filter, and describes
 * that filter in words. TGridFilter combines the answers of its conditions, and each condition
 * tests either the text that its column displays or the field's value. Conditions point at columns
 * without owning them, so they must be dropped before the columns are deleted.
 */
#include "controls/grids/data/GridFilter.h"

#include "controls/grids/data/GridColumn.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

using enum TGridFilterOperator;

namespace {

// Indexed by the operator's number, so the order must follow the enum.
constexpr QStringView OperatorCaptions[GridFilterOperatorCount] = {
    u"=", u"<>", u"<", u"<=", u">", u">=", u"se začne", u"vsebuje", u"se konča", u"je prazno", u"ni prazno"};

bool IsBlankValue(const QVariant& value)
{
    return VarIsEmptyOrNull(value) || (VarIsStr(value) && IsBlank(VarToStr(value)));
}

bool OrderSatisfies(int order, TGridFilterOperator filterOperator)
{
    switch (filterOperator) {
    case foNotEqual:
        return order != 0;
    case foLess:
        return order < 0;
    case foLessEqual:
        return order <= 0;
    case foGreater:
        return order > 0;
    case foGreaterEqual:
        return order >= 0;
    // Only foEqual gets here from Holds, which deals with the text and blank operators before it
    // compares.
    default:
        return order == 0;
    }
}

} // namespace

QString OperatorCaption(TGridFilterOperator filterOperator)
{
    return OperatorCaptions[int(filterOperator)].toString();
}

bool TakesValue(TGridFilterOperator filterOperator)
{
    return filterOperator != foBlank && filterOperator != foNotBlank;
}

bool ComparesText(TGridFilterOperator filterOperator)
{
    return filterOperator == foBeginsWith || filterOperator == foContains || filterOperator == foEndsWith;
}

bool TGridCondition::Holds() const
{
    const TField* field = Column->Field();
    // A missing field hides nothing; under MatchAny this one condition then lets every row
    // through.
    if (!field)
        return true;
    if (Operator == foBeginsWith)
        return Column->DisplayText().startsWith(VarToStr(Value), Qt::CaseInsensitive);
    if (Operator == foEndsWith)
        return Column->DisplayText().endsWith(VarToStr(Value), Qt::CaseInsensitive);
    if (Operator == foContains)
        return Column->DisplayText().contains(VarToStr(Value), Qt::CaseInsensitive);

    const QVariant cell = field->Value();
    if (!TakesValue(Operator))
        return IsBlankValue(cell) == (Operator == foBlank);
    const std::optional<QVariant> value = ComparableValue(Value, field->DataType());
    // A null cell, or a condition without a comparable value, passes only foNotEqual. A null cell
    // is thus neither less than 5 nor greater, but it does differ from 5.
    if (VarIsNull(cell) || !value)
        return Operator == foNotEqual;
    return OrderSatisfies(CompareFieldValues(cell, *value, Qt::CaseInsensitive), Operator);
}

QString TGridCondition::Text() const
{
    const QString test = Column->Caption() + u' ' + OperatorCaption(Operator);
    if (!TakesValue(Operator))
        return test;
    return test + u' ' + (ComparesText(Operator) ? VarToStr(Value) : Column->FormatValue(Value));
}

bool TGridFilter::Holds() const
{
    // With no conditions any_of is false and would hide every row, whereas all_of is true, so an
    // empty filter lets all rows pass.
    if (MatchAny && !IsEmpty())
        return std::ranges::any_of(Conditions, &TGridCondition::Holds);
    return std::ranges::all_of(Conditions, &TGridCondition::Holds);
}

bool TGridFilter::Uses(const TGridColumn& column) const
{
    return std::ranges::find(Conditions, &column, &TGridCondition::Column) != Conditions.end();
}

TGridFilter TGridFilter::Without(const TGridColumn& column) const
{
    TGridFilter rest = *this;
    rest.Conditions.removeIf([&](const TGridCondition& condition) { return condition.Column == &column; });
    return rest;
}

QString TGridFilter::Text() const
{
    QStringList texts;
    for (const TGridCondition& condition : Conditions)
        texts.append(u'(' + condition.Text() + u')');
    return texts.join(MatchAny ? u" ali " : u" in ");
}

} // namespace korvale
