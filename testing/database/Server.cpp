/*
 * Runs the server's life cycle and gives tests their controls over it. An acceptor thread turns
 * each accepted socket into a TConnection, which gets the options, the database, the journal and
 * the faults that all connections share. Tests add faults and read the journal from their own
 * threads, while RunScript and Query open a session on the database directly. Stop ends the
 * acceptor and the connections but leaves the database and the port reservation in place, so Start
 * can resume with both.
 */
#include "database/Server.h"

#include "database/Script.h"
#include "database/wire/Connection.h"

#include <list>

namespace korvale::testdb {

using namespace std::chrono_literals;
using fixtures::TSocket;

struct TServer::TState {
    explicit TState(TServerOptions options)
        : Options(std::move(options))
    {
    }

    void AcceptConnections()
    {
        // Accept yields no socket once Stop has shut the listener down, which ends the loop and
        // lets Stop join the thread.
        while (std::optional<TSocket> socket = Listener->Accept()) {
            const std::lock_guard lock(ConnectionsMutex);
            // Ended connections are removed only when a new one arrives, so until then the list
            // may hold some that are over.
            Connections.remove_if([](const TConnection& connection) { return connection.HasEnded(); });
            Connections.emplace_back(
                std::move(*socket), ++LastConnection, TServerContext{Options, *Database, Journal, Faults});
        }
    }

    THold Hold(const TMatch& match, std::optional<int> afterRows)
    {
        // The fault and the returned THold share the gate. It has no delay, so a request waits
        // until the hold is released or the request is cancelled.
        const auto gate = std::make_shared<TGate>();
        Faults.Add({.Match = match, .AfterRows = afterRows, .Gate = gate});
        return THold(gate);
    }

    // The order of the members matters. The initialisers below read Options, and Connections,
    // declared later, is destroyed before the faults, journal and database that its elements work
    // with.
    const TServerOptions Options;
    // Held as long as the state lives, so the port number survives Stop. With Options.Port 0 this
    // is where the actual number comes from.
    const TSocket Reservation = TSocket::Bind(Options.Port);
    const std::unique_ptr<IDatabase> Database = CreateDatabase(Options.Database);
    TJournal Journal{Options};
    TFaults Faults;

    std::mutex ConnectionsMutex;
    std::list<TConnection> Connections;
    int LastConnection = 0;

    std::mutex ListenerMutex;
    std::optional<TSocket> Listener;
    std::thread Acceptor;
};

TServer::TServer(TServerOptions options)
    : FState(std::make_unique<TState>(std::move(options)))
{
    // The schema is loaded before the server listens, so no client can find it half built.
    if (Options().LoadSchema)
        RunScript(SchemaScript());
    Start();
}

TServer::~TServer()
{
    Stop();
}

const TServerOptions& TServer::Options() const
{
    return FState->Options;
}

int TServer::Port() const
{
    return FState->Reservation.Port();
}

QString TServer::Address() const
{
    return u"127.0.0.1,%1"_s.arg(Port());
}

void TServer::RunScript(const QString& script)
{
    Query(script);
}

QList<QStringList> TServer::Query(const QString& sql)
{
    // The qualifier is needed because RunScript alone would name the member here. The temporary
    // session lives until the call has returned its rows.
    return testdb::RunScript(*FState->Database->OpenSession({Options().User, Options().Database}), sql);
}

std::vector<TRequest> TServer::Requests() const
{
    return FState->Journal.Requests();
}

std::vector<TRequest> TServer::Requests(const QString& text) const
{
    std::vector<TRequest> requests = Requests();
    std::erase_if(requests, [&](const TRequest& request) { return !request.Sql.contains(text, Qt::CaseInsensitive); });
    return requests;
}

void TServer::ClearRequests()
{
    FState->Journal.ClearRequests();
}

std::vector<TLoginRecord> TServer::Logins() const
{
    return FState->Journal.Logins();
}

int TServer::OpenConnections() const
{
    return FState->Journal.OpenConnections();
}

int TServer::PeakConnections() const
{
    return FState->Journal.PeakConnections();
}

bool TServer::WaitUntil(const std::function<bool()>& condition)
{
    // The condition is checked before the deadline, so one that already holds succeeds without
    // sleeping.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void TServer::Delay(const TMatch& match, std::chrono::milliseconds delay)
{
    FState->Faults.Add({.Match = match, .Gate = std::make_shared<TGate>(delay)});
}

THold TServer::Hold(const TMatch& match)
{
    return FState->Hold(match, std::nullopt);
}

THold TServer::HoldAfterRows(const TMatch& match, int rows)
{
    return FState->Hold(match, rows);
}

void TServer::Fail(const TMatch& match, int number, const QString& text)
{
    FState->Faults.Add({.Match = match, .Error = TMessage{number, 16, 1, text}});
}

void TServer::Drop(const TMatch& match)
{
    FState->Faults.Add({.Match = match, .Drop = true});
}

void TServer::DropAfterRows(const TMatch& match, int rows)
{
    FState->Faults.Add({.Match = match, .AfterRows = rows, .Drop = true});
}

void TServer::ClearFaults()
{
    FState->Faults.Clear();
}

void TServer::DropConnections()
{
    const std::lock_guard lock(FState->ConnectionsMutex);
    // All are cancelled before any is waited for, or one could get the lock that another gives up and run on.
    for (TConnection& connection : FState->Connections)
        connection.Close();
    FState->Connections.clear();
}

void TServer::Stop()
{
    const std::lock_guard lock(FState->ListenerMutex);
    if (!FState->Listener)
        return;
    // The shutdown must come before the join, or the acceptor would stay in Accept. Connections
    // are dropped after the join, when no new one can be added behind them.
    FState->Listener->Shutdown();
    FState->Acceptor.join();
    FState->Listener.reset();
    DropConnections();
}

void TServer::Start()
{
    const std::lock_guard lock(FState->ListenerMutex);
    if (FState->Listener)
        return;
    // The listener must exist before the thread starts, since the thread uses it at once. The
    // thread gets a bare pointer to the state, which is why the destructor stops the server first.
    FState->Listener.emplace(TSocket::Listen(Port()));
    FState->Acceptor = std::thread(&TState::AcceptConnections, FState.get());
}

} // namespace korvale::testdb
