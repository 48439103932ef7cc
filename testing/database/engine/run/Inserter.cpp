/*
 * Builds complete rows from partial values and writes them through one TTableWriter. The
 * constructor splits the columns into given and omitted ones, the adding methods convert values to
 * the column types, and Add fills the gaps and writes. Finish must come last, since it tests the
 * CHECKs against the finished table and publishes the last identity to the session.
 */
#include "database/engine/run/Inserter.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Conversion.h"

namespace korvale::testdb {

std::vector<int> ColumnPositions(const TTable& table, const QStringList& names)
{
    std::vector<int> positions;
    for (const QString& name : names) {
        positions.push_back(table.ColumnIndex(name));
        // The count includes the position just added, so 0, 1, 0 stops at the third name.
        if (std::ranges::count(positions, positions.back()) > 1)
            errors::ColumnAssignedTwice.Raise(name);
    }
    return positions;
}

void RequireChecksHold(TContext& context, const TTable& table, const TTableWriter& writer)
{
    const auto node = [](const TExpression& expression) { return std::make_shared<const TExpression>(expression); };
    for (const TExpressionPtr& check : table.Checks) {
        // Selects the rows for which NOT check holds, and the first one raises the conflict. A
        // check that is unknown because of a NULL stays unknown under NOT, so such a row passes.
        const TSelect breaches{.Items = {{node({TExpressionKind::Null})}},
            .From = {{table.Object}},
            .Where = node({TExpressionKind::Not, {}, {check}})};
        TBinder binder(context);
        context.ForEachRow(
            binder, binder.Bind(TQuery{.Selects = {breaches}}), [&](TRow&) { writer.RaiseConflict(u"CHECK"_s); });
    }
}

// FWriter and FGiven are built from FTable, which must therefore be declared before them.
TInserter::TInserter(TContext& context, TTablePtr table, const QStringList& names)
    : FContext(context)
    , FTable(std::move(table))
    , FWriter(context.Storage, *FTable, TStatementKind::Insert)
    , FGiven(ColumnPositions(*FTable, names))
{
    // Afterwards each column is in exactly one of the two lists. For id (identity), a, b, no names
    // give 1, 2 and omit 0, while the name b gives 2 and omits 0, 1.
    for (int column = 0; column < std::ssize(FTable->Columns); ++column) {
        const bool identity = FTable->Columns[column].Identity;
        if (names.isEmpty() && !identity)
            FGiven.push_back(column);
        else if (std::ranges::count(FGiven, column) == 0)
            FOmitted.push_back(column);
        else if (identity && context.Options.IdentityInsert != FTable->StoredName)
            errors::IdentityInsert.Raise(FTable->Object.Name);
    }
}

void TInserter::RequireWidth(std::size_t width) const
{
    if (width != FGiven.size())
        errors::ValueCount.Raise();
}

TValue TInserter::DefaultOf(int column)
{
    const TColumnDefinition& definition = FTable->Columns[column];
    // The counter moves in one atomic step, so two sessions don't draw the same number. A number
    // drawn for a row that then fails isn't returned.
    if (definition.Identity)
        return Convert(FTable->NextIdentity->fetch_add(FTable->IdentityStep), BigIntType, definition.Type);
    return definition.Default ? FContext.Evaluate(*definition.Default, definition.Type) : TValue();
}

void TInserter::AddValues(const std::vector<TExpressions>& rows)
{
    // All rows are evaluated before the first is written, so a subquery on the target table
    // doesn't see rows of its own statement.
    std::vector<TRow> evaluated;
    for (const TExpressions& row : rows) {
        RequireWidth(row.size());
        TRow& values = evaluated.emplace_back();
        for (const TExpressionPtr& expression : row) {
            // The number of values so far is the index of the next given column. RequireWidth has
            // made sure that it stays in range.
            const int column = FGiven[values.size()];
            if (expression->Kind == TExpressionKind::Default) {
                values.push_back(DefaultOf(column));
            } else {
                const TArgument value = FContext.Evaluate(*expression);
                values.push_back(ConvertForStorage(value.Value, value.Type, FTable->Columns[column].Type));
            }
        }
    }
    for (TRow& values : evaluated)
        Add(values);
}

void TInserter::AddDefaults()
{
    // One row with DEFAULT for each given column. If the identity is the sole column, the row is
    // empty and Add supplies the number.
    AddValues(
        {TExpressions(FGiven.size(), std::make_shared<const TExpression>(TExpression{TExpressionKind::Default}))});
}

void TInserter::AddQuery(const TBinder& binder, const TBoundQuery& query)
{
    RequireWidth(query.Columns.size());
    // A query must not see the rows that it adds.
    const bool readsTarget = binder.Reads(*FTable);
    std::vector<TRow> held;
    FContext.ForEachRow(binder, query, [&](TRow& values) {
        for (std::size_t index = 0; index < values.size(); ++index) {
            values[index] =
                ConvertForStorage(values[index], query.Columns[index].Value.Type, FTable->Columns[FGiven[index]].Type);
        }
        // Rows are written while the query runs unless it reads the target; then they wait until
        // it has ended.
        if (readsTarget)
            held.push_back(std::move(values));
        else
            Add(values);
    });
    for (TRow& values : held)
        Add(values);
}

void TInserter::Add(TRow& values)
{
    TRow row(FTable->Columns.size());
    for (std::size_t index = 0; index < values.size(); ++index)
        row[FGiven[index]] = std::move(values[index]);
    for (const int column : FOmitted)
        row[column] = DefaultOf(column);
    FWriter.Write(row);
    ++FCount;
    if (const int column = FTable->IdentityColumn(); column >= 0) {
        FLastIdentity = std::get<std::int64_t>(Convert(row[column], FTable->Columns[column].Type, BigIntType));
        // An explicit value pushes the counter on: with 5 next and step 1, inserting 10 makes 11
        // next. A generated 5 has already left the counter at 6.
        if (FTable->IdentityStep > 0 && *FLastIdentity >= *FTable->NextIdentity)
            *FTable->NextIdentity = *FLastIdentity + FTable->IdentityStep;
    }
    if (Written)
        Written->push_back(std::move(row));
}

std::int64_t TInserter::Finish()
{
    RequireChecksHold(FContext, *FTable, FWriter);
    // Without rows the session keeps its earlier identity. Rows in a table without an identity
    // column set it to NULL.
    if (FCount > 0)
        FContext.Session.Identity = FContext.Session.ScopeIdentity =
            FLastIdentity ? TDecimal{*FLastIdentity} : TValue();
    return FCount;
}

} // namespace korvale::testdb
