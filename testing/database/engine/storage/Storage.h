#pragma once

// A session's connection to the SQLite file, and the statements that run on it.
//
// SQLite only stores, joins, groups and sorts. Whatever computes a value is a callback of a TProgram,
// which the SQL reaches as tsql(number, arguments...). Dates are stored as ticks, and decimals as text
// under a collation that compares them as numbers.

#include "database/engine/values/Types.h"
#include "platform/Handle.h"

#include <chrono>
#include <exception>
#include <functional>
#include <stop_token>

struct sqlite3;
struct sqlite3_stmt;

namespace korvale::testdb {

// " COLLATE ..." for the types that need one to be compared, else nothing.
QString CollateClause(const TSqlType& type);

struct TCallback {
    std::vector<TSqlType> ArgumentTypes;
    std::function<TValue(std::span<const TValue>)> Compute;
};

// What a piece of SQL refers to: ?1, ?2 and so on, and the callbacks.
struct TProgram {
    TRow Constants;
    std::vector<TCallback> Callbacks;
};

// SQLite refused a row.
struct EConstraint : std::exception {
    explicit EConstraint(bool foreignKey)
        : IsForeignKey(foreignKey)
    {
    }

    bool IsForeignKey;
};

class TCursor;

class TStorage {
public:
    explicit TStorage(const QString& path);

    void Execute(const QString& sql);
    bool InTransaction() const;

    // Ends a query, or a wait for the write lock, with ECancelled.
    std::stop_token Cancellation;
    int LockTimeout = -1; // in milliseconds

private:
    friend class TCursor;
    struct THooks;

    static void Close(sqlite3* handle);
    [[noreturn]] void RaiseFailure();

    THandle<sqlite3, Close> FHandle;
    const TCursor* FRunning = nullptr;
    std::exception_ptr FCallbackFailure;
    std::chrono::steady_clock::time_point FWaitingSince;
};

class TCursor {
public:
    // The program outlives the cursor.
    TCursor(TStorage& storage, const QString& sql, const TProgram* program = nullptr);

    // Starts again with these values for ?1, ?2 and so on.
    void Restart(std::span<const TValue> parameters);
    bool Step();
    TValue Value(int column, const TSqlType& type) const;

private:
    friend struct TStorage::THooks;

    static void Finalize(sqlite3_stmt* handle);

    TStorage& FStorage;
    const TProgram* FProgram;
    THandle<sqlite3_stmt, Finalize> FHandle;
};

} // namespace korvale::testdb
