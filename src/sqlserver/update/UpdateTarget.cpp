/*
 * Works out from a query's text which table its changes go to and which result columns belong to
 * it. FindTable first settles the table and its qualifier from the FROM clause; ReadItem then
 * files the select items under their lower-case result names, where ColumnOf looks them up.
 * ReadItem uses what FindTable has set, so their order is fixed.
 */
#include "sqlserver/update/UpdateTarget.h"

#include "common/sql/SelectStatement.h"
#include "common/sql/SqlText.h"
#include "platform/Literals.h"
#include "platform/Text.h"
#include "sqlserver/Errors.h"

namespace korvale {

namespace {

using TTokenSpan = std::span<const TSqlToken>;

QString AliasAt(TTokenSpan tokens)
{
    if (!tokens.empty() && tokens.front().IsWord(u"as"))
        tokens = tokens.subspan(1);
    if (tokens.empty() || !tokens.front().IsName())
        return {};
    // Without this list, "Orders left join Items" would make left the alias.
    const bool isKeyword = tokens.front().IsAnyWord(
        {u"with", u"inner", u"left", u"right", u"full", u"cross", u"outer", u"join", u"on", u"tablesample"});
    return isKeyword ? QString() : tokens.front().Name();
}

/// Passes TOP n, TOP (expression), PERCENT and WITH TIES.
TTokenSpan WithoutTop(TTokenSpan tokens)
{
    if (tokens.size() < 3 || !tokens.front().IsWord(u"top"))
        return tokens;
    size_t next = 2;
    if (tokens[1].IsSymbol(u"(")) {
        // Runs up to and including the first token at depth 0, which closes the expression.
        while (next < tokens.size() && tokens[next++].Depth > 0) { }
    }
    while (next < tokens.size() && tokens[next].IsAnyWord({u"percent", u"with", u"ties"}))
        ++next;
    return tokens.subspan(next);
}

} // namespace

TUpdateTarget::TUpdateTarget(const QString& sql, const QString& updatingTable)
{
    const TSelectStatement select(sql);
    FindTable(select.Clause(TSqlClause::scFrom), updatingTable.trimmed());
    if (!FTable)
        throw EDAError(0, u"The table to update is not known; name it, or give the update statements"_s);
    const QStringList items = SplitSqlList(select.Clause(TSqlClause::scSelect));
    // Without a select list, a result name is taken for the table's column of that name.
    FSelectsAll = items.isEmpty();
    for (const QString& item : items)
        ReadItem(item);
}

void TUpdateTarget::FindTable(const QString& from, const QString& updatingTable)
{
    if (!updatingTable.isEmpty())
        FTable.emplace(updatingTable);
    const TSqlTokens tokens = SignificantSqlTokens(from);
    for (size_t index = 0; index < tokens.size(); ++index) {
        const TSqlToken& before = tokens[index > 0 ? index - 1 : 0];
        // A table name is looked for at the start, or after a join or comma outside parentheses.
        if (index > 0 && (before.Depth > 0 || !(before.IsWord(u"join") || before.IsSymbol(u","))))
            continue;
        TTokenSpan rest = TTokenSpan(tokens).subspan(index);
        const std::optional<TObjectName> name = TObjectName::Take(rest);
        // A given table is matched without its schema, so dbo.Orders fits Orders. If it is not
        // found, FQualifier stays empty and IsOwn accepts any qualifier.
        if (name && (FTable ? SameText(name->Object(), FTable->Object()) : index == 0)) {
            FTable = FTable.value_or(*name);
            const QString alias = AliasAt(rest);
            FQualifier = alias.isEmpty() ? name->Object() : alias;
            FIsFirstTable = index == 0;
            return;
        }
    }
}

void TUpdateTarget::ReadItem(const QString& item)
{
    const TSqlTokens all = SignificantSqlTokens(item);
    TTokenSpan tokens = WithoutTop(all);
    if (tokens.empty())
        return;
    if (tokens.back().IsSymbol(u"*")) {
        const bool qualified = tokens.size() >= 3;
        const bool own = !qualified || IsOwn(tokens[tokens.size() - 3].Name());
        // In "select c.*, o.* from Orders o, Customers c" the other table's star comes before
        // ours, so a shared name such as Id goes to Customers.
        if (!FSelectsAll && (qualified ? !own : !FIsFirstTable))
            FOthersComeFirst = true;
        FSelectsAll = FSelectsAll || own;
        return;
    }

    QString alias;
    if (tokens.size() > 2 && tokens[1].IsSymbol(u"=")) {
        alias = tokens.front().Name();
        tokens = tokens.subspan(2);
    } else if (tokens.size() > 1 && tokens.back().IsName()) {
        const TSqlToken& before = tokens[tokens.size() - 2];
        // A last name after a dot or an operator is part of the expression: Id in "o.Id" is no
        // alias, but Total in "sum(x) Total" is.
        if (before.Kind != TSqlTokenKind::tkSymbol || before.IsSymbol(u")")) {
            alias = tokens.back().Name();
            tokens = tokens.first(tokens.size() - (before.IsWord(u"as") ? 2 : 1));
        }
    }
    const std::optional<TObjectName> column = TObjectName::Take(tokens);
    const bool isColumn = column && tokens.empty();
    const QString resultName = (alias.isEmpty() && isColumn ? column->Object() : alias).toLower();
    // The first of two equal names wins. An empty entry marks a result that is not the table's
    // column, and overrides FSelectsAll in ColumnOf.
    if (!FListed.contains(resultName))
        FListed[resultName] = isColumn && IsOwn(column->Schema()) ? column->Object() : QString();
}

bool TUpdateTarget::IsOwn(const QString& qualifier) const
{
    return qualifier.isEmpty() || FQualifier.isEmpty() || SameText(qualifier, FQualifier);
}

QString TUpdateTarget::ColumnOf(const QString& resultName, const QStringList& allResultNames) const
{
    // Of two columns with one name the first keeps it, and the second gets a suffix.
    const bool repeated = allResultNames.contains(resultName + u"_1"_s, Qt::CaseInsensitive);
    // With Id and Id_1 in the result and another table's star first, Id is not ours to write.
    if (repeated && FOthersComeFirst)
        return {};
    return FListed.value(resultName.toLower(), FSelectsAll ? resultName : QString());
}

} // namespace korvale
