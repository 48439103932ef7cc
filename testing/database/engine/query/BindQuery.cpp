#include "database/engine/Errors.h"
#include "database/engine/query/Binder.h"
#include "database/engine/values/Conversion.h"

namespace korvale::testdb {
namespace {

using Kind = TExpressionKind;

TExpressions PartsOf(const TExpression& expression)
{
    TExpressions parts = expression.Operands;
    if (expression.Window) {
        std::ranges::copy(expression.Window->PartitionBy, std::back_inserter(parts));
        std::ranges::transform(expression.Window->OrderBy, std::back_inserter(parts), &TOrderItem::Value);
    }
    return parts;
}

// VALUES as a table is the union of its rows.
TQuery UnionOfRows(const TQuery& query)
{
    TQuery rows;
    for (const TExpressions& row : query.Rows) {
        rows.Selects.push_back({.SetOperator = u"UNION ALL"_s});
        for (const TExpressionPtr& value : row)
            rows.Selects.back().Items.push_back({value});
    }
    return rows;
}

} // namespace

TBoundQuery TBinder::Render(const TBoundSelect& select)
{
    QStringList items;
    for (const TBoundColumn& item : select.Items)
        items += item.Value.Sql + CollateClause(item.Value.Type) + u" AS "_s + StoredColumnName(items.size());
    return {
        (select.Distinct ? u"SELECT DISTINCT "_s : u"SELECT "_s) + items.join(u", ") + select.Clauses, select.Items};
}

TBinder::TBoundSelect TBinder::Wrap(const TBoundQuery& query)
{
    return {ColumnsUnder({}, query.Columns), u" FROM (%1)"_s.arg(query.Sql)};
}

TBoundQuery TBinder::Bind(const TQuery& query)
{
    if (!query.With.empty())
        FNames.CommonTables = query.With;
    if (FNames.Depth == 0 && !query.With.empty())
        FMaxRecursion = query.MaxRecursion;
    if (!query.Rows.empty())
        return BindCompound(UnionOfRows(query), nullptr);
    if (query.Selects.size() > 1 || query.Selects[0].Nested)
        return BindCompound(query, nullptr);
    return Render(BindSelect(query.Selects[0], query));
}

TBoundQuery TBinder::BindChange(const TQuery& query, const QString& target)
{
    FNames.CommonTables = query.With;
    FMaxRecursion = query.MaxRecursion;
    TBoundSelect select = BindSelect(query.Selects[0], query);
    const TRange& range = *std::ranges::find(select.Ranges, target, &TRange::Name);
    select.Items.insert(select.Items.begin(), range.Columns.begin(), range.Columns.end());
    select.Items.insert(select.Items.begin(), {{}, {range.Alias + u".rowid"_s, BigIntType}});
    return Render(select);
}

TBinder::TBoundSelect TBinder::BindMember(const TSelect& select)
{
    if (select.Nested)
        return Wrap(Bind(*select.Nested));
    const TBoundSelect bound = BindSelect(select, {});
    return bound.Limited ? Wrap(Render(bound)) : bound;
}

TBoundQuery TBinder::BindCompound(const TQuery& query, TRecursion* recursion)
{
    std::vector<TBoundSelect> selects;
    QStringList recursiveAliases;
    for (const TSelect& select : query.Selects) {
        selects.push_back(BindMember(select));
        if (!recursion)
            continue;
        recursiveAliases += std::exchange(recursion->UsedAs, {});
        if (selects.size() == 1) {
            recursion->Columns = selects[0].Items;
            NameColumns(recursion->Columns, recursion->ColumnNames, recursion->Name);
            FNames.Recursion = recursion;
        }
    }
    Unify(selects);
    const TBoundColumns columns = selects[0].Items;
    const bool recursive = !recursiveAliases.join(QString()).isEmpty();
    QString sql;
    for (std::size_t index = 0; index < selects.size(); ++index) {
        if (recursive)
            selects[index].Items.push_back({{}, RecursionDepth(recursiveAliases[qsizetype(index)])});
        if (index > 1 && query.Selects[index].SetOperator == u"INTERSECT")
            errors::Unsupported.Raise(u"INTERSECT in a chain of set operators"_s);
        sql += (index > 0 ? u" %1 "_s.arg(query.Selects[index].SetOperator) : QString()) + Render(selects[index]).Sql;
    }
    if (recursive) {
        QStringList names;
        while (std::size_t(names.size()) < columns.size())
            names += StoredColumnName(names.size());
        sql = u"WITH RECURSIVE %1(%2, depth) AS (%3) SELECT %2 FROM %1"_s.arg(
            recursion->StoredName, names.join(u','), sql);
    }
    if (query.OrderBy.empty())
        return {sql, columns};
    TBoundSelect ordered = Wrap({sql, columns});
    TExpressions computed;
    ordered.Clauses += BindOrder(query.OrderBy, {}, ordered, computed) + BindLimit(query.Fetch, query.Offset);
    return Render(ordered);
}

TBound TBinder::RecursionDepth(const QString& alias)
{
    if (alias.isEmpty())
        return {u"0"_s};
    if (FMaxRecursion == 0)
        return {u"1"_s};
    return Call({{alias + u".depth + 1"_s}}, IntType, [limit = FMaxRecursion](TValues v) {
        if (std::get<std::int64_t>(v[0]) > limit)
            errors::Recursion.Raise(QString::number(limit));
        return v[0];
    });
}

void TBinder::Unify(std::vector<TBoundSelect>& selects)
{
    const std::size_t width = selects[0].Items.size();
    if (std::ranges::any_of(selects, [&](const TBoundSelect& select) { return select.Items.size() != width; }))
        errors::UnionWidth.Raise();
    for (std::size_t column = 0; column < width; ++column) {
        std::vector<TBound> values;
        for (const TBoundSelect& select : selects)
            values.push_back(select.Items[column].Value);
        const TSqlType type = TypeOfAll(values);
        const bool nullable = std::ranges::any_of(values, &TBound::Nullable);
        for (TBoundSelect& select : selects) {
            TBound& value = select.Items[column].Value;
            value = {Coerce(value, type).Sql, type, nullable};
        }
    }
}

TBinder::TBoundSelect TBinder::BindSelect(const TSelect& select, const TQuery& ordering)
{
    const QString limit = BindLimit(select.Top ? select.Top : ordering.Fetch, ordering.Offset);
    TBoundSelect bound{.Clauses = BindFrom(select.From), .Distinct = select.Distinct, .Limited = !limit.isEmpty()};
    if (select.Where)
        bound.Clauses += u" WHERE "_s + Bind(*select.Where).Sql;
    QSet<QString> groups;
    for (const TExpressionPtr& group : select.GroupBy) {
        bound.Clauses += (groups.isEmpty() ? u" GROUP BY "_s : u", "_s) + Compared(Bind(*group));
        groups += Signature(*group);
    }

    FNames.Scopes.back().AllowsAggregates = true;
    TExpressions computed;
    if (select.Having) {
        bound.Clauses += u" HAVING "_s + Bind(*select.Having).Sql;
        computed.push_back(select.Having);
    }
    for (const TSelectItem& item : select.Items) {
        if (item.Variable)
            FAssignedVariables += item.Variable->Text;
    }
    const std::vector<TSelectItem> items = ExpandStars(select.Items);
    for (const TSelectItem& item : items) {
        bound.Items.push_back({item.Alias, Bind(*item.Value)});
        computed.push_back(item.Value);
    }
    bound.Clauses += BindOrder(ordering.OrderBy, items, bound, computed) + limit;

    if (!groups.isEmpty() || select.Having || FNames.Scopes.back().HasAggregates) {
        for (const TExpressionPtr& expression : computed)
            RequireGrouped(*expression, groups);
    }
    bound.Ranges = std::move(FNames.Scopes.back().Ranges);
    FNames.Scopes.pop_back();
    return bound;
}

// `items` is empty for a union, which sorts only by what it returns.
QString TBinder::BindOrder(const std::vector<TOrderItem>& order, const std::vector<TSelectItem>& items,
    const TBoundSelect& select, TExpressions& computed)
{
    QStringList terms;
    QSet<QString> seen;
    for (const TOrderItem& item : order) {
        const int position = OrderPosition(*item.Value, items, select.Items);
        if (position < 0 && (items.empty() || select.Distinct))
            (items.empty() ? errors::OrderNotInUnion : errors::OrderNotInDistinct).Raise();
        const QString term = Compared(position < 0 ? Bind(*item.Value) : select.Items[position].Value);
        if (seen.contains(term))
            errors::OrderColumnTwice.Raise();
        seen += term;
        if (position < 0)
            computed.push_back(item.Value);
        terms += (position < 0 ? term : QString::number(position + 1)) + (item.Descending ? u" DESC"_s : QString());
    }
    return terms.isEmpty() ? QString() : u" ORDER BY "_s + terms.join(u", ");
}

// The result column that an ORDER BY item means, or -1.
int TBinder::OrderPosition(
    const TExpression& value, const std::vector<TSelectItem>& items, const TBoundColumns& columns) const
{
    if (value.Kind == Kind::Literal || value.Kind == Kind::Null || value.Kind == Kind::Variable) {
        const auto* number = std::get_if<std::int64_t>(&value.Value);
        if (!number)
            errors::ConstantOrder.Raise();
        if (*number < 1 || *number > std::ssize(columns))
            errors::OrderPosition.Raise(QString::number(*number));
        return int(*number - 1);
    }
    int position = -1;
    if (value.Kind == Kind::Column && (value.Object.Name.isEmpty() || items.empty())) {
        for (int index = 0; index < std::ssize(columns); ++index) {
            if (SameName(columns[index].Name, value.Text) && std::exchange(position, index) >= 0)
                errors::AmbiguousColumn.Raise(value.Text);
        }
    }
    if (position >= 0 || items.empty())
        return position;
    const QString signature = Signature(value);
    const auto same =
        std::ranges::find_if(items, [&](const auto& item) { return Signature(*item.Value) == signature; });
    return same == items.end() ? -1 : int(same - items.begin());
}

QString TBinder::BindLimit(const TExpressionPtr& count, const TExpressionPtr& offset)
{
    const auto rows = [&](const TExpression& expression) {
        const TBound value = Bind(expression);
        const auto check = [](TValues v) {
            if (IsNull(v[0]) || std::get<std::int64_t>(v[0]) < 0)
                errors::BadTop.Raise();
            return v[0];
        };
        if (FamilyOf(value.Type) != TFamily::Integer)
            errors::BadTop.Raise();
        return Call({value}, BigIntType, check, TCallMode::Always).Sql;
    };
    if (!count && !offset)
        return {};
    return u" LIMIT "_s + (count ? rows(*count) : u"-1"_s) + (offset ? u" OFFSET "_s + rows(*offset) : QString());
}

// Equal for two expressions that mean the same, however their columns are spelled.
QString TBinder::Signature(const TExpression& expression) const
{
    if (expression.Kind == Kind::Column)
        return BindColumn(expression).Sql;
    if (expression.Query || expression.Window)
        return QString::number(quintptr(&expression));
    const TSqlType& type = expression.Type;
    QString signature = QString::asprintf("%d %d %d %d %d %d ", int(expression.Kind), int(expression.Distinct),
                            int(type.Kind), type.Length, type.Precision, type.Scale)
        + expression.Text + expression.Object.Text().toLower();
    if (expression.Kind == Kind::Literal)
        signature += std::get<QString>(Convert(expression.Value, type, LongTextType));
    for (const TExpressionPtr& operand : expression.Operands)
        signature += u'(' + Signature(*operand) + u')';
    return signature;
}

void TBinder::RequireGrouped(const TExpression& expression, const QSet<QString>& groups) const
{
    if ((IsAggregate(expression) && !expression.Window) || groups.contains(Signature(expression)))
        return;
    if (expression.Kind == Kind::Column && FindColumn(FNames.Scopes.back(), expression))
        errors::NotGrouped.Raise(expression.Text);
    for (const TExpressionPtr& part : PartsOf(expression))
        RequireGrouped(*part, groups);
}

} // namespace korvale::testdb
