/*
 * Defines a session that serves a batch or a procedure call and sends its output to the request's
 * sink. The Run overloads handle control flow and hand a TFlow back up, while the template passes
 * the remaining statements to Execute with the session itself as the TContext.
 */
#pragma once

// Runs statements: the flow of control, the fate of errors (Interpreter.cpp) and calls (Procedures.cpp).

#include "database/engine/Errors.h"
#include "database/engine/run/Context.h"

namespace korvale::testdb {

class TInterpreter final : public ISession, private TContext {
public:
    TInterpreter(TSharedState& shared, const TLogin& login);

    void RunBatch(const QString& sql, IResultSink& sink) override;
    std::optional<int> CallProcedure(const QString& name, std::span<TArgument> arguments, IResultSink& sink) override;

private:
    // Break and Continue travel up to the nearest TWhile, Return and Abort to the end of the
    // frame's body. After Abort, RunProcedure yields no status and copies no output.
    enum class TFlow { Next, Break, Continue, Return, Abort };

    // An error that has been reported ends the request.
    class EBatchAborted : public std::exception { };

    TValue CallFunction(const TRoutine& function, std::span<const TValue> arguments) override;

    void Serve(IResultSink& sink, const std::function<void()>& request);
    TFlow Guarded(int line, const std::function<TFlow()>& action);
    TFlow Report(const ESqlError& error);

    TFlow Run(const TStatements& body);
    TFlow Run(const statements::TBlock& block);
    TFlow Run(const statements::TIf& choice);
    TFlow Run(const statements::TWhile& loop);
    TFlow Run(const statements::TTry& guarded);
    TFlow Run(const statements::TBreak&) { return TFlow::Break; }
    TFlow Run(const statements::TContinue&) { return TFlow::Continue; }
    TFlow Run(const statements::TReturn& exit);
    TFlow Run(const statements::TExecute& call);
    // Control statements match their own overloads exactly, and those win over a template.
    template <typename TSimple>
    TFlow Run(const TSimple& statement);

    std::optional<int> Call(const TObjectName& name, std::span<TArgument> arguments);
    std::optional<int> ExecuteSql(std::span<TArgument> arguments);
    std::optional<int> RunProcedure(const TRoutine& procedure, std::span<TArgument> arguments);
    TFlow RunInFrame(TFrame& frame, const TStatements& body);
};

} // namespace korvale::testdb
