/*
 * Keeps the state of one session and gives statements their common steps: finding objects,
 * evaluating expressions, walking the rows of a query and reporting counts. A TBinder first turns
 * an expression or query into SQL, and a cursor then runs that SQL with the binder's program and
 * reads values by their bound types. Variables and table variables belong to the innermost frame,
 * so a frame must exist before they are used. Sink must be set before anything is sent.
 */
#include "database/engine/run/Context.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Conversion.h"

namespace korvale::testdb {
namespace {

// A value with no table behind it counts as computed. Identity is reported for any table column,
// but the base names and the key only for browsing.
TColumn Describe(const TBoundColumn& bound, bool browse)
{
    const TBound& value = bound.Value;
    TColumn column{.Name = bound.Name, .Type = value.Type, .Nullable = value.Nullable, .Computed = !value.Table};
    if (!value.Table)
        return column;
    const TColumnDefinition& base = value.Table->Columns[value.Column];
    column.Identity = base.Identity;
    if (browse) {
        const TIndex* key = value.Table->PrimaryKey();
        column.BaseTable = value.Table->Object.Name;
        column.BaseColumn = base.Name;
        column.Key = key && key->Columns.contains(base.Name, Qt::CaseInsensitive);
    }
    return column;
}

} // namespace

// Transaction is given Storage and Temporary, so both must stay declared before it. The lambda
// reads Sink when a change happens, so the sink may be set after construction.
TContext::TContext(TSharedState& shared, const TLogin& login)
    : Shared(shared)
    , Storage(shared.Path)
    , Transaction(
          Storage, shared.Catalog, Temporary, [this](TTransactionChange change) { Sink->TransactionChanged(change); })
    , Session{login, shared.Name}
{
    // FindObject falls back on this name when a query gives no database.
    if (login.Database.isEmpty())
        Session.Login.Database = shared.Name;
}

TObject TContext::FindObject(const TObjectName& name) const
{
    // Table variables are keyed in lower case, so @Rows and @rows are the same.
    if (name.Name.startsWith(u'@'))
        return Frames.back().TableVariables.value(name.Name.toLower());
    if (name.IsTemporary())
        return Temporary.Find(name.Name);
    const bool inSchema = name.Schema.isEmpty() || SameName(name.Schema, u"dbo");
    // If the login's database is not the shared one, a plain name finds nothing here, while a name
    // qualified with the shared database does.
    const bool inDatabase = SameName(name.Database.isEmpty() ? Session.Login.Database : name.Database, Shared.Name);
    return inSchema && inDatabase ? Shared.Catalog.Find(name.Name) : TObject();
}

TTablePtr TContext::RequireTable(const TObjectName& name) const
{
    const TObject object = FindObject(name);
    if (object && object.Kind() == TObjectKind::View)
        errors::Unsupported.Raise(u"A change to the view "_s + name.Name);
    if (!object.Table)
        errors::InvalidObject.Raise(name.Text());
    return object.Table;
}

void TContext::RequireNotCancelled() const
{
    if (Storage.Cancellation.stop_requested())
        throw ECancelled();
}

TValue TContext::ValueOf(const TBinder& binder, const TBound& value)
{
    if (value.Constant)
        return *value.Constant;
    TCursor cursor(Storage, u"SELECT "_s + value.Sql, &binder.Program());
    // A SELECT without FROM yields one row, so a single step is enough.
    cursor.Step();
    return cursor.Value(0, value.Type);
}

TArgument TContext::Evaluate(const TExpression& expression)
{
    TBinder binder(*this);
    const TBound value = binder.Bind(expression);
    return {.Name = {}, .Type = value.Type, .Value = ValueOf(binder, value)};
}

TValue TContext::Evaluate(const TExpression& expression, const TSqlType& type)
{
    const TArgument result = Evaluate(expression);
    return ConvertImplicitly(result.Value, result.Type, type);
}

bool TContext::Holds(const TExpression& condition)
{
    // A condition can also be null, when a comparison is unknown. Only 1 holds, so null acts as
    // false.
    return Evaluate(condition).Value == TValue(std::int64_t{1});
}

void TContext::Assign(const TExpression& variable, const TValue& value, const TSqlType& type)
{
    Frames.back().Variables.insert(variable.Text, ConvertImplicitly(value, type, variable.Type));
}

// One row buffer is cleared and refilled on each pass, so a visitor may move from it but must not
// keep a reference to it. Cancellation is checked before each row is read.
std::int64_t TContext::ForEachRow(
    const TBinder& binder, const TBoundQuery& query, const std::function<void(TRow&)>& visit)
{
    TCursor cursor(Storage, query.Sql, &binder.Program());
    TRow row;
    std::int64_t count = 0;
    for (; cursor.Step(); ++count) {
        RequireNotCancelled();
        row.clear();
        for (const TBoundColumn& column : query.Columns)
            row.push_back(cursor.Value(int(row.size()), column.Value.Type));
        visit(row);
    }
    return count;
}

std::int64_t TContext::SendRows(const TBinder& binder, const TBoundQuery& query, bool browse)
{
    std::vector<TColumn> columns;
    for (const TBoundColumn& column : query.Columns)
        columns.push_back(Describe(column, browse || Options.Browse));
    Sink->Columns(columns);
    // The columns are sent even when only the format is wanted; the query is then not run and the
    // count is 0.
    return Options.FormatOnly ? 0 : ForEachRow(binder, query, [&](const TRow& row) { Sink->Row(row); });
}

// The count is recorded in every case. NoCount withholds only the number, while within a function
// nothing is sent.
void TContext::ReportCount(TStatementKind kind, std::int64_t count)
{
    Session.RowCount = count;
    if (FunctionDepth == 0)
        Sink->Done(kind, Options.NoCount ? std::nullopt : std::optional(count));
}

} // namespace korvale::testdb
