#include "database/wire/RemoteCalls.h"

#include "database/wire/Bytes.h"

namespace korvale::testdb {

namespace {

enum class TCallKind { Procedure, ExecuteSql, Prepare, PrepareAndExecute, Execute, Unprepare };

struct TSignature {
    QStringView Name;
    TCallKind Kind;
    std::size_t Required; // arguments
    std::size_t FirstValue;
};

constexpr TSignature Signatures[] = {
    {u"sp_executesql", TCallKind::ExecuteSql, 1, 2}, // statement, declarations
    {u"sp_prepare", TCallKind::Prepare, 3, 4}, // handle, declarations, statement, options
    {u"sp_prepexec", TCallKind::PrepareAndExecute, 3, 3}, // handle, declarations, statement
    {u"sp_execute", TCallKind::Execute, 1, 1}, // handle
    {u"sp_unprepare", TCallKind::Unprepare, 1, 1}, // handle
};

TSignature SignatureOf(const TRemoteCall& call)
{
    for (TSignature signature : Signatures) {
        if (signature.Name.compare(call.Name, Qt::CaseInsensitive) != 0)
            continue;
        if (call.Arguments.size() < signature.Required)
            throw EProtocolError(call.Name.toStdString() + " has too few arguments");
        signature.FirstValue = std::min(signature.FirstValue, call.Arguments.size());
        return signature;
    }
    return {{}, TCallKind::Procedure, 0, 0};
}

std::int64_t HandleOf(const TRemoteCall& call)
{
    const auto* handle = std::get_if<std::int64_t>(&call.Arguments[0].Value);
    return handle ? *handle : 0;
}

} // namespace

TRequest TRemoteCalls::Describe(const TRemoteCall& call) const
{
    const TSignature signature = SignatureOf(call);
    TRequest request{.Kind = TRequestKind::Procedure, .Sql = call.Name, .Procedure = call.Name};
    request.Arguments.assign(call.Arguments.begin() + std::ptrdiff_t(signature.FirstValue), call.Arguments.end());
    if (signature.Kind == TCallKind::ExecuteSql)
        request.Sql = ValueText(call.Arguments[0].Value);
    else if (signature.Kind == TCallKind::Prepare || signature.Kind == TCallKind::PrepareAndExecute)
        request.Sql = ValueText(call.Arguments[2].Value);
    else if (signature.Kind == TCallKind::Execute && FPrepared.contains(HandleOf(call)))
        request.Sql = ValueText(FPrepared.at(HandleOf(call)).Statement.Value);
    return request;
}

std::optional<int> TRemoteCalls::Run(TRemoteCall& call, ISession& session, IResultSink& sink)
{
    const TSignature signature = SignatureOf(call);
    if (signature.Kind == TCallKind::Procedure || signature.Kind == TCallKind::ExecuteSql)
        return session.CallProcedure(call.Name, call.Arguments, sink);

    if (signature.Kind == TCallKind::Prepare || signature.Kind == TCallKind::PrepareAndExecute) {
        FPrepared[++FLastHandle] = {call.Arguments[2], call.Arguments[1]};
        call.Arguments[0].Value = FLastHandle;
    }
    const auto prepared = FPrepared.find(HandleOf(call));
    if (prepared == FPrepared.end()) {
        sink.Message({8179, 16, 1, u"Could not find prepared statement with handle %1."_s.arg(HandleOf(call))});
        return std::nullopt;
    }

    if (signature.Kind == TCallKind::Unprepare)
        FPrepared.erase(prepared);
    else if (signature.Kind != TCallKind::Prepare)
        return Execute(prepared->second, std::span(call.Arguments).subspan(signature.FirstValue), session, sink);
    return 0;
}

std::optional<int> TRemoteCalls::Execute(
    const TPrepared& prepared, std::span<TArgument> values, ISession& session, IResultSink& sink)
{
    std::vector<TArgument> arguments{prepared.Statement, prepared.Declarations};
    arguments.insert(arguments.end(), values.begin(), values.end());
    const std::optional<int> status = session.CallProcedure(u"sp_executesql"_s, arguments, sink);
    std::ranges::move(std::span(arguments).last(values.size()), values.begin());
    return status;
}

} // namespace korvale::testdb
