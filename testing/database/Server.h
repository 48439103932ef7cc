#pragma once

// A stand-in for SQL Server that speaks TDS 7.4 on loopback, with the controls that tests need:
// it shows the requests it got, holds or fails an answer, drops connections, and goes away.
// Every operation may be called from any thread.

#include "database/Engine.h"
#include "platform/Literals.h"

#include <QStringList>

#include <chrono>
#include <functional>

namespace korvale::testdb {

enum class TRequestKind { Batch, Procedure, Transaction, Attention };

// A request as it arrived. The ODBC driver's own statements at connect are among them.
struct TRequest {
    int Connection = 0; // TLoginRecord::Connection
    TRequestKind Kind = TRequestKind::Batch;
    // The statement, also that of sp_executesql and of a prepared handle; else the procedure's name.
    // For a transaction request, the T-SQL that means the same.
    QString Sql;
    QString Procedure = {}; // what a remote call named: "sp_executesql", "sp_prepexec", "pSV_Something"
    std::vector<TArgument> Arguments = {}; // the values only: no statement, declarations or handle
};

// An attempt to log in.
struct TLoginRecord {
    int Connection = 0; // counts from 1
    QString User;
    QString Database;
    QString Application;
    QString Host;
    bool WindowsLogin = false; // always refused
    bool Mars = false;
    bool Accepted = false;
};

struct TServerOptions {
    int Port = 0; // 0 picks a free one
    QString User = u"korvale"_s;
    QString Password = u"Test-pass1"_s;
    QString Database = u"business"_s;
    bool LoadSchema = true; // schema.sql, which is compiled in
    std::function<void(const TRequest&)> OnRequest = {}; // called before the answer, one call at a time
    bool KeepRequests = true; // for Requests()
};

// Picks the requests that a fault strikes: of those that arrive from now on and whose Sql contains
// Text (in any case; empty matches all), it lets Skip pass and strikes the next Times.
// Attentions and sp_unprepare are never struck.
struct TMatch {
    static constexpr int Always = -1;

    QString Text = {};
    int Skip = 0;
    int Times = 1;
};

class TGate;

// Keeps answers back until it is released or destroyed. A client's cancel also ends its wait.
class THold {
public:
    explicit THold(std::shared_ptr<TGate> gate);
    THold(THold&&) noexcept = default;
    ~THold();

    // Waits until that many requests have been held; false if they never come.
    [[nodiscard]] bool WaitUntilReached(int count = 1) const;
    void Release();

private:
    std::shared_ptr<TGate> FGate;
};

class TServer {
public:
    // Listens when it returns. Throws std::runtime_error if it cannot.
    explicit TServer(TServerOptions options = {});
    ~TServer();

    const TServerOptions& Options() const;
    int Port() const;
    QString Address() const; // "127.0.0.1,PORT"

    // These two run in a session of their own, past the wire, the faults and the request list.
    // They throw std::runtime_error with the first error. A script's batches are split at GO.
    void RunScript(const QString& script);
    // The rows of every result as text: NULL is "NULL", a date "2024-01-31 08:07:06.000", bytes "0x0A".
    QList<QStringList> Query(const QString& sql);

    std::vector<TRequest> Requests() const;
    // Those whose Sql contains the text, in any case.
    std::vector<TRequest> Requests(const QString& text) const;
    void ClearRequests();
    std::vector<TLoginRecord> Logins() const;

    // Connections that are logged in. The server notices a client's close a moment after it.
    int OpenConnections() const;
    int PeakConnections() const;

    // Waits, with a generous limit, until the condition holds; false if it never does.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition);

    // Faults. Unless it speaks of rows, each strikes before the request runs.
    void Delay(const TMatch& match, std::chrono::milliseconds delay);
    [[nodiscard]] THold Hold(const TMatch& match);
    [[nodiscard]] THold HoldAfterRows(const TMatch& match, int rows);
    void Fail(const TMatch& match, int number, const QString& text);
    void Drop(const TMatch& match);
    void DropAfterRows(const TMatch& match, int rows);
    void ClearFaults();

    // Closes every connection, and returns when their transactions are rolled back.
    void DropConnections();
    // Drops the connections and refuses new ones. The data stays, and so does the port.
    void Stop();
    void Start();

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// A value as Query and the trace show it.
QString ValueText(const TValue& value);

} // namespace korvale::testdb
