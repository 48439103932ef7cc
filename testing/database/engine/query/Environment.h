#pragma once

// What an expression can ask of the session that evaluates it.

#include "database/Engine.h"
#include "database/engine/storage/Catalog.h"
#include "database/engine/values/Types.h"

namespace korvale::testdb {

// What the @@ values and their kin report.
struct TSessionFacts {
    TLogin Login = {};
    QString Database = {};
    std::int64_t RowCount = 0;
    int Error = 0;
    TValue Identity = {};
    TValue ScopeIdentity = {};
    std::optional<TMessage> CaughtError = {};
};

class IEnvironment {
public:
    virtual ~IEnvironment() = default;

    virtual const TSessionFacts& Facts() const = 0;
    virtual int TransactionCount() const = 0;
    virtual TValue Variable(const QString& name) const = 0;

    // Also temporary tables and table variables. An empty object if there is none.
    virtual TObject FindObject(const TObjectName& name) const = 0;
    virtual TCatalog::TObjects Objects() const = 0;

    // The arguments have the types of the parameters.
    virtual TValue CallFunction(const TRoutine& function, std::span<const TValue> arguments) = 0;
};

} // namespace korvale::testdb
