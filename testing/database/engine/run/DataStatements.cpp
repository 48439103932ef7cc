/*
 * Runs SELECT, INSERT, UPDATE, DELETE and TRUNCATE for a session. Bound queries feed their rows to
 * the client, to variables, or through an inserter into a table, while updates and deletes gather
 * row ids and row images first and write afterwards. Row writes take place inside
 * Transaction.Atomically. An OUTPUT clause works on the rows collected in memory, so it runs once
 * the main write is done, and the count of the main statement is reported after it.
 */
#include "database/engine/run/DataStatements.h"

#include "database/engine/Errors.h"
#include "database/engine/run/Definitions.h"
#include "database/engine/run/Inserter.h"
#include "database/engine/values/Conversion.h"

namespace korvale::testdb {
namespace {

using namespace statements;

// Each row assigns all the variables again, so the last row wins: rows 3 and then 5 leave 5. With
// no rows the variables keep their values.
std::int64_t AssignRows(TContext& context, const TBinder& binder, const TBoundQuery& query, const TSelect& select)
{
    if (!std::ranges::all_of(select.Items, [](const TSelectItem& item) { return item.Variable != nullptr; }))
        errors::MixedAssignment.Raise();
    return context.ForEachRow(binder, query, [&](const TRow& row) {
        for (std::size_t index = 0; index < row.size(); ++index)
            context.Assign(*select.Items[index].Variable, row[index], query.Columns[index].Value.Type);
    });
}

// The table is looked up by name at the time of the call, which lets SelectInto use it for a table
// it has just created.
std::int64_t InsertRows(TContext& context, const TObjectName& table, const QStringList& columns, const TBinder& binder,
    const TBoundQuery& query)
{
    TInserter inserter(context, context.RequireTable(table), columns);
    inserter.AddQuery(binder, query);
    return inserter.Finish();
}

// The new table takes its names, types and nullability from the bound columns, which is why an
// unnamed column is refused. It has to be created before InsertRows can find it.
std::int64_t SelectInto(TContext& context, const TBinder& binder, const TBoundQuery& query, const TObjectName& table)
{
    TTableDefinition definition{table};
    for (const TBoundColumn& column : query.Columns) {
        if (column.Name.isEmpty())
            errors::UnnamedColumn.Raise(table.Name);
        definition.Columns.push_back({column.Name, column.Value.Type, column.Value.Nullable});
    }
    Execute(context, TCreateTable{definition});
    std::int64_t count = 0;
    context.Transaction.Atomically(table, [&] { count = InsertRows(context, table, {}, binder, query); });
    return count;
}

void Output(TContext& context, const TChange& change, std::vector<TRowSet> sets)
{
    if (change.Output.empty())
        return;
    TBinder binder(context);
    // The items see the collected rows under the names of their sets, "deleted" and "inserted".
    // Without a target the result goes to the client.
    const TBoundQuery query = binder.BindOver(change.Output, std::move(sets));
    if (change.OutputTarget.Name.isEmpty()) {
        context.SendRows(binder, query);
        return;
    }
    // Whatever filling the target changes in the session facts is put back, so later statements
    // see those of the main statement.
    const TSessionFacts before = context.Session;
    context.Transaction.Atomically(
        change.OutputTarget, [&] { InsertRows(context, change.OutputTarget, change.OutputColumns, binder, query); });
    context.Session = before;
}

// UPDATE and DELETE find all their rows first, and then write them one by one.
class TRowChanger {
public:
    // The initialisers depend on the order in which the fields are declared. The query is copied
    // first, TargetSource searches that copy and may extend it, and the table, the assigned
    // positions and the row sets all follow from the target. `change` is held by reference and
    // must have a source.
    TRowChanger(TContext& context, const TChange& change, TStatementKind kind)
        : FContext(context)
        , FChange(change)
        , FKind(kind)
        , FQuery(*change.Source)
        , FTarget(TargetSource())
        , FTable(context.RequireTable(FTarget.Object))
        , FAssigned(ColumnPositions(*FTable, change.Columns))
        , FDeleted{u"deleted"_s, FTable->Columns}
        , FInserted{u"inserted"_s, FTable->Columns}
    {
    }

    void Run()
    {
        PrepareAssignments();
        // All rows are found and all new values computed before the first write, so an update
        // never meets its own changes. The checks come after the last write, still within the
        // atomic block.
        FContext.Transaction.Atomically(FTarget.Object, [&] {
            FindRows();
            TTableWriter writer(FContext.Storage, *FTable, FKind);
            // For an update, entry i of FInserted.Rows belongs to entry i of FRowIds. A delete has
            // no new row and passes an empty one.
            for (std::size_t index = 0; index < FRowIds.size(); ++index)
                writer.Write(Updates() ? FInserted.Rows[index] : TRow(), FRowIds[index]);
            RequireChecksHold(FContext, *FTable, writer);
        });
        Output(FContext, FChange, Updates() ? std::vector{FDeleted, FInserted} : std::vector{FDeleted});
        FContext.ReportCount(FKind, std::ssize(FRowIds));
    }

private:
    bool Updates() const { return FKind == TStatementKind::Update; }

    // The statement names its target by alias or by name, or leaves it out of FROM.
    TSource TargetSource()
    {
        std::vector<TSource>& from = FQuery.Selects[0].From;
        const QString& name = FChange.Target.Name;
        // The exposed name is tried first, so an alias wins over a table of the same name. The
        // second search covers UPDATE Orders ... FROM Orders AS o. If both fail, the target joins
        // the copied FROM list as a further source.
        auto found =
            std::ranges::find_if(from, [&](const TSource& each) { return SameName(each.ExposedName(), name); });
        if (found == from.end())
            found = std::ranges::find_if(from, [&](const TSource& each) { return SameName(each.Object.Name, name); });
        return found == from.end() ? from.emplace_back(TSource{FChange.Target}) : *found;
    }

    void PrepareAssignments()
    {
        // Item i of the select holds the new value for the column at FAssigned[i], so the two
        // lists must stay in step.
        for (std::size_t index = 0; index < FAssigned.size(); ++index) {
            const TColumnDefinition& column = FTable->Columns[FAssigned[index]];
            if (column.Identity)
                errors::IdentityUpdate.Raise(column.Name);
            TExpressionPtr& value = FQuery.Selects[0].Items[index].Value;
            // DEFAULT is replaced before binding by the column's own default expression, or by a
            // default-constructed expression if the column has none.
            if (value->Kind == TExpressionKind::Default)
                value = column.Default ? column.Default : std::make_shared<const TExpression>();
        }
    }

    void FindRows()
    {
        TBinder binder(FContext);
        const TBoundQuery query = binder.BindChange(FQuery, FTarget.ExposedName());
        // A row holds the row id, then the table's columns, then the assigned values. With three
        // columns the id is at 0, the old values at 1 to 3 and the first new value at 4.
        const auto firstAssigned = 1 + std::ssize(FTable->Columns);
        QSet<std::int64_t> seen;
        FContext.ForEachRow(binder, query, [&](const TRow& row) {
            // An outer join can give a row with no target, whose id is null. A join can also match
            // one target several times; the first match counts, and the row is written and counted
            // once.
            const auto* id = std::get_if<std::int64_t>(&row[0]);
            if (!id || seen.contains(*id))
                return;
            seen += FRowIds.emplace_back(*id);
            FDeleted.Rows.emplace_back(row.begin() + 1, row.begin() + firstAssigned);
            // The new row starts as a copy of the old one, so columns that are not assigned keep
            // their values.
            if (Updates())
                FInserted.Rows.push_back(FDeleted.Rows.back());
            // The new values were computed by the query from the old row, so SET a = b, b = a
            // swaps them: 1 and 2 become 2 and 1. For a delete FAssigned must be empty, as there
            // is no new row to fill.
            for (auto source = firstAssigned; const int column : FAssigned) {
                FInserted.Rows.back()[column] =
                    ConvertForStorage(row[source], query.Columns[source].Value.Type, FTable->Columns[column].Type);
                ++source;
            }
        });
    }

    TContext& FContext;
    const TChange& FChange;
    TStatementKind FKind;
    // A copy of its own, because finding the target may add a source and DEFAULT values are
    // replaced in place.
    TQuery FQuery;
    TSource FTarget;
    TTablePtr FTable;
    std::vector<int> FAssigned;
    std::vector<std::int64_t> FRowIds;
    TRowSet FDeleted;
    TRowSet FInserted;
};

} // namespace

void Execute(TContext& context, const TSelectRows& select)
{
    TBinder binder(context);
    const TBoundQuery query = binder.Bind(*select.Query);
    const TSelect& first = select.Query->Selects.front();
    // One variable is enough to take the assigning path, where AssignRows then refuses a list that
    // mixes variables and plain items. Assignments are tested first because they are allowed
    // within a function, unlike the other two forms.
    const bool assigns =
        std::ranges::any_of(first.Items, [](const TSelectItem& item) { return item.Variable != nullptr; });
    if (assigns)
        context.ReportCount(TStatementKind::Select, AssignRows(context, binder, query, first));
    else if (context.FunctionDepth > 0)
        errors::Unsupported.Raise(u"A SELECT that returns rows from within a function"_s);
    else if (!first.Into.Name.isEmpty())
        context.ReportCount(TStatementKind::Insert, SelectInto(context, binder, query, first.Into));
    else
        context.ReportCount(TStatementKind::Select, context.SendRows(binder, query, select.Query->ForBrowse));
}

void Execute(TContext& context, const TInsert& insert)
{
    const TTablePtr table = context.RequireTable(insert.Target);
    // Declared outside the atomic block because Output reads it after the inserter is gone. Rows
    // are collected only if there is an OUTPUT clause.
    TRowSet inserted{u"inserted"_s, table->Columns};
    std::int64_t count = 0;
    context.Transaction.Atomically(insert.Target, [&] {
        TInserter inserter(context, table, insert.Columns);
        inserter.Written = insert.Output.empty() ? nullptr : &inserted.Rows;
        // No source at all means a row of defaults, a source with Rows is a VALUES list, and
        // anything else is bound as a query.
        if (!insert.Source) {
            inserter.AddDefaults();
        } else if (!insert.Source->Rows.empty()) {
            inserter.AddValues(insert.Source->Rows);
        } else {
            TBinder binder(context);
            inserter.AddQuery(binder, binder.Bind(*insert.Source));
        }
        count = inserter.Finish();
    });
    Output(context, insert, {inserted});
    context.ReportCount(TStatementKind::Insert, count);
}

void Execute(TContext& context, const TUpdate& update)
{
    TRowChanger(context, update, TStatementKind::Update).Run();
}

void Execute(TContext& context, const TDelete& deletion)
{
    TRowChanger(context, deletion, TStatementKind::Delete).Run();
}

// Empties the table and sets its identity counter back to the seed in one atomic block. Unlike the
// other statements here, it reports no count.
void Execute(TContext& context, const TTruncate& truncate)
{
    const TTablePtr table = context.RequireTable(truncate.Table);
    context.Transaction.Atomically(truncate.Table, [&] {
        context.Storage.Execute(u"DELETE FROM "_s + table->StoredName);
        *table->NextIdentity = table->IdentitySeed;
    });
}

} // namespace korvale::testdb
