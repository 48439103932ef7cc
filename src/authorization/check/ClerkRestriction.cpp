#include "authorization/check/ClerkRestriction.h"

#include "authorization/storage/ProcedureCall.h"
#include "common/sql/SelectStatement.h"
#include "common/sql/SqlText.h"
#include "component/nvdatabase/Dataset.h"
#include "platform/Text.h"

namespace korvale {

namespace {

// Properties of a restricted dataset: its FilterSQL without the restriction and with it.
constexpr auto OwnFilter = "FilterBeforeClerkRestriction";
constexpr auto RestrictedFilter = "FilterWithClerkRestriction";

bool IsSingleSelect(const QString& sql)
{
    const auto addsQuery = [](const TSqlToken& token) {
        return token.Depth == 0 && token.IsAnyWord({u"select", u"union"});
    };
    return TSelectStatement(sql).Has(TSqlClause::scFrom) && std::ranges::count_if(TokenizeSql(sql), addsQuery) == 1;
}

/// Asks with a query of its own, so that the dataset's events and controls never see it unrestricted.
QStringList ClerkFieldsOf(TnvDataset& dataset, const TSelectStatement& statement)
{
    TnvDataset probe(dataset.Database() ? *dataset.Database() : RightsDatabase());
    probe.SetDontHandleException(true);
    probe.SetSQL(statement.WithCondition(u"1 = 0"));
    probe.Params().AssignValues(dataset.Params());
    probe.Open();

    QStringList fields;
    for (const QStringView field : ClerkFields) {
        if (probe.FindField(field.toString()))
            fields << field.toString();
    }
    return fields;
}

QStringList SelectedColumns(const TSelectStatement& statement)
{
    // Whatever TOP it has gives way to one of a known length.
    constexpr QStringView top = u"TOP 0";
    return SplitSqlList(TSelectStatement(statement.WithRowLimit(0)).Clause(TSqlClause::scSelect).mid(top.size()));
}

/// What the select list gives that name to, such as "m.anClerk"; a bare name may be ambiguous or an alias.
QString ColumnBehind(const TSelectStatement& statement, const QString& field)
{
    for (const QString& item : SelectedColumns(statement)) {
        const TSqlTokens tokens = SignificantSqlTokens(item);
        const auto isField = [&](const TSqlToken& token) { return token.IsName() && SameText(token.Name(), field); };
        if (tokens.size() > 2 && isField(tokens[0]) && tokens[1].IsSymbol(u"="))
            return item.mid(tokens[2].Start);
        if (tokens.size() < 2 || !isField(tokens.back()))
            continue;
        const TSqlToken& before = tokens[tokens.size() - 2];
        if (before.IsSymbol(u"."))
            return item;
        return Trim(item.left(before.IsWord(u"as") ? before.Start : before.End()));
    }
    return field;
}

} // namespace

void RestrictToClerk(TnvDataset& dataset, int userId)
{
    const QString sql = dataset.FinalSQL();
    if (!IsSingleSelect(sql))
        throw EInvalidOperation(u"Only a single SELECT can be restricted to the documents of one clerk"_s);

    const TSelectStatement statement(sql);
    QStringList conditions;
    for (const QString& field : ClerkFieldsOf(dataset, statement))
        conditions << u"(%1 is Null or %1 = 0 or %1 = %2)"_s.arg(
            ColumnBehind(statement, field), QString::number(userId));

    LiftClerkRestriction(dataset);
    dataset.setProperty(OwnFilter, dataset.FilterSQL());
    dataset.SetFilterSQL(AndSqlConditions(dataset.FilterSQL(), conditions.join(u" and ")));
    dataset.setProperty(RestrictedFilter, dataset.FilterSQL());
}

void LiftClerkRestriction(TnvDataset& dataset)
{
    const QVariant restricted = dataset.property(RestrictedFilter);
    if (restricted.isValid() && restricted.toString() == dataset.FilterSQL())
        dataset.SetFilterSQL(dataset.property(OwnFilter).toString());
    dataset.setProperty(RestrictedFilter, {});
}

} // namespace korvale
