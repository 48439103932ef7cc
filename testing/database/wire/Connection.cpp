/*
 * Serves one client on a thread of its own, from login to hang-up. Run logs the client in and then
 * handles its messages one after another, each with a TAnswer that Serve finishes whether or not
 * the work succeeded. Batches, transaction requests and remote calls pass through Admit, which
 * records them and applies the faults set for them, before they reach the session. The session
 * exists only after an accepted login.
 */
#include "database/wire/Connection.h"

namespace korvale::testdb {

namespace {

// The lowest version that Objections accepts; the next constant is the highest that LogIn
// announces.
constexpr std::uint32_t Tds72 = 0x7209'0002;
constexpr std::uint32_t Tds74 = 0x7400'0004;

// The numbers up to 50 are the system's own.
int SessionId(int connection)
{
    return 50 + connection;
}

std::size_t AgreedPacketSize(std::size_t asked)
{
    // Zero leaves the choice to the server. Otherwise 100 becomes 512, and 40000 becomes 32767.
    return asked == 0 ? 4096 : std::clamp<std::size_t>(asked, 512, 32767);
}

bool SameName(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

} // namespace

TConnection::TConnection(fixtures::TSocket socket, int number, const TServerContext& context)
    : FNumber(number)
    , FContext(context)
    , FTransport(std::move(socket), SessionId(number))
    , FThread([this] { Run(); })
{
}

TConnection::~TConnection()
{
    Close();
}

void TConnection::Run()
{
    try {
        if (LogIn()) {
            while (const std::optional<TClientMessage> message = FTransport.Receive())
                Serve(*message);
        }
    } catch (const EProtocolError&) {
        // A malformed login gets no answer.
    }
    if (FSession) {
        // The session goes before the journal hears of the logout, so whoever waits for that entry
        // finds it closed.
        FSession.reset();
        FContext.Journal.LoggedOut();
    }
    FTransport.HangUp();
    FEnded = true;
}

// Takes two exchanges, the pre-login and the login proper. False ends the connection: without an
// answer if the client left or sent another type of message, after an answer with the objections
// if the login was refused.
bool TConnection::LogIn()
{
    const std::optional<TClientMessage> preLogin = FTransport.Receive();
    if (!preLogin || preLogin->Type != TPacketType::PreLogin)
        return false;
    const bool mars = PreLoginAsksForMars(preLogin->Body);
    FTransport.Send(*preLogin, PreLoginAnswer(mars), true);

    const std::optional<TClientMessage> message = FTransport.Receive();
    if (!message || message->Type != TPacketType::Login)
        return false;
    const TLoginMessage login = ParseLogin(message->Body);
    const std::vector<TMessage> objections = Objections(login);
    const std::size_t packetSize = AgreedPacketSize(login.PacketSize);

    TAnswer answer(FTransport, *message);
    for (const TMessage& objection : objections)
        answer.Message(objection);
    if (objections.empty()) {
        const QString& database = FContext.Options.Database;
        FSession =
            FContext.Database.OpenSession({login.User, database, login.Application, login.Host, SessionId(FNumber)});
        // A newer client is brought down to 7.4, while an older one keeps the version it asked
        // for.
        answer.LoginAccepted(std::min(login.ProtocolVersion, Tds74), database, packetSize);
    }
    // Recorded before Finish sends the answer, so a client that knows the outcome can already find
    // it in the journal.
    FContext.Journal.Add(TLoginRecord{FNumber, login.User, login.Database, login.Application, login.Host,
        login.WindowsLogin, mars, objections.empty()});
    answer.Finish();
    // Takes effect after the login answer, which still goes out in the earlier size.
    FTransport.SetPacketSize(packetSize);
    return objections.empty();
}

// Returns the messages for the first check that fails, or none if the login is accepted. User and
// database names match in any case, the password only exactly. A login that names no database gets
// the configured one.
std::vector<TMessage> TConnection::Objections(const TLoginMessage& login) const
{
    const TServerOptions& options = FContext.Options;
    const TMessage failed{18456, 14, 1, u"Login failed for user '%1'."_s.arg(login.User)};
    if (login.ProtocolVersion < Tds72)
        return {{18456, 14, 1, u"Login failed. korvale-testdb needs TDS 7.2 or later."_s}};
    if (login.WindowsLogin)
        return {{18452, 14, 1, u"Login failed. korvale-testdb has no Windows authentication."_s}};
    if (!SameName(login.User, options.User) || login.Password != options.Password)
        return {failed};
    if (!login.Database.isEmpty() && !SameName(login.Database, options.Database)) {
        const QString text = u"Cannot open database \"%1\" requested by the login. The login failed."_s;
        return {{4060, 11, 1, text.arg(login.Database)}, failed};
    }
    return {};
}

// An error while the message is handled becomes part of the answer, and the connection goes on
// with the next message.
void TConnection::Serve(const TClientMessage& message)
{
    TAnswer answer(FTransport, message);
    try {
        Dispatch(message, answer);
    } catch (const EProtocolError& error) {
        answer.Message(
            {4002, 16, 1, u"The incoming TDS stream is incorrect: %1."_s.arg(QLatin1StringView(error.what()))});
    } catch (const std::exception& error) {
        answer.Message({50000, 16, 1, u"korvale-testdb failed: "_s + QString::fromUtf8(error.what())});
    }
    answer.Finish();
}

void TConnection::Dispatch(const TClientMessage& message, TAnswer& answer)
{
    switch (message.Type) {
    case TPacketType::Batch:
        return RunBatch(TRequestKind::Batch, ParseBatch(message.Body), answer);
    case TPacketType::Transaction:
        return RunBatch(TRequestKind::Transaction, ParseTransactionRequest(message.Body), answer);
    case TPacketType::Rpc:
        // The calls of one message share an answer, and each adds its own end to it. A call that
        // is refused does not keep the next from running.
        for (TRemoteCall& call : ParseRemoteCalls(message.Body))
            RunCall(call, answer);
        return;
    case TPacketType::Attention:
        // Goes straight to the journal and not through Admit, so no fault can strike it.
        FContext.Journal.Add(TRequest{FNumber, TRequestKind::Attention, {}});
        return answer.AttentionSeen();
    default:
        throw EProtocolError("messages of type " + std::to_string(int(message.Type)) + " are not supported");
    }
}

void TConnection::RunBatch(TRequestKind kind, const QString& sql, TAnswer& answer)
{
    if (Admit({.Kind = kind, .Sql = sql}, answer))
        FSession->RunBatch(sql, answer);
}

void TConnection::RunCall(TRemoteCall& call, TAnswer& answer)
{
    const bool admitted = Admit(FCalls.Describe(call), answer);
    // No status marks a call that was not admitted, and ProcedureEnded then reports it as failed.
    // The arguments are read after the run, when outputs have their values.
    const std::optional<int> status = admitted ? FCalls.Run(call, *FSession, answer) : std::nullopt;
    answer.ProcedureEnded(status, call.Arguments);
}

// Records the request and lets the faults strike it. False if it must not run.
bool TConnection::Admit(TRequest request, TAnswer& answer)
{
    request.Connection = FNumber;
    // Picked first, so that a test which sees the request can set a fault for the next one.
    const std::vector<TFault> faults = FContext.Faults.Strike(request);
    FContext.Journal.Add(std::move(request));
    for (const TFault& fault : faults) {
        if (fault.AfterRows)
            answer.AfterRows(*fault.AfterRows, [this, fault, &answer] { Suffer(fault, answer); });
        else if (!Suffer(fault, answer))
            return false;
    }
    // The client may have cancelled while a fault held the request at its gate.
    return !answer.Cancellation().stop_requested();
}

// Waits first, then reports the error, then hangs up. False means that the request must not run; a
// fault with just a gate only delays it.
bool TConnection::Suffer(const TFault& fault, TAnswer& answer)
{
    if (fault.Gate)
        fault.Gate->Pass(answer.Cancellation());
    if (fault.Error)
        answer.Message(*fault.Error);
    if (fault.Drop)
        FTransport.HangUp();
    return !fault.Error && !fault.Drop;
}

} // namespace korvale::testdb
