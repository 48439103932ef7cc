/*
 * Holds one driver session and lists the datasets and the unfinished executions that use it.
 * Execute frees the wire if it must, settles the state of the transaction, obtains a session and
 * starts the command. Driver errors go to NoteFailure, which drops a dead session and updates the
 * transaction state, and mostly on to Raise, which traces them, asks OnError and throws. A
 * transaction in doubt is checked before the next command or a commit; a lost one blocks
 * everything until it is ended.
 */
#include "sqlserver/MSConnection.h"

#include "common/DeploymentSettings.h"
#include "common/log/Log.h"
#include "platform/Literals.h"
#include "platform/Variant.h"
#include "sqlserver/CustomMSDataSet.h"
#include "sqlserver/Execution.h"
#include "sqlserver/LogSqlMonitor.h"
#include "sqlserver/MSSQLMonitor.h"
#include "sqlserver/odbc/Session.h"

#include <atomic>

namespace korvale {

namespace {

constexpr int DeadlockVictim = 1205;

odbc::TDriver ChooseDriver(QString name)
{
    // The connection's own setting comes first, then the deployment setting, then the best of the
    // installed drivers.
    if (name.isEmpty())
        name = DeploymentSetting(TDeploymentSetting::dsOdbcDriver);
    return odbc::TDriver(name.isEmpty() ? odbc::BestDriver(odbc::InstalledDrivers()) : name);
}

EDAError TransactionLost()
{
    return {0, u"The transaction has been rolled back by the server or lost with the connection"_s};
}

std::atomic<TMSConnection::TTurnGate> TurnGate = nullptr;

} // namespace

TMSConnection::TMSConnection(QObject* owner)
    : QObject(owner)
{
    // So that the diagnostic log can follow what connections do, whichever program links the client.
    OfferLogSqlMonitorFactory(NewLogSqlMonitor);
}

TMSConnection::~TMSConnection()
{
    CloseSession();
}

template <typename T>
void TMSConnection::ChangeLogin(T& setting, const T& value)
{
    if (setting == value)
        return;
    // Disconnects before the assignment, so that the events and the trace still show the old
    // login.
    Disconnect();
    setting = value;
}

void TMSConnection::SetServer(const QString& server)
{
    ChangeLogin(FSettings.Server, server);
}

void TMSConnection::SetDatabase(const QString& database)
{
    ChangeLogin(FSettings.Database, database);
}

void TMSConnection::SetUsername(const QString& username)
{
    ChangeLogin(FSettings.Username, username);
}

void TMSConnection::SetPassword(const QString& password)
{
    ChangeLogin(FSettings.Password, password);
}

void TMSConnection::SetAuthentication(TMSAuthentication authentication)
{
    ChangeLogin(FSettings.Authentication, authentication);
}

void TMSConnection::SetConnected(bool connected)
{
    connected ? Connect() : Disconnect();
}

void TMSConnection::Connect()
{
    // Inside a transaction a missing session means that the link broke. A new session would not
    // have that transaction, so none is opened.
    if (FSession || InTransaction())
        return;
    // Stays false if the login fails. It also lets an OnLogin handler change the login, since
    // Disconnect then returns at once.
    FConnected = false;
    Fire(BeforeConnect);
    if (FLoginPrompt)
        Fire(OnLogin);
    DoConnect();
    Fire(AfterConnect);
}

void TMSConnection::Disconnect()
{
    // Tests the flag and not the session, so the datasets are also closed after a broken link.
    if (!FConnected)
        return;
    Fire(BeforeDisconnect);
    CloseDataSets();
    DoDisconnect();
    Fire(AfterDisconnect);
}

void TMSConnection::DoConnect()
{
    TMSSQLMonitor::Trace(*this, u"Connect: %1@%2"_s.arg(Username(), Server()), TDATraceFlag::tfConnect);
    try {
        FSession = std::make_unique<odbc::TSession>(FSettings, ChooseDriver(Driver()));
        FSession->SetIsolationLevel(FIsolationLevel);
    } catch (const EMSError& error) {
        // If the session could not be created, there is none to inspect and the diagnostics stay
        // as they are. If only the isolation level failed, the session exists and has to be
        // closed.
        const EMSError reported = NoteFailure(error);
        CloseSession();
        Raise(reported, this);
    } catch (...) {
        CloseSession();
        throw;
    }
    FConnected = true;
}

void TMSConnection::DoDisconnect()
{
    CloseSession();
    FConnected = false;
    FTransaction = TTransactionState::None;
    TMSSQLMonitor::Trace(*this, u"Disconnect: %1@%2"_s.arg(Username(), Server()), TDATraceFlag::tfConnect);
}

/// For calls to the driver outside an execution.
template <typename Operation>
auto TMSConnection::Guard(Operation operation)
{
    try {
        return operation();
    } catch (const EMSError& error) {
        Raise(NoteFailure(error), this);
    }
}

void TMSConnection::StartTransaction()
{
    if (InTransaction())
        throw EDAError(0, u"A transaction is already active"_s);
    ReadAheadOfAll();
    odbc::TSession& session = Session();
    TMSSQLMonitor::Trace(*this, u"Start transaction"_s, TDATraceFlag::tfTransact);
    Guard([&] {
        session.SetIsolationLevel(FIsolationLevel);
        session.BeginTransaction();
    });
    // Reached only when the driver has begun the transaction; a failure leaves the state at None.
    FTransaction = TTransactionState::Open;
}

void TMSConnection::Commit()
{
    EndTransaction(true);
}

void TMSConnection::Rollback()
{
    EndTransaction(false);
}

void TMSConnection::EndTransaction(bool commit)
{
    if (!InTransaction())
        throw EDAError(0, u"No transaction is active"_s);
    TMSSQLMonitor::Trace(*this, commit ? u"Commit"_s : u"Rollback"_s, TDATraceFlag::tfTransact);
    ReadAheadOfAll();
    // Only a commit has to know whether the transaction survived; a rollback is right in either
    // case.
    if (commit)
        VerifyTransaction();

    // The state is cleared before the driver is called, so the transaction is over here whatever
    // follows. Committing a lost one asks the driver for a rollback and then throws.
    const bool lost = std::exchange(FTransaction, TTransactionState::None) == TTransactionState::Lost;
    try {
        if (FSession)
            FSession->EndTransaction(commit && !lost);
    } catch (const EMSError& error) {
        // Ending the session is the one sure way to end its transaction, and is all that a rollback asks for.
        CloseSession();
        if (commit && !lost)
            Raise(error, this);
    }
    if (commit && lost)
        throw TransactionLost();
}

/// Some errors make the server roll back by itself. What followed would be committed on its own, so it must not run.
void TMSConnection::VerifyTransaction()
{
    if (FTransaction != TTransactionState::InDoubt)
        return;
    // Assumed lost until the server says otherwise; NoteFailure leaves this state alone if the
    // check itself fails. A count of 1 sets it back to Open, a count of 0 leaves it Lost.
    FTransaction = TTransactionState::Lost;
    // The execution is made directly, because Execute would ask for the session through Session,
    // which throws in this state.
    try {
        // The statement that failed may have been one that was only being described.
        TExecution execution(*this, *FSession, TCommand::Bind(u"SET FMTONLY OFF; select @@TRANCOUNT"_s, {}));
        execution.Start();
        if (VarToInt(execution.FetchValues().value(0).value(0)) > 0)
            FTransaction = TTransactionState::Open;
    } catch (const Exception&) {
        // Unconfirmed is as good as lost; the caller reports that.
    }
}

int TMSConnection::ExecSQL(const QString& sql, const QVariantList& params)
{
    const auto execution = Execute(TCommand::Bind(sql, ParamsInOrder(sql, params)));
    // An error late in a batch shows only when the reading gets there, so all results are passed
    // before the count is taken.
    execution->Finish();
    return execution->RowsAffected();
}

void TMSConnection::ExecCleanUp(const QString& sql)
{
    try {
        // What a closed session had set has gone with it.
        if (FSession)
            ExecSQL(sql);
    } catch (const Exception& error) {
        // The failed attempt may itself be what revealed the loss, so the state is looked at
        // afterwards.
        if (FTransaction == TTransactionState::Lost)
            CloseSession();
        else
            AddToLogError(error, this, sql);
    }
}

QList<QVariantList> TMSConnection::QueryRows(const QString& sql, const QVariantList& params)
{
    return Execute(TCommand::Bind(sql, ParamsInOrder(sql, params)))->FetchValues();
}

std::unique_ptr<TExecution> TMSConnection::Execute(TCommand command)
{
    if (command.Text.trimmed().isEmpty())
        throw EDAError(0, u"The SQL statement is empty"_s);
    // Reading ahead comes before the check of the transaction: it can fail and put the transaction
    // in doubt, and the check needs the wire for its own statement.
    if (FSession && AnyExecution() && !Guard([&] { return FSession->AllowsConcurrentStatements(); }))
        ReadAheadOfAll();
    VerifyTransaction();
    odbc::TSession& session = Session();

    // Sender, text and parameters are used before the command is moved into the execution.
    QObject& sender = command.Sender ? *command.Sender : *this;
    TMSSQLMonitor::Trace(sender, command.Sql, TDATraceFlag::tfQExecute);
    TMSSQLMonitor::TraceParams(sender, command.Params);
    auto execution = Guard([&] { return std::make_unique<TExecution>(*this, session, std::move(command)); });
    execution->Start();
    return execution;
}

void TMSConnection::Cancel(const QObject* sender)
{
    // Held for the whole loop: an execution has to take this lock to leave the list before it
    // frees its statement.
    const std::lock_guard lock(FListsLock);
    for (TExecution* execution : FExecutions) {
        if (!sender || execution->FCommand.Sender == sender)
            execution->Cancel();
    }
}

QString TMSConnection::ServerVersion()
{
    odbc::TSession& session = Session();
    return Guard([&] { return session.ServerVersion(); });
}

QStringList TMSConnection::GetDatabaseNames()
{
    QStringList names;
    for (const QVariantList& row : QueryRows(u"select name from sys.databases order by name"_s))
        names << VarToStr(row.first());
    return names;
}

void TMSConnection::Fire(const TConnectionNotifyEvent& event)
{
    if (event)
        event(*this);
}

odbc::TSession& TMSConnection::Session()
{
    if (FTransaction == TTransactionState::Lost)
        throw TransactionLost();
    Connect();
    // An AfterConnect handler, for one, may have disconnected again.
    if (!FSession)
        throw EDAError(0, u"The connection was closed while it was being opened"_s);
    return *FSession;
}

void TMSConnection::CloseSession()
{
    // Abandon takes the execution off the list, which ends the loop. The statements must go before
    // the session that they were made on.
    while (TExecution* execution = AnyExecution())
        execution->Abandon();
    FSession.reset();
}

void TMSConnection::ReadAheadOfAll()
{
    while (TExecution* execution = AnyExecution())
        execution->ReadAhead();
}

/// Returns the error to report: drivers tell of a broken link in many ways, few of them clear.
EMSError TMSConnection::NoteFailure(const EMSError& error)
{
    QList<TMSDiagnostic> diagnostics = error.Diagnostics();
    if (FSession && (error.IsConnectionFailure() || FSession->IsDead())) {
        CloseSession();
        // Put in front, so that the exception shows this state and code 0. The driver's own
        // diagnostics follow.
        diagnostics.prepend({u"08S01"_s, 0, u"The connection to the server %1 was lost"_s.arg(Server())});
    }
    if (FTransaction == TTransactionState::Open || FTransaction == TTransactionState::InDoubt) {
        // Uses the original error, whose code is still the server's. In an open transaction 1205
        // gives Lost; another error with the session alive gives InDoubt.
        const bool lost = !FSession || error.ErrorCode() == DeadlockVictim;
        FTransaction = lost ? TTransactionState::Lost : TTransactionState::InDoubt;
    }
    return EMSError(diagnostics);
}

void TMSConnection::Raise(const EMSError& error, QObject* sender)
{
    TMSSQLMonitor::Trace(sender ? *sender : *this, error.Message(), TDATraceFlag::tfError);
    bool fail = true;
    // Without a handler the error is thrown as it is.
    if (OnError)
        OnError(*this, error, fail);
    if (!fail)
        Abort();
    throw error;
}

void TMSConnection::SetTurnGate(TTurnGate gate)
{
    TurnGate = gate;
}

void TMSConnection::WaitForTurn(std::initializer_list<const QObject*> connections)
{
    // Read once, so that a gate replaced in between cannot be tested as one value and called as
    // another.
    if (const TTurnGate gate = TurnGate)
        gate(connections);
}

void TMSConnection::Attach(TCustomMSDataSet& dataSet)
{
    const std::lock_guard lock(FListsLock);
    FDataSets.push_back(&dataSet);
}

void TMSConnection::Detach(TCustomMSDataSet& dataSet)
{
    const std::lock_guard lock(FListsLock);
    std::erase(FDataSets, &dataSet);
}

void TMSConnection::CloseDataSets()
{
    // Closing one may destroy another.
    std::vector<QPointer<TCustomMSDataSet>> dataSets;
    {
        // Only the copying is locked. Detach takes the same mutex, which one thread cannot lock
        // twice, so no dataset may be closed while it is held.
        const std::lock_guard lock(FListsLock);
        dataSets.assign(FDataSets.begin(), FDataSets.end());
    }
    for (const auto& dataSet : dataSets) {
        if (dataSet)
            dataSet->Close();
    }
}

void TMSConnection::Attach(TExecution& execution)
{
    const std::lock_guard lock(FListsLock);
    FExecutions.push_back(&execution);
}

void TMSConnection::Detach(TExecution& execution)
{
    const std::lock_guard lock(FListsLock);
    std::erase(FExecutions, &execution);
}

TExecution* TMSConnection::AnyExecution()
{
    const std::lock_guard lock(FListsLock);
    // The lock ends with the return, so the caller can go on to release the execution, which locks
    // again.
    return FExecutions.empty() ? nullptr : FExecutions.back();
}

} // namespace korvale
