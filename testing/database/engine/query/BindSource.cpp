#include "database/engine/Errors.h"
#include "database/engine/query/Binder.h"
#include "database/engine/query/SystemViews.h"

#include <QScopeGuard>

namespace korvale::testdb {
namespace {

constexpr int MaxNesting = 32;

QString JoinSql(TJoin join)
{
    static constexpr const char16_t* texts[] = {
        u", ", u", ", u" JOIN ", u" LEFT JOIN ", u" RIGHT JOIN ", u" FULL JOIN "};
    return QString::fromUtf16(texts[int(join)]);
}

void MakeNullable(TBoundColumns& columns)
{
    for (TBoundColumn& column : columns)
        column.Value.Nullable = true;
}

TBoundQuery InParentheses(const TBoundQuery& query)
{
    return {u'(' + query.Sql + u')', query.Columns};
}

} // namespace

QString TBinder::NewAlias()
{
    return u's' + QString::number(++FAliasCount);
}

TBoundColumns TBinder::ColumnsUnder(const QString& alias, TBoundColumns columns)
{
    for (std::size_t index = 0; index < columns.size(); ++index) {
        TBound& value = columns[index].Value;
        value.Sql = (alias.isEmpty() ? alias : alias + u'.') + StoredColumnName(index);
        value.Constant.reset();
    }
    return columns;
}

void TBinder::NameColumns(TBoundColumns& columns, const QStringList& names, const QString& table)
{
    if (!names.isEmpty() && std::size_t(names.size()) != columns.size())
        errors::ValueCount.Raise();
    QSet<QString> seen;
    for (TBoundColumn& column : columns) {
        column.Name = names.value(seen.size(), column.Name);
        column.Value.Untyped = false;
        if (column.Name.isEmpty())
            errors::UnnamedColumn.Raise(table);
        if (seen.contains(column.Name.toLower()))
            errors::DerivedColumnTwice.Raise(column.Name, table);
        seen += column.Name.toLower();
    }
}

// Opens the select's scope.
QString TBinder::BindFrom(const std::vector<TSource>& sources)
{
    QString sql;
    TScope scope;
    for (const TSource& source : sources) {
        const QString alias = NewAlias();
        const TBoundQuery bound = BindSource(source, alias);
        for (TRange& earlier : scope.Ranges) {
            if (SameName(earlier.Name, source.ExposedName()))
                errors::AliasTwice.Raise(earlier.Name);
            if (source.Join == TJoin::Right || source.Join == TJoin::Full)
                MakeNullable(earlier.Columns);
        }
        scope.Ranges.push_back({source.ExposedName(), alias, ColumnsUnder(alias, bound.Columns)});
        if (source.Join == TJoin::Left || source.Join == TJoin::Full)
            MakeNullable(scope.Ranges.back().Columns);
        sql += (sql.isEmpty() ? u" FROM "_s : JoinSql(source.Join)) + bound.Sql + u" AS "_s + alias;
        if (source.On) {
            FNames.Scopes.push_back(scope);
            sql += u" ON "_s + Bind(*source.On).Sql;
            FNames.Scopes.pop_back();
        }
    }
    FNames.Scopes.push_back(std::move(scope));
    return sql;
}

// The SQL is fit to stand after FROM.
TBoundQuery TBinder::BindSource(const TSource& source, const QString& alias)
{
    if (source.Query) {
        TBoundQuery derived = InParentheses(Bind(*source.Query));
        NameColumns(derived.Columns, source.ColumnNames, source.Alias);
        return derived;
    }
    const QString name = source.Object.Text();
    if (TRecursion* recursion = FNames.Recursion; recursion && SameName(recursion->Name, name)) {
        recursion->UsedAs = alias;
        return {recursion->StoredName, recursion->Columns};
    }
    for (std::size_t index = 0; index < FNames.CommonTables.size(); ++index) {
        if (SameName(FNames.CommonTables[index].Name, name))
            return InParentheses(BindCommonTable(index));
    }
    const TObject object = FEnvironment.FindObject(source.Object);
    if (object.Table && !source.IsCall)
        return BindTable(object.Table);
    if (object && object.Kind() == (source.IsCall ? TObjectKind::TableFunction : TObjectKind::View))
        return InParentheses(BindRoutine(*object.Routine, source));
    if (std::optional<TRowSet> view = SystemView(source.Object, FEnvironment))
        return InParentheses(BindRowSet(std::move(*view)));
    errors::InvalidObject.Raise(name);
}

TBoundQuery TBinder::BindTable(const TTablePtr& table)
{
    FTablesRead += table->StoredName;
    TBoundQuery bound{table->StoredName, {}};
    for (int index = 0; const TColumnDefinition& column : table->Columns) {
        bound.Columns.push_back(
            {column.Name, {.Type = column.Type, .Nullable = column.Nullable, .Table = table, .Column = index++}});
    }
    return bound;
}

TBoundQuery TBinder::BindWithin(TNames names, const std::function<TBoundQuery()>& bind)
{
    names.Depth = FNames.Depth + 1;
    if (names.Depth > MaxNesting)
        errors::Nesting.Raise();
    std::swap(FNames, names);
    const QScopeGuard restore([&] { std::swap(FNames, names); });
    return bind();
}

TBoundQuery TBinder::BindRoutine(const TRoutine& routine, const TSource& source)
{
    TNames names;
    for (std::size_t index = 0; const TBound& argument : BindArguments(routine, source.Arguments))
        names.Parameters.insert(routine.Parameters[index++].Name.toLower(), argument);
    TBoundQuery bound = BindWithin(names, [&] { return Bind(*routine.Query); });
    NameColumns(bound.Columns, routine.ColumnNames, routine.Object.Name);
    return bound;
}

TBoundQuery TBinder::BindCommonTable(std::size_t index)
{
    const TCommonTable table = FNames.CommonTables[index];
    const auto first = FNames.CommonTables.begin();
    const TNames names{.CommonTables = {first, first + qsizetype(index)}, .Parameters = FNames.Parameters};
    TRecursion recursion{table.Name, NewAlias(), table.ColumnNames};
    TBoundQuery bound = BindWithin(names,
        [&] { return table.Query->Selects.size() > 1 ? BindCompound(*table.Query, &recursion) : Bind(*table.Query); });
    NameColumns(bound.Columns, table.ColumnNames, table.Name);
    return bound;
}

// Counts through the rows, and fetches each cell with a callback.
TBoundQuery TBinder::BindRowSet(TRowSet rowSet)
{
    const auto rows = std::make_shared<const std::vector<TRow>>(std::move(rowSet.Rows));
    TBoundSelect select;
    for (const TColumnDefinition& column : rowSet.Columns) {
        const auto cell = [rows, index = select.Items.size()](
                              TValues v) { return (*rows)[std::get<std::int64_t>(v[0])][index]; };
        select.Items.push_back({column.Name, Call({{u"n"_s}}, column.Type, cell)});
    }
    select.Clauses = u" FROM (WITH RECURSIVE numbers(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM numbers LIMIT %1) "
                     "SELECT n FROM numbers)"_s.arg(rows->size());
    return Render(select);
}

TBoundQuery TBinder::BindOver(const std::vector<TSelectItem>& items, std::vector<TRowSet> sets)
{
    TRowSet joined{.Rows = std::vector<TRow>(sets.front().Rows.size())};
    for (const TRowSet& set : sets) {
        joined.Columns.insert(joined.Columns.end(), set.Columns.begin(), set.Columns.end());
        for (std::size_t index = 0; const TRow& row : set.Rows)
            std::ranges::copy(row, std::back_inserter(joined.Rows[index++]));
    }
    const QString alias = NewAlias();
    const TBoundQuery source = BindRowSet(std::move(joined));
    const TBoundColumns columns = ColumnsUnder(alias, source.Columns);
    FNames.Scopes.emplace_back();
    for (auto next = columns.begin(); const TRowSet& set : sets) {
        FNames.Scopes.back().Ranges.push_back({set.Name, alias, {next, next + qsizetype(set.Columns.size())}});
        next += qsizetype(set.Columns.size());
    }
    TBoundSelect select{.Clauses = u" FROM (%1) AS %2"_s.arg(source.Sql, alias)};
    for (const TSelectItem& item : ExpandStars(items))
        select.Items.push_back({item.Alias, Bind(*item.Value)});
    FNames.Scopes.pop_back();
    return Render(select);
}

const TBoundColumn* TBinder::FindColumn(const TScope& scope, const TExpression& column)
{
    const TBoundColumn* found = nullptr;
    for (const TRange& range : scope.Ranges) {
        const bool qualified = !column.Object.Name.isEmpty();
        if (qualified && !SameName(range.Name, column.Object.Name))
            continue;
        for (const TBoundColumn& candidate : range.Columns) {
            if (SameName(candidate.Name, column.Text) && std::exchange(found, &candidate))
                errors::AmbiguousColumn.Raise(column.Text);
        }
        if (qualified && !found)
            errors::InvalidColumn.Raise(column.Text);
    }
    return found;
}

TBound TBinder::BindColumn(const TExpression& column) const
{
    for (auto scope = FNames.Scopes.rbegin(); scope != FNames.Scopes.rend(); ++scope) {
        if (const TBoundColumn* found = FindColumn(*scope, column))
            return found->Value;
    }
    if (column.Object.Name.isEmpty())
        errors::InvalidColumn.Raise(column.Text);
    errors::UnboundIdentifier.Raise(column.Object.Text() + u'.' + column.Text);
}

// Also gives a plain column its own name as alias.
std::vector<TSelectItem> TBinder::ExpandStars(const std::vector<TSelectItem>& items) const
{
    std::vector<TSelectItem> expanded;
    for (const TSelectItem& item : items) {
        if (item.Value->Kind != TExpressionKind::Star) {
            const bool namesItself = item.Alias.isEmpty() && item.Value->Kind == TExpressionKind::Column;
            expanded.push_back({item.Value, namesItself ? item.Value->Text : item.Alias});
            continue;
        }
        const QString table = item.Value->Object.Name;
        const std::size_t before = expanded.size();
        for (const TRange& range : FNames.Scopes.back().Ranges) {
            if (!table.isEmpty() && !SameName(range.Name, table))
                continue;
            for (const TBoundColumn& column : range.Columns) {
                const TExpression reference{
                    .Kind = TExpressionKind::Column, .Text = column.Name, .Object = {range.Name}};
                expanded.push_back({std::make_shared<const TExpression>(reference), column.Name});
            }
        }
        if (expanded.size() == before)
            (table.isEmpty() ? errors::NoTableForStar : errors::UnboundIdentifier).Raise(table);
    }
    return expanded;
}

} // namespace korvale::testdb
