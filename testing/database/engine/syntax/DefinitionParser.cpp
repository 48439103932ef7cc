/*
 * Reads CREATE, ALTER and DROP into action structures without running them. Create(), Alter() and
 * Drop() start after their own keyword has been consumed, and the readers they call move the same
 * token position forward. Column and table constraints go through one method that adds to the
 * table being built. Routine() declares the parameters before it reads the body, since variables
 * are looked up while the body is parsed.
 */
#include "database/engine/Errors.h"
#include "database/engine/syntax/Parser.h"

namespace korvale::testdb {

using namespace statements;

TParser::TAction TParser::Create()
{
    if (Accept("table"))
        return TCreateTable{TableDefinition(ObjectName())};
    // These words are only looked at here, because CreateIndex() reads them again to learn the
    // kind.
    if (At("index") || At("unique") || At("clustered") || At("nonclustered"))
        return CreateIndex();
    // Plain CREATE passes false and false, CREATE OR ALTER true and false, and Alter() true and
    // true.
    return Routine(Accept("or alter"), false);
}

TParser::TAction TParser::Alter()
{
    return Routine(true, true);
}

TParser::TAction TParser::Drop()
{
    if (!At("table") && !At("view") && !At("proc") && !At("procedure") && !At("function"))
        errors::Unsupported.Raise(u"DROP "_s + Peek().Text.toUpper());
    // PROC is stored as "procedure", so both spellings give one kind.
    TDrop drop{Accept("proc") ? u"procedure"_s : Take().Text.toLower()};
    drop.IfExists = Accept("if exists");
    drop.Objects = CommaList([&] { return ObjectName(); });
    return drop;
}

TParser::TAction TParser::CreateIndex()
{
    const TIndexKind kind = Accept("unique") ? TIndexKind::Unique : TIndexKind::Plain;
    // Clustering is accepted and dropped, as are INCLUDE columns and the ASC or DESC of a key
    // column.
    if (!Accept("clustered"))
        Accept("nonclustered");
    Expect("index");
    const QString name = Name();
    Expect("on");
    // Braced initialisers run left to right, so the table name is read before the column list.
    TCreateIndex create{ObjectName(), {name, kind, IndexColumns()}};
    if (Accept("include"))
        ParenthesisedNames();
    return create;
}

QStringList TParser::IndexColumns()
{
    QStringList columns;
    Expect("(");
    do {
        columns += Name();
        if (!Accept("asc"))
            Accept("desc");
    } while (Accept(","));
    Expect(")");
    return columns;
}

TTableDefinition TParser::TableDefinition(const TObjectName& name)
{
    TTableDefinition table{name};
    Expect("(");
    do {
        // An empty column name marks a constraint of the whole table. An item that opens no
        // constraint is read as a column.
        if (!Constraint(table, {}))
            ColumnDefinition(table);
    } while (Accept(","));
    Expect(")");
    return table;
}

void TParser::ColumnDefinition(TTableDefinition& table)
{
    // Looks one token past the column name, where a computed column has AS in place of a type.
    if (At("as", 1))
        errors::Unsupported.Raise(u"A computed column"_s);
    table.Columns.push_back({Name(), Type(1)});
    // The reference stays valid through the loop because Constraint() may change the last column
    // but adds none.
    TColumnDefinition& column = table.Columns.back();
    // Options may come in any order. The comma inside IDENTITY(10, 5) is consumed below, giving
    // seed 10 and step 5, so a comma seen here ends the column.
    while (!At(",") && !At(")")) {
        if (Accept("not null")) {
            column.Nullable = false;
        } else if (Accept("identity")) {
            column.Identity = true;
            column.Nullable = false;
            if (Accept("(")) {
                table.IdentitySeed = Integer();
                Expect(",");
                table.IdentityStep = Integer();
                Expect(")");
            }
        } else if (!Accept("null") && !Accept("collate database_default") && !Constraint(table, column.Name)) {
            FailHere();
        }
    }
}

// Of the column just read, or of the table if `column` is empty.
bool TParser::Constraint(TTableDefinition& table, const QString& column)
{
    const QString name = Accept("constraint") ? Name() : QString();
    // A column's constraint covers that column unless it brings its own list; a table's must have
    // a list. The lambda consumes tokens, so call it just where the list may stand.
    const auto columns = [&] { return column.isEmpty() || At("(") ? IndexColumns() : QStringList{column}; };
    if (const bool primary = Accept("primary key"); primary || Accept("unique")) {
        if (!Accept("clustered"))
            Accept("nonclustered");
        // Numbered by the indexes read so far: an unnamed primary key on Orders after one other
        // index becomes PK__Orders__2.
        const QString generated = (primary ? u"PK__%1__%2"_s : u"UQ__%1__%2"_s)
                                      .arg(table.Object.Name, QString::number(table.Indexes.size() + 1));
        table.Indexes.push_back(
            {name.isEmpty() ? generated : name, primary ? TIndexKind::PrimaryKey : TIndexKind::UniqueKey, columns()});
    } else if (Accept("foreign key") || At("references")) {
        // Only indexes keep their constraint name; for a foreign key or a check it is read and
        // dropped.
        table.ForeignKeys.push_back(References(columns()));
    } else if (Accept("check (")) {
        table.Checks.push_back(Condition());
        Expect(")");
    } else if (!column.isEmpty() && Accept("default")) {
        table.Columns.back().Default = Value();
    } else {
        return false;
    }
    return true;
}

TForeignKey TParser::References(const QStringList& columns)
{
    Expect("references");
    TForeignKey key{columns, ObjectName(), At("(") ? ParenthesisedNames() : QStringList()};
    while (At("on delete") || At("on update")) {
        // The clause is checked first, then rebuilt from the tokens behind the position: ON DELETE
        // SET NULL adds its four words, each after a space.
        const std::size_t start = FPosition;
        FPosition += 2;
        if (!Accept("cascade") && !Accept("set null"))
            Expect("no action");
        for (int back = int(FPosition - start); back > 0; --back)
            key.Actions += u' ' + Peek(-back).Text;
    }
    return key;
}

std::vector<TParameter> TParser::Parameters()
{
    if (!At(TTokenKind::Variable))
        return {};
    return CommaList([&] {
        if (!At(TTokenKind::Variable))
            FailHere();
        const QString name = Take().Text;
        Accept("as");
        TParameter parameter{name, Type(1), Accept("=") ? SimpleValue() : nullptr, Accept("output") || Accept("out")};
        DeclareVariable(parameter.Name, parameter.Type);
        return parameter;
    });
}

TParser::TAction TParser::Routine(bool mayExist, bool mustExist)
{
    // Built before the keyword is consumed, so the errors below can name the statement, such as
    // CREATE TRIGGER.
    const QString statement = (mustExist ? u"ALTER "_s : u"CREATE "_s) + Peek().Text.toUpper();
    const bool isView = Accept("view");
    const bool isFunction = !isView && Accept("function");
    if (!isView && !isFunction && !Accept("proc") && !Accept("procedure"))
        errors::Unsupported.Raise(statement);
    // Nested statements are counted too, so a routine inside an IF or inside another routine's
    // body is refused as well.
    if (FStatementCount > 1)
        errors::NotFirstInBatch.Raise(statement);

    auto routine = std::make_shared<TRoutine>();
    routine->Object = ObjectName();
    if (isView) {
        routine->Kind = TObjectKind::View;
        if (At("("))
            routine->ColumnNames = ParenthesisedNames();
        Expect("as");
        routine->Query = DefiningQuery();
    } else {
        const bool parenthesised = Accept("(");
        routine->Parameters = Parameters();
        if (parenthesised || isFunction)
            Expect(")");
        if (isFunction) {
            FunctionBody(*routine);
        } else {
            Expect("as");
            // A procedure has no end mark: its body takes the rest of the batch and needs at least
            // one statement.
            do
                routine->Body.push_back(Statement());
            while (!At(TTokenKind::End));
        }
    }
    Accept(";");
    ExpectEnd();
    return TCreateRoutine{routine, mayExist, mustExist};
}

void TParser::FunctionBody(TRoutine& function)
{
    Expect("returns");
    if (At(TTokenKind::Variable))
        errors::Unsupported.Raise(u"A multi-statement table function"_s);
    const bool returnsTable = Accept("table");
    function.Kind = returnsTable ? TObjectKind::TableFunction : TObjectKind::ScalarFunction;
    if (!returnsTable)
        function.Returns = Type(1);
    Accept("with schemabinding");
    Accept("as");
    // A table function is one query after RETURN. A scalar function is a BEGIN block, whose END is
    // consumed by StatementsUntilEnd().
    Expect(returnsTable ? "return" : "begin");
    if (returnsTable)
        function.Query = DefiningQuery();
    else
        function.Body = StatementsUntilEnd();
}

TQueryPtr TParser::DefiningQuery()
{
    if (Accept("(")) {
        TQueryPtr query = DefiningQuery();
        Expect(")");
        return query;
    }
    std::vector<TCommonTable> with = Accept("with") ? CommonTables() : std::vector<TCommonTable>();
    TQuery query = Query();
    // A bare ORDER BY is refused; it passes with OFFSET, or with TOP in the last select.
    if (!query.OrderBy.empty() && !query.Offset && !query.Selects.back().Top)
        errors::OrderInSubquery.Raise();
    query.With = std::move(with);
    return std::make_shared<const TQuery>(std::move(query));
}

} // namespace korvale::testdb
