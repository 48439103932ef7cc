#pragma once

// What the wire asks of the T-SQL engine: a database, sessions on it, and answers written to a sink.

#include "database/Value.h"

#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace korvale::testdb {

// An error if Severity is above 10, else information such as PRINT's.
struct TMessage {
    int Number = 0;
    int Severity = 0;
    int State = 1;
    QString Text;
    QString Procedure = {};
    int Line = 1;
};

enum class TStatementKind { Other, Select, Insert, Update, Delete };

enum class TTransactionChange { Begun, Committed, RolledBack };

// Takes the answer to one request. A statement is [Columns, Row...] and then Done, or an error
// Message and then Done; a statement with neither rows nor a count to report needs no Done.
// The calls never throw, and they block while the client does not read, so the engine holds no
// lock across them that another session's read would wait for.
class IResultSink {
public:
    virtual ~IResultSink() = default;

    virtual void Columns(std::span<const TColumn> columns) = 0;
    virtual void Row(std::span<const TValue> values) = 0;
    // No count under SET NOCOUNT ON, or after an error.
    virtual void Done(TStatementKind kind, std::optional<std::int64_t> rowCount) = 0;
    virtual void Message(const TMessage& message) = 0;
    // Only for the outermost transaction, whatever began or ended it.
    virtual void TransactionChanged(TTransactionChange change) = 0;

    // Stopped when the client cancels or goes away. The engine then returns soon and says nothing,
    // also from WAITFOR and from a wait for a lock.
    virtual std::stop_token Cancellation() const = 0;
};

struct TLogin {
    QString User;
    QString Database;
    QString Application = {};
    QString Host = {};
    int SessionId = 0; // @@SPID
};

// One connection's state. It gets one call at a time, though not always from the same thread.
// Errors in the SQL go to the sink. Destroying a session rolls back its transaction.
//
// Transaction manager requests arrive as batches: SET TRANSACTION ISOLATION LEVEL ...,
// BEGIN TRANSACTION, COMMIT TRANSACTION, ROLLBACK TRANSACTION [name], SAVE TRANSACTION name.
class ISession {
public:
    virtual ~ISession() = default;

    virtual void RunBatch(const QString& sql, IResultSink& sink) = 0;

    // Returns the procedure's status, or nothing if it did not run to its end. Each Output argument
    // gets its new value, converted to the argument's Type. The name is as the client wrote it:
    // "p", "[dbo].[p]", "db..p;1". Every parameterised statement, prepared or not, arrives as
    // sp_executesql: the statement, the declarations if any, then the values by name or position.
    virtual std::optional<int> CallProcedure(
        const QString& name, std::span<TArgument> arguments, IResultSink& sink) = 0;
};

// The data that all sessions share. Thread-safe; it outlives its sessions.
class IDatabase {
public:
    virtual ~IDatabase() = default;

    virtual std::unique_ptr<ISession> OpenSession(const TLogin& login) = 0;
};

// The version that the login reports; @@VERSION and SERVERPROPERTY agree with it.
constexpr int VersionMajor = 15;
constexpr int VersionMinor = 0;
constexpr int VersionBuild = 2000;

// An empty database.
std::unique_ptr<IDatabase> CreateDatabase(const QString& name);

} // namespace korvale::testdb
