/*
 * Turns a stored filter into a WHERE condition with parameters and puts it into a dataset.
 * ParseFilterStorage splits the text into groups, and each group that can be read adds its
 * condition and its parameters to ParameterizedWhere, so the two always belong together. ApplyTo
 * later combines that result with the SQL of DataSource, the fixed condition and the sort order.
 * It uses what the last rebuilding parse left, so a changed filter must be parsed before it is
 * applied.
 */
#include "dataaccess/filter/Filter.h"

#include "dataaccess/sql/SQLParser.h"
#include "platform/Literals.h"
#include "platform/Variant.h"
#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

using enum TVoComparisonOperator;

namespace {

struct TConditionForm {
    QStringView Operator;
    /// What is asked when there is no value; empty for nothing.
    QStringView OfNull;
};

// The bounds >= and <= have no form for a missing value, so they then set no condition. The
// default serves LIKE; coBetween does not get here, because AddCondition sends it to
// RangeCondition.
TConditionForm FormOf(TVoComparisonOperator comparison)
{
    switch (comparison) {
    case coEquals:
        return {u"=", u"IS NULL"};
    case coDiffers:
        return {u"<>", u"IS NOT NULL"};
    case coGTOrEquals:
        return {u">=", {}};
    case coLTOrEquals:
        return {u"<=", {}};
    default:
        return {u"LIKE", u"IS NULL"};
    }
}

// BETWEEN needs both ends, so a missing one becomes an extreme value: a number from 5 with no
// upper end is asked for as 5 to 2147483647.
void FillMissingBounds(TVoStoredCriterion& range)
{
    const bool ofDates = range.DataType == TVoGenericDataType::gdtDateTime;
    if (VarIsNull(range.Values[0]))
        range.Values[0] = ofDates ? QVariant(EncodeDate(1900, 1, 1)) : QVariant(std::numeric_limits<int>::min());
    if (VarIsNull(range.Values[1]))
        range.Values[1] = ofDates ? QVariant(EncodeDate(2900, 12, 31)) : QVariant(std::numeric_limits<int>::max());
}

} // namespace

TVoFilter::TVoFilter(const QString& filterStorage, const QString& orderBy)
{
    ParseFilterStorage(filterStorage, true);
    LoadOrderBy(orderBy);
}

void TVoFilter::Assign(const TVoFilter* source)
{
    if (!source)
        return;
    TVoFilter copy = *source;
    // The filter keeps its own DataSetSource and CurRec; the rest comes from the source. A clone
    // therefore has those two as in a new filter.
    copy.DataSetSource = DataSetSource;
    copy.CurRec = CurRec;
    *this = std::move(copy);
}

std::unique_ptr<TVoFilter> TVoFilter::Clone() const
{
    auto clone = std::make_unique<TVoFilter>();
    clone->Assign(this);
    return clone;
}

// Without a rebuild the storage is only read out to the callback, and the filter stays as it was.
void TVoFilter::ParseFilterStorage(
    const QString& storage, bool rebuildParameterizedWhere, const TVoFilterParserCallback& callback)
{
    if (!rebuildParameterizedWhere && !callback)
        return;
    if (rebuildParameterizedWhere) {
        FilterStorage = storage;
        ParameterizedWhere = {};
    }
    int number = 0;
    for (const QString& group : SplitFilterStorage(storage)) {
        // Groups that cannot be read are counted too, so the number is the group's position: if
        // the second of three fails, the third still gets FilterParam3.
        ++number;
        std::optional<TVoStoredCriterion> criterion = ParseFilterCriterion(group);
        if (!criterion)
            continue;
        if (rebuildParameterizedWhere)
            AddCondition(*criterion, number);
        // The callback hears only of columns that DataSource knows. After a rebuild it gets a
        // range with its missing ends already filled in.
        const int column = DataSource.Columns.IndexOfFieldName(criterion->FieldName);
        if (callback && column >= 0) {
            callback(criterion->FieldName, DataSource.Columns.GetDisplayName(column), criterion->Comparison,
                criterion->DataType, criterion->Values);
        }
    }
}

void TVoFilter::ApplyTo(TCustomMSDataSet& dataSet)
{
    // Starts from the SQL of DataSource and not from the dataset's present text, so conditions of
    // an earlier call do not pile up.
    TVoSQLParser parser(DataSource.SQL);
    if (FixedWhereSegment.Enabled)
        parser.AddToWhere(FixedWhereSegment.Segment, true);
    parser.AddToWhere(ParameterizedWhere.Where, true);
    parser.SetOrderBy(OrderBy.ToSQL(), true);
    dataSet.SetSQL(parser.SQL());
    // Runs after SetSQL, over the parameters of the new statement; those that the filter does not
    // know keep their values.
    for (TParam& target : dataSet.Params()) {
        if (const TVoParam* param = ParameterizedWhere.Params.FindParam(target.Name())) {
            // The same name may have stood for a value of another type in the filter before.
            target.SetDataType(TFieldType::ftUnknown);
            target.SetValue(param->Value);
        }
    }
}

void TVoFilter::AddCondition(TVoStoredCriterion& criterion, int number)
{
    const QString condition =
        criterion.Comparison == coBetween ? RangeCondition(criterion, number) : ValueCondition(criterion, number);
    // An empty condition adds no AND. Two groups may give "A = :FilterParam1 AND B BETWEEN
    // :FilterParamLo2 AND :FilterParamHi2".
    if (!condition.isEmpty() && !ParameterizedWhere.Where.isEmpty())
        ParameterizedWhere.Where += u" AND ";
    ParameterizedWhere.Where += condition;
}

QString TVoFilter::RangeCondition(TVoStoredCriterion& criterion, int number)
{
    // Must come before AddParam, which takes the values as they are then.
    FillMissingBounds(criterion);
    const QString low = AddParam(u"FilterParamLo%1"_s.arg(number), criterion, 0);
    const QString high = AddParam(u"FilterParamHi%1"_s.arg(number), criterion, 1);
    return u"%1 BETWEEN :%2 AND :%3"_s.arg(criterion.FieldName, low, high);
}

QString TVoFilter::ValueCondition(const TVoStoredCriterion& criterion, int number)
{
    const TConditionForm form = FormOf(criterion.Comparison);
    // In SQL a comparison with NULL is never true, so a missing value is asked for with IS NULL or
    // IS NOT NULL, without a parameter.
    if (VarIsNull(criterion.Values.first()))
        return form.OfNull.isEmpty() ? QString() : u"%1 %2"_s.arg(criterion.FieldName, form.OfNull);
    return u"%1 %2 :%3"_s.arg(
        criterion.FieldName, form.Operator, AddParam(u"FilterParam%1"_s.arg(number), criterion, 0));
}

// The condition is built with the name returned here, so the SQL and the parameter list agree.
QString TVoFilter::AddParam(const QString& name, const TVoStoredCriterion& criterion, int valueIndex)
{
    return ParameterizedWhere.Params
        .AddParam(name, criterion.FieldName, criterion.Values[valueIndex], criterion.DataType)
        .Name;
}

} // namespace korvale
