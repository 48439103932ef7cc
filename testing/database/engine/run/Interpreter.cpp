/*
 * Runs requests statement by statement and decides what an error ends. Serve prepares the sink,
 * the cancellation and the base frame, then runs the request under Guarded. Run on a list puts
 * each statement under its own Guarded, which reports an error or, inside TRY or a function,
 * throws it on. A TFlow other than Next stops the list and travels up until a loop or a call takes
 * it.
 */
#include "database/engine/run/Interpreter.h"

#include "database/engine/run/DataStatements.h"
#include "database/engine/run/Definitions.h"
#include "database/engine/run/SessionStatements.h"
#include "database/engine/syntax/Parser.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvale::testdb {

using namespace statements;

TInterpreter::TInterpreter(TSharedState& shared, const TLogin& login)
    : TContext(shared, login)
{
}

void TInterpreter::RunBatch(const QString& sql, IResultSink& sink)
{
    // Parsing happens inside Serve, so a syntax error reaches the sink like any other.
    Serve(sink, [&] { Run(TParser(sql).Batch()); });
}

std::optional<int> TInterpreter::CallProcedure(const QString& name, std::span<TArgument> arguments, IResultSink& sink)
{
    // Stays empty if an error ends the call.
    std::optional<int> status;
    Serve(sink, [&] { status = Call(ParseObjectName(name), arguments); });
    return status;
}

void TInterpreter::Serve(IResultSink& sink, const std::function<void()>& request)
{
    Sink = &sink;
    Storage.Cancellation = sink.Cancellation();
    Frames.emplace_back();
    // Cancellation is cleared first, or a cancelled request could not run the SQL that drops its
    // tables. The frame must still be on the stack for that.
    const QScopeGuard finish([&] {
        Storage.Cancellation = {};
        DropLocalTables(*this, Frames.back(), true);
        Frames.pop_back();
        Sink = nullptr;
    });
    try {
        Guarded(0, [&] {
            request();
            return TFlow::Next;
        });
    } catch (const EBatchAborted&) {
        return;
    } catch (const ECancelled&) {
        // A cancelled request leaves its transaction open unless xact_abort is on.
        if (Options.AbortOnError && Transaction.Count() > 0)
            Transaction.Rollback();
    }
}

TInterpreter::TFlow TInterpreter::Guarded(int line, const std::function<TFlow()>& action)
{
    try {
        // The inner try turns a storage error into an ESqlError, which the outer one then handles
        // like the rest.
        try {
            return action();
        } catch (const EConstraint&) {
            errors::Referenced.Raise();
        }
    } catch (ESqlError& error) {
        if (!std::exchange(error.Located, true) && line > 0) {
            error.Message.Line = line;
            error.Message.Procedure = Frames.back().Procedure;
        }
        // Set before the throw, so that a handler can read the number.
        Session.Error = error.Message.Number;
        Session.RowCount = 0;
        if (TryDepth > 0)
            throw;
        return Report(error);
    }
}

TInterpreter::TFlow TInterpreter::Report(const ESqlError& error)
{
    // With xact_abort on, an error ends the transaction too, except one with reach Nothing, as
    // RAISERROR throws.
    const TReach reach = Options.AbortOnError && error.Reach != TReach::Nothing ? TReach::Transaction : error.Reach;
    Sink->Message(error.Message);
    if (reach == TReach::Transaction && Transaction.Count() > 0)
        Transaction.Rollback();
    Sink->Done(TStatementKind::Other, std::nullopt);
    // Relies on the order of TReach. A lesser error ends the scope or lets the next statement run.
    if (reach >= TReach::Batch)
        throw EBatchAborted();
    return reach == TReach::Scope ? TFlow::Abort : TFlow::Next;
}

template <typename TSimple>
TInterpreter::TFlow TInterpreter::Run(const TSimple& statement)
{
    constexpr bool isChange = std::is_base_of_v<TChange, TSimple>;
    // Under fmtonly a change is skipped but still counts as a success.
    if (!isChange || !Options.FormatOnly)
        Execute(*this, statement);
    Session.Error = 0;
    return TFlow::Next;
}

TInterpreter::TFlow TInterpreter::Run(const TStatements& body)
{
    for (const TStatement& statement : body) {
        RequireNotCancelled();
        const TFlow flow = Guarded(statement.Line,
            [&] { return std::visit([&](const auto& action) { return Run(action); }, statement.Action); });
        if (flow != TFlow::Next)
            return flow;
    }
    return TFlow::Next;
}

TInterpreter::TFlow TInterpreter::Run(const TBlock& block)
{
    return Run(block.Body);
}

TInterpreter::TFlow TInterpreter::Run(const TIf& choice)
{
    // The condition is evaluated before the resets, so IF @@ERROR <> 0 sees the previous
    // statement's error, while the branch starts from 0.
    const bool holds = Holds(*choice.Condition);
    Session.Error = 0;
    Session.RowCount = 0;
    return Run(holds ? choice.Then : choice.Else);
}

TInterpreter::TFlow TInterpreter::Run(const TWhile& loop)
{
    while (Holds(*loop.Condition)) {
        const TFlow flow = Run(loop.Body);
        if (flow == TFlow::Break)
            break;
        // Continue needs no case: it has already cut the body short, and the condition is tested
        // again.
        if (flow == TFlow::Return || flow == TFlow::Abort)
            return flow;
    }
    return TFlow::Next;
}

TInterpreter::TFlow TInterpreter::Run(const TTry& guarded)
{
    try {
        // The depth falls back before the handler runs, so an error in the handler goes to the
        // next outer TRY or is reported.
        const QScopedValueRollback trying(TryDepth, TryDepth + 1);
        return Run(guarded.Body);
    } catch (const ESqlError& error) {
        // Restored afterwards, so an outer handler finds its own error again after a nested one.
        const QScopedValueRollback caught(Session.CaughtError, std::optional(error.Message));
        return Run(guarded.Handler);
    }
}

TInterpreter::TFlow TInterpreter::Run(const TReturn& exit)
{
    if (exit.Value)
        Frames.back().Result = Evaluate(*exit.Value, Frames.back().ResultType);
    return TFlow::Return;
}

} // namespace korvale::testdb
