/*
 * Calls procedures and functions, each in a frame of its own. An EXEC evaluates its arguments,
 * Call finds the target, RunProcedure fills the parameters and RunInFrame runs the body. Output
 * values travel back the same way: from the frame into the argument, then into the caller's
 * variable. The frame is moved onto the stack for the run and moved back afterwards, so results
 * can be read once it has ended.
 */
#include "database/engine/run/Definitions.h"
#include "database/engine/run/Interpreter.h"
#include "database/engine/run/SystemProcedures.h"
#include "database/engine/syntax/Parser.h"
#include "database/engine/values/Conversion.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvale::testdb {
namespace {

constexpr std::size_t MaxNesting = 32;
constexpr std::size_t MaxArguments = 2100;

// The argument for each parameter, or null.
std::vector<TArgument*> MatchArguments(const TRoutine& procedure, std::span<TArgument> arguments)
{
    const std::vector<TParameter>& parameters = procedure.Parameters;
    // Checked first, so that a position below can't point past the last parameter.
    if (arguments.size() > parameters.size())
        errors::TooManyArguments.Raise(procedure.Object.Name);
    std::vector<TArgument*> matched(parameters.size());
    bool byName = false;
    for (TArgument& argument : arguments) {
        // The distance from the start of the span is the argument's position. For @a, @b, @c, the
        // call 1, @c = 3 fills the first and third entries and leaves the second null.
        auto parameter = parameters.begin() + (&argument - arguments.data());
        if (!argument.Name.isEmpty())
            parameter =
                std::ranges::find_if(parameters, [&](const auto& each) { return SameName(each.Name, argument.Name); });
        else if (byName)
            errors::PositionAfterName.Raise();
        byName = !argument.Name.isEmpty();
        if (parameter == parameters.end())
            errors::UnknownParameter.Raise(argument.Name, procedure.Object.Name);
        if (argument.Output && !parameter->Output)
            errors::NotAnOutput.Raise(parameter->Name);
        // An entry that was already filled means a second value for one parameter, as in 1, @a =
        // 2.
        if (std::exchange(matched[parameter - parameters.begin()], &argument))
            errors::ArgumentTwice.Raise(parameter->Name);
    }
    return matched;
}

QString TextArgument(std::span<const TArgument> arguments, std::size_t index)
{
    // A missing, NULL or non-text argument gives an empty string.
    const auto* text = index < arguments.size() ? std::get_if<QString>(&arguments[index].Value) : nullptr;
    return text ? *text : QString();
}

} // namespace

TInterpreter::TFlow TInterpreter::Run(const statements::TExecute& call)
{
    std::vector<TArgument> arguments;
    for (const auto& actual : call.Arguments) {
        // DEFAULT has no value to evaluate here; RunProcedure looks up the parameter's default.
        const bool isDefault = actual.Value->Kind == TExpressionKind::Default;
        TArgument& argument = arguments.emplace_back(isDefault ? TArgument() : Evaluate(*actual.Value));
        argument.Name = actual.Name;
        argument.Output = actual.Output;
        argument.UseDefault = isDefault;
    }
    const TObjectName name = call.ProcedureVariable
        ? ParseObjectName(TextArgument(std::array{Evaluate(*call.ProcedureVariable)}, 0))
        : call.Procedure;
    const std::optional<int> status = Call(name, arguments);
    // An aborted procedure leaves the output and status variables as they were, and the caller
    // goes on with its next statement.
    if (!status)
        return TFlow::Next;
    // The vector keeps the order of call.Arguments, so one index serves both, even for arguments
    // passed by name.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (arguments[index].Output)
            Assign(*call.Arguments[index].Value, arguments[index].Value, arguments[index].Type);
    }
    if (call.StatusVariable)
        Assign(*call.StatusVariable, std::int64_t{*status}, IntType);
    return TFlow::Next;
}

std::optional<int> TInterpreter::Call(const TObjectName& name, std::span<TArgument> arguments)
{
    if (arguments.size() > MaxArguments)
        errors::TooManyParameters.Raise();
    if (SameName(name.Name, u"sp_executesql"))
        return ExecuteSql(arguments);
    // A procedure in the catalog takes precedence over a system procedure of the same name.
    const TObject object = FindObject(name);
    if (object && object.Kind() == TObjectKind::Procedure)
        return RunProcedure(*object.Routine, arguments);
    if (const std::shared_ptr<const TRoutine> system = SystemProcedure(name.Name))
        return RunProcedure(*system, arguments);
    errors::UnknownProcedure.Raise(name.Text());
}

std::optional<int> TInterpreter::ExecuteSql(std::span<TArgument> arguments)
{
    // The second argument declares the parameters and the first holds the statement. The parser
    // must know the parameters before it reads the statement that uses them.
    TParser declarations(TextArgument(arguments, 1));
    TRoutine batch;
    batch.Parameters = declarations.Parameters();
    declarations.ExpectEnd();
    TParser statement(TextArgument(arguments, 0));
    for (const TParameter& parameter : batch.Parameters)
        statement.DeclareVariable(parameter.Name, parameter.Type);
    batch.Body = statement.Batch();
    // The rest are the values: four arguments leave two. The minimum keeps subspan within range
    // when fewer than two are given.
    return RunProcedure(batch, arguments.subspan(std::min<std::size_t>(arguments.size(), 2)));
}

std::optional<int> TInterpreter::RunProcedure(const TRoutine& procedure, std::span<TArgument> arguments)
{
    const std::vector<TArgument*> matched = MatchArguments(procedure, arguments);
    // The frame isn't on the stack yet, so defaults are evaluated in the caller's frame.
    TFrame frame{procedure.Object.Name};
    for (std::size_t index = 0; const TParameter& parameter : procedure.Parameters) {
        const TArgument* argument = matched[index++];
        TValue& variable = frame.Variables[parameter.Name.toLower()];
        // Each parameter gets a value or raises an error. DEFAULT for a parameter without a
        // default counts as missing.
        if (argument && !argument->UseDefault)
            variable = ConvertImplicitly(argument->Value, argument->Type, parameter.Type);
        else if (parameter.Default)
            variable = Evaluate(*parameter.Default, parameter.Type);
        else
            errors::MissingArgument.Raise(procedure.Object.Name, parameter.Name);
    }
    if (RunInFrame(frame, procedure.Body) == TFlow::Abort)
        return std::nullopt;
    for (std::size_t index = 0; const TParameter& parameter : procedure.Parameters) {
        // matched points into the caller's span, so this write is what Run reads back.
        if (TArgument* argument = matched[index++]; argument && argument->Output)
            argument->Value =
                ConvertImplicitly(frame.Variables.value(parameter.Name.toLower()), parameter.Type, argument->Type);
    }
    // A procedure that returns no value has status 0.
    return IsNull(frame.Result) ? 0 : int(std::get<std::int64_t>(frame.Result));
}

TValue TInterpreter::CallFunction(const TRoutine& function, std::span<const TValue> arguments)
{
    TFrame frame{.Procedure = function.Object.Name, .ResultType = function.Returns};
    // The caller must not pass more arguments than the function has parameters, since the index
    // isn't checked.
    for (std::size_t index = 0; index < arguments.size(); ++index)
        frame.Variables.insert(function.Parameters[index].Name.toLower(), arguments[index]);
    // A function's error belongs to the statement that called it.
    const QScopedValueRollback trying(TryDepth, TryDepth + 1);
    const QScopedValueRollback inFunction(FunctionDepth, FunctionDepth + 1);
    // Statements in the body change the row count, which must not show in the calling statement.
    const QScopedValueRollback rowCount(Session.RowCount);
    RunInFrame(frame, function.Body);
    return frame.Result;
}

TInterpreter::TFlow TInterpreter::RunInFrame(TFrame& frame, const TStatements& body)
{
    // The base frame counts too, so 32 nested calls fit and the next one raises.
    if (Frames.size() > MaxNesting)
        errors::Nesting.Raise();
    // SET options changed in the body end with it. The scope identity starts as NULL and the
    // caller's returns afterwards.
    const QScopedValueRollback options(Options);
    const QScopedValueRollback identity(Session.ScopeIdentity, TValue());
    Frames.push_back(std::move(frame));
    // Runs on errors as well. The frame goes back to the caller before its tables are dropped, so
    // the caller can still read variables and the result.
    const QScopeGuard leave([&] {
        frame = std::move(Frames.back());
        Frames.pop_back();
        DropLocalTables(*this, frame, false);
    });
    return Run(body);
}

} // namespace korvale::testdb
