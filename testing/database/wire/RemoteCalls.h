#pragma once

// Runs a connection's remote procedure calls. It keeps the prepared statements, and turns the
// prepare family into sp_executesql, so that the engine knows no handles.

#include "database/Server.h"
#include "database/wire/Messages.h"

#include <map>

namespace korvale::testdb {

class TRemoteCalls {
public:
    // The call as tests and the trace see it.
    TRequest Describe(const TRemoteCall& call) const;
    // Returns the status, and sets the call's outputs.
    std::optional<int> Run(TRemoteCall& call, ISession& session, IResultSink& sink);

private:
    struct TPrepared {
        TArgument Statement;
        TArgument Declarations;
    };

    static std::optional<int> Execute(
        const TPrepared& prepared, std::span<TArgument> values, ISession& session, IResultSink& sink);

    std::map<std::int64_t, TPrepared> FPrepared;
    std::int64_t FLastHandle = 0;
};

} // namespace korvale::testdb
