/*
 * Parses INSERT, UPDATE, DELETE, TRUNCATE and queries that stand as statements. Except for
 * TRUNCATE, a change becomes a target and a source query: INSERT parses its query as written,
 * while UPDATE and DELETE build one with a single SELECT, which AffectedRows completes.
 * DataStatement reads a leading WITH first and passes its tables on to that query.
 */
#include "database/engine/Errors.h"
#include "database/engine/syntax/Parser.h"

namespace korvale::testdb {

using namespace statements;

TParser::TAction TParser::DataStatement()
{
    std::vector<TCommonTable> with = Accept("with") ? CommonTables() : std::vector<TCommonTable>();
    if (Accept("insert"))
        return Insert(std::move(with));
    if (Accept("update"))
        return Update(std::move(with));
    if (Accept("delete"))
        return Delete(std::move(with));
    TQuery query = Query();
    query.With = std::move(with);
    query.ForBrowse = Accept("for browse");
    // FOR BROWSE has been consumed by now, so another FOR clause is refused under its own name.
    if (At("for"))
        errors::Unsupported.Raise(u"FOR "_s + Peek(1).Text);
    QueryHints(query);
    return TSelectRows{std::make_shared<const TQuery>(std::move(query))};
}

TParser::TAction TParser::Insert(std::vector<TCommonTable> with)
{
    constexpr std::size_t MaxValueRows = 1000;
    TInsert insert;
    Accept("into");
    insert.Target = ObjectName();
    TableHints();
    // A bracket followed by SELECT opens the source query, not a column list.
    if (At("(") && !At("( select"))
        insert.Columns = ParenthesisedNames();
    Output(insert);
    if (Accept("default values"))
        return insert;
    if (At("exec") || At("execute"))
        errors::Unsupported.Raise(u"INSERT ... EXEC"_s);
    TQuery query = At("values") ? ValueRows() : Query();
    // 1000 rows of VALUES pass and 1001 raise the error.
    if (query.Rows.size() > MaxValueRows)
        errors::TooManyRows.Raise();
    query.With = std::move(with);
    QueryHints(query);
    insert.Source = std::make_shared<const TQuery>(std::move(query));
    return insert;
}

TParser::TAction TParser::Update(std::vector<TCommonTable> with)
{
    // TOP stands before the target in the text, so it is read before the rest of the SELECT is
    // known.
    TSelect select{.Top = Top()};
    TUpdate update;
    update.Target = ObjectName();
    TableHints();
    Expect("set");
    // Columns and Items grow together, so the value at one position belongs to the column at the
    // same position. For "t.a = 1" the last part, a, is the column, and the qualifier is dropped.
    select.Items = CommaList([&] {
        QStringList parts = NameParts();
        update.Columns += parts.takeLast();
        return TSelectItem{AssignedValue(
            Node({.Kind = TExpressionKind::Column, .Text = update.Columns.last(), .Object = {update.Target.Name}}))};
    });
    AffectedRows(update, {.With = std::move(with), .Selects = {select}});
    return update;
}

TParser::TAction TParser::Delete(std::vector<TCommonTable> with)
{
    const TSelect select{.Top = Top()};
    TDelete deletion;
    Accept("from");
    deletion.Target = ObjectName();
    TableHints();
    AffectedRows(deletion, {.With = std::move(with), .Selects = {select}});
    return deletion;
}

void TParser::AffectedRows(TChange& change, TQuery query)
{
    // The calls follow the order of the clauses in T-SQL: OUTPUT, FROM, WHERE, then the hints.
    Output(change);
    // Refers into the query, so it must not be used after the move below.
    TSelect& select = query.Selects.front();
    if (Accept("from"))
        select.From = From();
    if (Accept("where"))
        select.Where = Condition();
    QueryHints(query);
    change.Source = std::make_shared<const TQuery>(std::move(query));
}

void TParser::Output(TChange& change)
{
    if (!Accept("output"))
        return;
    change.Output = CommaList([&] { return SelectItem(); });
    // Without INTO the target stays empty and just the OUTPUT list is set.
    if (!Accept("into"))
        return;
    change.OutputTarget = ObjectName();
    if (At("(") && !At("( select"))
        change.OutputColumns = ParenthesisedNames();
}

TParser::TAction TParser::Truncate()
{
    return TTruncate{ObjectName()};
}

} // namespace korvale::testdb
