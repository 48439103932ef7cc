/*
 * Keeps an ordered list of named query values and gives each a name that is unique without regard
 * to case. InsertParam does the work for AddParam too: it checks the position, finds a free name
 * and, for dates, brings the value into range before storing it. Statements refer to a parameter
 * by the resulting name, so callers must use the name in the returned reference rather than the
 * one they asked for.
 */
#include "dataaccess/query/Params.h"

#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

/// Empty for a value that has no literal.
QString SqlLiteral(const QVariant& value)
{
    // Numbers and dates are written with the invariant settings, so the literal does not depend on
    // the user's locale.
    const TFormatSettings& invariant = InvariantFormatSettings();
    if (VarIsOrdinal(value))
        return VarToStr(value);
    // Currency is tested ahead of the floats, so it takes its own conversion.
    if (VarType(value) == varCurrency)
        return CurrToStr(VarToCurrency(value), invariant);
    if (VarIsFloat(value))
        return FloatToStr(VarToFloat(value), invariant);
    if (VarIsDate(value)) {
        // The time is written only when there is one, so a pure date gives a literal without
        // hours.
        const TDateTime date = VarToDateTime(value);
        return QuotedStr(FormatDateTime(HasTimePart(date) ? u"yyyy/mm/dd HH:nn:ss" : u"yyyy/mm/dd", date, invariant));
    }
    return VarIsStr(value) ? QuotedStr(VarToStr(value)) : QString();
}

} // namespace

QString TVoParam::BuildSQLCriterion() const
{
    if (VarIsEmptyOrNull(Value))
        return FieldName + u" IS NULL"_s;
    // An empty text is no missing literal: QuotedStr makes it two quotes, and the criterion
    // compares with them.
    const QString literal = SqlLiteral(Value);
    return literal.isEmpty() ? QString() : FieldName + u" = "_s + literal;
}

QVariant DateParamValue(const QVariant& value)
{
    // A value that is no date goes through its text. If that fails too, the earliest date stands
    // in, and the maximum also lifts older dates to it.
    const TDateTime earliest = EncodeDate(1900, 1, 1);
    const std::optional<TDateTime> date =
        VarIsDate(value) ? VarToDateTime(value) : TryStrToDateTime(TryVarToStr(value).value_or(QString()));
    return std::max(date.value_or(earliest), earliest);
}

TVoParam& TVoParams::GetParam(int index)
{
    CheckIndex(index, Count());
    return FParamList[static_cast<size_t>(index)];
}

const TVoParam& TVoParams::GetParam(int index) const
{
    CheckIndex(index, Count());
    return FParamList[static_cast<size_t>(index)];
}

TVoParam* TVoParams::FindParam(const QString& name)
{
    // The lookup is written once, for the const list; the cast is sound because this list is not
    // const.
    return const_cast<TVoParam*>(std::as_const(*this).FindParam(name));
}

const TVoParam* TVoParams::FindParam(const QString& name) const
{
    const auto found =
        std::ranges::find_if(FParamList, [&](const TVoParam& param) { return SameText(param.Name, name); });
    return found == FParamList.end() ? nullptr : &*found;
}

QString TVoParams::GetLastParamName() const
{
    return FParamList.empty() ? QString() : FParamList.back().Name;
}

TVoParam& TVoParams::InsertParam(
    int index, const QString& name, const QString& fieldName, const QVariant& value, TVoGenericDataType dataType)
{
    // One more than Count is allowed, so that an index equal to Count appends. An insertion may
    // move the elements, which ends earlier references.
    CheckIndex(index, Count() + 1);
    const bool isDate = dataType == TVoGenericDataType::gdtDateTime;
    TVoParam param{FreeName(name), fieldName, isDate ? DateParamValue(value) : value, dataType};
    return *FParamList.insert(FParamList.begin() + index, std::move(param));
}

TVoParam& TVoParams::AddParam(
    const QString& name, const QString& fieldName, const QVariant& value, TVoGenericDataType dataType)
{
    return InsertParam(Count(), name, fieldName, value, dataType);
}

void TVoParams::Assign(const TVoParams& source)
{
    // Whole, so that a key which has its century does not get a second one.
    FParamList = source.FParamList;
}

QString TVoParams::FreeName(const QString& wanted) const
{
    // With "Param1" and "Param2" taken, an empty name gives "Param3"; a taken "acKey" gives
    // "acKey1". Numbering starts at 1 each time, so a number that became free is used again.
    const QString base = wanted.isEmpty() ? u"Param"_s : wanted;
    QString name = wanted;
    for (int number = 1; name.isEmpty() || FindParam(name); ++number)
        name = base + QString::number(number);
    return name;
}

void TVoParams::CheckIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw EListError(Format(u"List index out of bounds (%d)", index));
}

} // namespace korvale
