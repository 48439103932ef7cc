/*
 * Turns the tokens of a SELECT, with its common tables, sources, joins and hints, into a syntax
 * tree by recursive descent. Each method reads from the shared position FPosition and leaves it
 * just after the part it has read, so the order of calls is the order of the grammar. Nesting goes
 * through Subquery(), which calls Query(), then Select(), and these may come back to Subquery()
 * for a parenthesised select or source. Text that does not fit raises an SQL error, so callers
 * need not test for a failed parse.
 */
#include "database/engine/syntax/QueryParser.h"

#include "database/engine/Errors.h"

namespace korvale::testdb {

std::vector<TCommonTable> TQueryParser::CommonTables()
{
    return CommaList([&] {
        TCommonTable table{Name(), At("(") ? ParenthesisedNames() : QStringList(), nullptr};
        Expect("as");
        table.Query = Subquery();
        return table;
    });
}

TQuery TQueryParser::Query()
{
    TQuery query{.Selects = {Select()}};
    // Each operator is stored on the select to its right, and the first select has none. `a union
    // all b except c` gives three selects, with no operator, "UNION ALL" and "EXCEPT". The list
    // stays flat in written order, without any grouping by precedence.
    while (At("union") || At("except") || At("intersect")) {
        // The two-word form must be tried first: Take() alone would consume `union` and leave
        // `all` for Select() to fail on.
        const QString setOperator = Accept("union all") ? u"UNION ALL"_s : Take().Text.toUpper();
        query.Selects.push_back(Select());
        query.Selects.back().SetOperator = setOperator;
    }
    if (!Accept("order by"))
        return query;
    query.OrderBy = OrderItems();
    const auto rowCount = [&] {
        TExpressionPtr count = Value();
        if (!Accept("row"))
            Expect("rows");
        return count;
    };
    if (Accept("offset"))
        query.Offset = rowCount();
    // FETCH is read only after OFFSET. Without it the word stays in the stream for the caller to
    // deal with.
    if (query.Offset && (Accept("fetch next") || Accept("fetch first"))) {
        query.Fetch = rowCount();
        Expect("only");
    }
    return query;
}

TQueryPtr TQueryParser::Subquery()
{
    Expect("(");
    TQuery query = At("values") ? ValueRows() : Query();
    // Order in a subquery matters only when it picks rows: `(select top 5 a from t order by a)`
    // passes, the same without TOP or OFFSET raises. The test on OrderBy comes first because
    // ValueRows() leaves Selects empty, and back() must not be called then.
    if (!query.OrderBy.empty() && !query.Offset && !query.Selects.back().Top)
        errors::OrderInSubquery.Raise();
    Expect(")");
    return std::make_shared<const TQuery>(std::move(query));
}

TQuery TQueryParser::ValueRows()
{
    Expect("values");
    return {.Rows = CommaList([&] {
        // An empty row is refused before ParenthesisedValues() sees it, so that the error names
        // the closing parenthesis.
        if (At("( )"))
            errors::Syntax.Raise(u")"_s);
        return ParenthesisedValues();
    })};
}

std::vector<TOrderItem> TQueryParser::OrderItems()
{
    // `asc` is consumed and gives false, `desc` gives true, and neither word gives false, so
    // ascending is the default.
    return CommaList([&] { return TOrderItem{Value(), !Accept("asc") && Accept("desc")}; });
}

TSelect TQueryParser::Select()
{
    // An operand in parentheses becomes a select that has just Nested, so its own set operators
    // and TOP stay inside it.
    if (At("("))
        return {.Nested = Subquery()};
    Expect("select");
    // Braced initialisers run from left to right, so DISTINCT is consumed before Top() looks for
    // its word, as in `select distinct top 5 a`.
    TSelect select{.Distinct = !Accept("all") && Accept("distinct"), .Top = Top()};
    select.Items = CommaList([&] { return SelectItem(); });
    if (Accept("into"))
        select.Into = ObjectName();
    if (Accept("from"))
        select.From = From();
    if (Accept("where"))
        select.Where = Condition();
    if (Accept("group by"))
        select.GroupBy = CommaList([&] { return Value(); });
    if (Accept("having"))
        select.Having = Condition();
    return select;
}

TExpressionPtr TQueryParser::Top()
{
    if (!Accept("top"))
        return nullptr;
    if (!At("(") && !At(TTokenKind::Number))
        FailHere();
    // Primary() rather than Value() reads the count, so the star in `top 5 * from t` is left for
    // SelectItem() and is not taken as a multiplication.
    TExpressionPtr count = RequireValue(Primary());
    if (At("percent") || At("with ties"))
        errors::Unsupported.Raise(u"TOP with PERCENT or WITH TIES"_s);
    return count;
}

TSelectItem TQueryParser::SelectItem()
{
    if (Accept("*"))
        return {Node({TExpressionKind::Star})};
    // The forms are tried from the most specific to the most general. An `=` after a variable,
    // name or string has to be noticed before Value() is called, as it means assignment or an
    // alias here, not comparison.
    if (At(TTokenKind::Variable) && AtAssignmentOperator(1)) {
        const TExpressionPtr variable = Variable();
        return {.Value = AssignedValue(variable), .Variable = variable};
    }
    if ((AtName() || At(TTokenKind::Text)) && At("=", 1)) {
        const QString alias = Take().Text;
        Take();
        return {Value(), alias};
    }
    if (AtName()) {
        // Only lookahead of unknown length can tell `dbo.t.*` from `dbo.t.a`. NameParts() stops
        // before `. *`; if no star follows, the position goes back and Value() reads the names
        // again.
        const std::size_t start = FPosition;
        const QStringList table = NameParts();
        if (Accept(". *"))
            return {Node({.Kind = TExpressionKind::Star, .Object = ToObjectName(table)})};
        FPosition = start;
    }
    const TExpressionPtr value = Value();
    // A string can be an alias with or without `as`, so the lookahead skips one token when `as` is
    // there. Alias() covers names alone.
    if (At(TTokenKind::Text, At("as") ? 1 : 0)) {
        Accept("as");
        return {value, Take().Text};
    }
    return {value, Alias()};
}

QString TQueryParser::Alias()
{
    // After `as` a name is compulsory. Without it an unquoted reserved word is not a name, so the
    // `where` in `from t where` is not taken as an alias.
    return Accept("as") || AtName() ? Name() : QString();
}

std::vector<TSource> TQueryParser::From()
{
    std::vector<TSource> sources{Source()};
    // Joins form a flat list from left to right, each held by its right-hand source. As ON must
    // follow that source at once, `a join b join c on x on y` fails at the second `join`.
    while (const std::optional<TJoin> join = JoinOperator()) {
        sources.push_back(Source());
        sources.back().Join = *join;
        if (*join != TJoin::Comma && *join != TJoin::Cross) {
            Expect("on");
            sources.back().On = Condition();
        }
    }
    return sources;
}

std::optional<TJoin> TQueryParser::JoinOperator()
{
    using enum TJoin;
    static constexpr std::pair<std::string_view, TJoin> operators[] = {{",", Comma}, {"cross join", Cross},
        {"join", Inner}, {"inner join", Inner}, {"left join", Left}, {"left outer join", Left}, {"right join", Right},
        {"right outer join", Right}, {"full join", Full}, {"full outer join", Full}};
    if (At("cross apply") || At("outer apply"))
        errors::Unsupported.Raise(u"APPLY"_s);
    // Accept() moves only when every word matches, so a failed `left join` leaves `left` in place
    // for `left outer join`, and the order of the entries does not matter.
    for (const auto& [words, join] : operators) {
        if (Accept(words))
            return join;
    }
    return std::nullopt;
}

TSource TQueryParser::Source()
{
    TSource source;
    if (At("(")) {
        source.Query = Subquery();
        source.Alias = Alias();
        // A subquery as a source must have an alias, while a named object may go without.
        if (source.Alias.isEmpty())
            FailHere();
        if (At("(") && AtName(1))
            source.ColumnNames = ParenthesisedNames();
        return source;
    }
    source.Object = ObjectName();
    // `t (nolock)` is an old form of hint and looks like a call with one argument, so it is ruled
    // out here and left for TableHints().
    source.IsCall = At("(") && !At("( nolock )");
    if (source.IsCall)
        source.Arguments = ParenthesisedValues();
    source.Alias = Alias();
    TableHints();
    return source;
}

// Hints choose locks and plans, and so change no result.
void TQueryParser::TableHints()
{
    static constexpr std::string_view hints[] = {"nolock", "readuncommitted", "readcommitted", "repeatableread",
        "serializable", "holdlock", "updlock", "xlock", "rowlock", "paglock", "tablock", "tablockx", "readpast",
        "nowait", "forceseek", "noexpand"};
    if (Accept("( nolock )") || !Accept("with ("))
        return;
    do {
        if (Accept("index"))
            ParenthesisedNames();
        else if (std::ranges::none_of(hints, [&](std::string_view hint) { return Accept(hint); }))
            FailHere();
    } while (Accept(","));
    Expect(")");
}

void TQueryParser::QueryHints(TQuery& query)
{
    if (!Accept("option ("))
        return;
    do {
        // MAXRECURSION is the one hint that is stored. The others are checked for form and
        // dropped, including the numbers of FAST and MAXDOP.
        if (Accept("maxrecursion"))
            query.MaxRecursion = int(Integer());
        else if (Accept("fast") || Accept("maxdop"))
            Integer();
        else if (!Accept("recompile") && !Accept("force order") && !Accept("optimize for unknown"))
            FailHere();
    } while (Accept(","));
    Expect(")");
}

} // namespace korvale::testdb
