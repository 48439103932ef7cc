#include "lookup/navigator/KeysetQuery.h"

#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "dataaccess/sql/FieldNames.h"
#include "lookup/search/Requery.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

using enum TNavigate3Btn;

TKeysetQuery::TKeysetQuery(const QString& sql, QString keyField, TKeysetOptions options)
    : FKeyField(std::move(keyField))
    , FTable(TdbFunctions::sqlGetTableNameFromSQL(sql))
    , FWhere(TdbFunctions::sqlExtractWhereCondition(sql, u':' + FKeyField, false))
{
    for (const TSqlToken& token : TokenizeSql(FWhere)) {
        if (token.Kind == TSqlTokenKind::tkParameter)
            FParamNames << token.Name();
    }
    const QString ordered = GetSQLOrderBy(sql).isEmpty() ? SetSQLOrderBy(sql, FKeyField) : sql;
    TVoSQLOrderBy order;
    order.FromSQL(GetSQLOrderBy(TdbFunctions::sqlSetOrder(sql, TdbFunctions::sqlGetOrderList(ordered, FKeyField))));
    for (const TVoSortField& field : std::as_const(order.Fields))
        AddOrderEntry(field, options);
}

void TKeysetQuery::AddOrderEntry(const TVoSortField& field, const TKeysetOptions& options)
{
    TOrderEntry entry{ColumnNameOf(field.FieldName), field.FieldName};
    entry.IsKey = SameText(entry.Name, FKeyField);
    entry.HasCentury = options.IsDocTypeForm && IsDocumentKeyField(entry.Name);
    entry.Ascending =
        entry.HasCentury || (field.SortDirection == TVoSortDirection::dsdAscending) != options.IsDescendingOrder;
    if (entry.HasCentury)
        entry.Expression = Trim(TVoSQLOrderBy::GetSpecialOrder(field.FieldName, IsOracleDatabase()));
    entry.ParamName = FreeParamName(entry.Name);
    FParamNames << entry.ParamName;
    FOrder << entry;
}

// The statement may well have a parameter of its own that is named like a field, as in "adDate >= :adDate".
QString TKeysetQuery::FreeParamName(const QString& fieldName) const
{
    QString name = IsPlainIdentifier(fieldName) ? fieldName : u"OrderValue"_s;
    while (FParamNames.contains(name, Qt::CaseInsensitive))
        name += u'_';
    return name;
}

void TKeysetQuery::AddCondition(const QString& condition)
{
    FWhere = AndSqlConditions(FWhere, condition);
}

void TKeysetQuery::ReadCurrentValues(const TDataSet& dataSet)
{
    for (TOrderEntry& entry : FOrder) {
        const TField* field = dataSet.FindField(entry.Name);
        entry.DataType = field ? field->DataType() : TFieldType::ftUnknown;
        entry.Value = !field ? Null() : dataSet.IsEditing() ? field->OldValue() : field->Value();
        if (entry.HasCentury && VarIsStr(entry.Value))
            entry.Value = TVoSQLOrderBy::GetKeyValue4Filter(VarToStr(entry.Value));
    }
}

void TKeysetQuery::AssignCurrentValues(TParams& params) const
{
    for (const TOrderEntry& entry : FOrder) {
        if (TParam* param = params.FindParam(entry.ParamName)) {
            param->SetDataType(entry.DataType);
            param->SetValue(entry.Value);
        }
    }
}

QString TKeysetQuery::SQL(TNavigate3Btn move) const
{
    const bool forwards = move == nbFirst || move == nbNext;
    QStringList order;
    for (const TOrderEntry& entry : FOrder)
        order << (entry.Ascending == forwards ? entry.Expression : entry.Expression + u" DESC"_s);
    const bool isStep = move == nbPrior || move == nbNext;
    const QString where = isStep ? AndSqlConditions(FWhere, KeysetCondition(forwards)) : FWhere;
    return SetSQLOrderBy(SetSQLWhere(u"SELECT TOP 1 %1 FROM %2"_s.arg(FKeyField, FTable), where), order.join(u", "));
}

QString TKeysetQuery::KeysetCondition(bool forwards) const
{
    QStringList alternatives;
    QStringList ties;
    for (const TOrderEntry& entry : FOrder) {
        if (const QString beyond = entry.Beyond(forwards); !beyond.isEmpty())
            alternatives << u"(%1)"_s.arg(AndSqlConditions(ties.join(u" AND "), beyond));
        ties << entry.Equals();
    }
    return alternatives.isEmpty() ? u"1 = 0"_s : alternatives.join(u" OR ");
}

QString TKeysetQuery::TOrderEntry::Equals() const
{
    if (VarIsEmptyOrNull(Value))
        return Expression + u" IS NULL"_s;
    return u"%1 = :%2"_s.arg(Expression, ParamName);
}

QString TKeysetQuery::TOrderEntry::Beyond(bool forwards) const
{
    const bool upwards = Ascending == forwards;
    if (VarIsEmptyOrNull(Value))
        return upwards ? Expression + u" IS NOT NULL"_s : QString();
    const QString comparison = u"%1 %2 :%3"_s.arg(Expression, upwards ? u">"_s : u"<"_s, ParamName);
    return upwards || IsKey ? comparison : u"%1 OR %2 IS NULL"_s.arg(comparison, Expression);
}

} // namespace korvale
