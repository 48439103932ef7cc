/*
 * Splits a batch into statements and reads those that control its flow. Batch() calls Statement()
 * until the tokens end, and Action() picks a reader by the opening words, which are consumed
 * before the reader starts. Readers of blocks, branches and loops call Statement() again for what
 * they contain. All of them share the token position, the declared variables, the loop depth and
 * the statement count, so the order of the calls is the order of the text.
 */
#include "database/engine/syntax/Parser.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Types.h"

namespace korvale::testdb {

using namespace statements;

TStatements TParser::Batch()
{
    try {
        TStatements batch;
        // The first statement of a batch may call a procedure without EXEC.
        if (AtName() && !At("throw")) {
            // This path bypasses Statement(), so it counts here; otherwise a CREATE PROCEDURE
            // after it would pass as the first statement.
            ++FStatementCount;
            batch.push_back({Execute()});
        }
        while (!At(TTokenKind::End)) {
            if (!Accept(";"))
                batch.push_back(Statement());
        }
        return batch;
    } catch (ESqlError& error) {
        // The position stays where parsing stopped, so the error gets the line of that token. The
        // bare throw passes on the same object with the line filled in.
        error.Message.Line = Peek().Line;
        throw;
    }
}

TStatement TParser::Statement()
{
    // Taken before Action() moves on, so it is the line where the statement starts.
    const int line = Peek().Line;
    ++FStatementCount;
    // WITH could also continue the statement before, so a common table expression needs a
    // semicolon ahead of it, unless it opens the batch or follows AS or BEGIN. The position test
    // keeps the look back from going past the first token.
    if (At("with") && FPosition > 0 && !At(";", -1) && !At("as", -1) && !At("begin", -1))
        FailHere();
    TStatement statement{Action(), line};
    Accept(";");
    return statement;
}

TParser::TAction TParser::Action()
{
    static constexpr std::pair<std::string_view, TAction (TParser::*)()> readers[] = {{"begin", &TParser::Begin},
        {"if", &TParser::If}, {"while", &TParser::While}, {"break", &TParser::Break}, {"continue", &TParser::Continue},
        {"return", &TParser::Return}, {"declare", &TParser::Declare}, {"set", &TParser::Set}, {"use", &TParser::Use},
        {"print", &TParser::Print}, {"raiserror", &TParser::RaiseError}, {"throw", &TParser::Throw},
        {"waitfor delay", &TParser::WaitFor}, {"commit", &TParser::Commit}, {"rollback", &TParser::Rollback},
        {"save", &TParser::Save}, {"exec", &TParser::Execute}, {"execute", &TParser::Execute},
        {"truncate table", &TParser::Truncate}, {"create", &TParser::Create}, {"alter", &TParser::Alter},
        {"drop", &TParser::Drop}};
    for (const auto& [words, read] : readers) {
        // Accept() consumes the words on a match, so a reader finds the position just after them.
        if (Accept(words))
            return (this->*read)();
    }
    // Names the known but unsupported statements in the error, before DataStatement() gets the
    // rest.
    for (const std::string_view word : {"merge", "goto", "open", "grant", "deny", "revoke", "dbcc", "kill"}) {
        if (At(word))
            errors::Unsupported.Raise(Peek().Text.toUpper());
    }
    return DataStatement();
}

TStatements TParser::StatementsUntilEnd()
{
    TStatements body;
    // Consumes the END as well. The list may be empty, which Begin() rules out for a plain block
    // but not for TRY or CATCH.
    while (!Accept("end")) {
        if (!Accept(";"))
            body.push_back(Statement());
    }
    return body;
}

TParser::TAction TParser::Begin()
{
    // The word is left for Transaction(), which uses it to decide whether a name may follow.
    if (At("tran") || At("transaction"))
        return Transaction(TTransactionControl::TAction::Begin);
    if (At("end"))
        FailHere();
    if (!Accept("try"))
        return TBlock{StatementsUntilEnd()};
    TTry guarded{StatementsUntilEnd(), {}};
    // The first END is already consumed, so these are the remaining words of END TRY BEGIN CATCH.
    Expect("try begin catch");
    guarded.Handler = StatementsUntilEnd();
    Expect("catch");
    return guarded;
}

TParser::TAction TParser::If()
{
    TIf choice{Condition(), {Statement()}, {}};
    // The inner statement has already taken its semicolon, so ELSE may follow one. With nested IFs
    // the innermost reads the ELSE first.
    if (Accept("else"))
        choice.Else = {Statement()};
    return choice;
}

TParser::TAction TParser::While()
{
    // A depth and not a flag, so that BREAK stays valid in an outer loop after an inner one has
    // ended.
    ++FLoopDepth;
    TWhile loop{Condition(), {Statement()}};
    --FLoopDepth;
    return loop;
}

TParser::TAction TParser::Break()
{
    if (FLoopDepth == 0)
        errors::OutsideLoop.Raise(u"BREAK"_s);
    return TBreak{};
}

TParser::TAction TParser::Continue()
{
    if (FLoopDepth == 0)
        errors::OutsideLoop.Raise(u"CONTINUE"_s);
    return TContinue{};
}

TParser::TAction TParser::Return()
{
    // The value is optional and the next statement may follow without a separator, so the next
    // token decides. These are the starts of a value that AtSimpleValue() does not cover.
    static constexpr std::string_view starts[] = {"(", "case", "convert", "coalesce", "nullif", "left", "right"};
    const bool hasValue = AtSimpleValue() || std::ranges::any_of(starts, [&](auto start) { return At(start); });
    return TReturn{hasValue ? Value() : nullptr};
}

TParser::TAction TParser::Declare()
{
    TBlock initialisations;
    do {
        if (At("cursor", 1))
            errors::Unsupported.Raise(u"CURSOR"_s);
        if (!At(TTokenKind::Variable))
            FailHere();
        const QString name = Take().Text;
        Accept("as");
        // Returns at once, so a table variable ends the declaration. It becomes a table whose name
        // starts with @, which IsTemporary() recognises.
        if (Accept("table"))
            return TCreateTable{TableDefinition({name})};
        const TSqlType type = Type(1);
        // Declared before the next initial value is read, so DECLARE @a int = 1, @b int = @a works
        // and yields two assignments. Without initial values the block is empty.
        DeclareVariable(name, type);
        if (Accept("=")) {
            const auto variable = Node({.Kind = TExpressionKind::Variable, .Text = name.toLower(), .Type = type});
            initialisations.Body.push_back({TAssign{variable, Value()}, Peek().Line});
        }
    } while (Accept(","));
    return initialisations;
}

TParser::TAction TParser::Set()
{
    if (!At(TTokenKind::Variable))
        return SetOption();
    const TExpressionPtr variable = Variable();
    return TAssign{variable, AssignedValue(variable)};
}

TParser::TAction TParser::SetOption()
{
    static constexpr std::string_view isolationLevels[] = {
        "read uncommitted", "read committed", "repeatable read", "serializable", "snapshot"};
    if (Accept("transaction isolation level")) {
        const auto level = std::ranges::find_if(isolationLevels, [&](std::string_view words) { return Accept(words); });
        if (level == std::end(isolationLevels))
            FailHere();
        // Levels count from 1 in the order of the array: READ COMMITTED is 2 and SNAPSHOT is 5.
        // The search stops at the first match, so only that one is consumed.
        return TSetOption{{u"isolation"_s}, int(level - std::begin(isolationLevels)) + 1};
    }
    if (Accept("language") || Accept("dateformat")) {
        const QString value = Take().Text;
        // Only these two values are accepted, and they yield an option without names.
        if (!SameName(value, u"us_english") && !SameName(value, u"mdy"))
            errors::Unsupported.Raise(u"The language or date format "_s + value);
        return TSetOption{};
    }
    TSetOption option;
    // Several options may share one value, as in SET ANSI_NULLS, QUOTED_IDENTIFIER ON.
    do
        option.Names += Take().Text.toLower();
    while (Accept(","));
    if (option.Names.first() == u"identity_insert")
        option.Table = ObjectName();
    // ON is 1 and OFF is 0; other options carry a number, so ROWCOUNT 10 gives 10.
    option.Value = Accept("on") ? 1 : Accept("off") ? 0 : int(Integer());
    return option;
}

TParser::TAction TParser::Use()
{
    return TUse{Name()};
}

TParser::TAction TParser::Print()
{
    return TPrint{Value()};
}

TParser::TAction TParser::RaiseError()
{
    Expect("(");
    TRaiseError raise{CommaList([&] { return SimpleValue(); })};
    // Message, severity and state are required. The options after WITH are read and dropped.
    if (raise.Arguments.size() < 3)
        FailHere();
    Expect(")");
    if (Accept("with"))
        CommaList([&] { return Name(); });
    return raise;
}

TParser::TAction TParser::Throw()
{
    TThrow raise{AtSimpleValue() ? CommaList([&] { return SimpleValue(); }) : TExpressions()};
    // THROW takes either three arguments or none.
    if (!raise.Arguments.empty() && raise.Arguments.size() != 3)
        FailHere();
    return raise;
}

TParser::TAction TParser::WaitFor()
{
    return TWaitFor{SimpleValue()};
}

TParser::TAction TParser::Commit()
{
    return Transaction(TTransactionControl::TAction::Commit);
}

TParser::TAction TParser::Rollback()
{
    return Transaction(TTransactionControl::TAction::Rollback);
}

TParser::TAction TParser::Save()
{
    return Transaction(TTransactionControl::TAction::Save);
}

TParser::TAction TParser::Transaction(TTransactionControl::TAction action)
{
    // A name is looked for only after TRAN or TRANSACTION, so a name after a bare COMMIT is left
    // for the next statement.
    const bool mayBeNamed = !Accept("work") && (Accept("tran") || Accept("transaction"));
    return TTransactionControl{action, mayBeNamed && AtName() ? Name() : QString()};
}

bool TParser::AtSimpleValue() const
{
    using enum TTokenKind;
    // Names, variables and literals qualify; of the keywords and symbols only NULL, DEFAULT and
    // the signs do.
    return At("null") || At("default") || At("-") || At("+") || !(At(Keyword) || At(Symbol) || At(End));
}

// Where T-SQL takes a constant or a variable, but no expression. A bare word counts as text.
TExpressionPtr TParser::SimpleValue()
{
    if (!AtSimpleValue())
        FailHere();
    // Unary() stops before a binary operator, so no sum is read here. DEFAULT needs its own path
    // because Primary() does not know it.
    if (!AtName())
        return At("default") ? ValueOrDefault() : Unary();
    const QString word = Name();
    return Node({.Kind = TExpressionKind::Literal, .Type = SizedType(TTypeKind::NVarChar, word.size()), .Value = word});
}

TParser::TAction TParser::Execute()
{
    TExecute call;
    if (Accept("(")) {
        // EXEC ('...') is turned into a call of sp_executesql with the text as its one argument.
        call = {.Procedure = {u"sp_executesql"_s}, .Arguments = {{{}, Value()}}};
        Expect(")");
        return call;
    }
    // The equals sign tells a variable that receives the status from one that holds the
    // procedure's name.
    if (At(TTokenKind::Variable) && At("=", 1)) {
        call.StatusVariable = Variable();
        Take();
    }
    if (At(TTokenKind::Variable))
        call.ProcedureVariable = Variable();
    else
        call.Procedure = ObjectName();
    // Skips a procedure number such as ;1, which would otherwise look like the end of the
    // statement.
    if (At(";") && At(TTokenKind::Number, 1))
        FPosition += 2;
    if (!AtSimpleValue())
        return call;
    call.Arguments = CommaList([&] {
        QString name;
        if (At(TTokenKind::Variable) && At("=", 1)) {
            name = Take().Text;
            Take();
        }
        const TExpressionPtr value = SimpleValue();
        // OUTPUT is accepted only after a variable; after another value the word stays unread.
        const bool output = value->Kind == TExpressionKind::Variable && (Accept("output") || Accept("out"));
        return TExecute::TActual{name, value, output};
    });
    return call;
}

} // namespace korvale::testdb
