#pragma once

// A connection to SQL Server. It connects on demand, and after a broken link, which fails the operation that met it,
// again at the next use; but never inside a transaction, which must be rolled back first.
// It belongs to one thread at a time and may pass from one to another. Only Cancel may be called from outside.

#include "sqlserver/Command.h"
#include "sqlserver/ConnectionSettings.h"
#include "sqlserver/Errors.h"

#include <QObject>

#include <functional>
#include <initializer_list>
#include <mutex>

namespace korvale {

namespace odbc {
class TSession;
}

class TCustomMSDataSet;
class TExecution;

using TConnectionNotifyEvent = std::function<void(QObject& sender)>;
/// Setting `fail` to false turns the error into a silent abort.
using TConnectionErrorEvent = std::function<void(QObject& sender, const EDAError& error, bool& fail)>;

class TMSConnection : public QObject {
    Q_OBJECT

public:
    explicit TMSConnection(QObject* owner = nullptr);
    /// Rolls an open transaction back. Fires no event, and leaves the datasets the rows that they have.
    ~TMSConnection() override;

    // The login. Changing any of it disconnects.

    const QString& Server() const { return FSettings.Server; }
    void SetServer(const QString& server);
    const QString& Database() const { return FSettings.Database; }
    void SetDatabase(const QString& database);
    const QString& Username() const { return FSettings.Username; }
    void SetUsername(const QString& username);
    const QString& Password() const { return FSettings.Password; }
    void SetPassword(const QString& password);
    TMSAuthentication Authentication() const { return FSettings.Authentication; }
    void SetAuthentication(TMSAuthentication authentication);

    // Options, which hold from the next connect.

    const QString& ApplicationName() const { return FSettings.ApplicationName; }
    void SetApplicationName(const QString& name) { FSettings.ApplicationName = name; }
    const QString& Driver() const { return FSettings.Driver; }
    void SetDriver(const QString& driver) { FSettings.Driver = driver; }
    int ConnectionTimeout() const { return FSettings.ConnectionTimeout; }
    void SetConnectionTimeout(int seconds) { FSettings.ConnectionTimeout = seconds; }
    bool Encrypt() const { return FSettings.Encrypt; }
    void SetEncrypt(bool encrypt) { FSettings.Encrypt = encrypt; }
    /// Without them, a statement first makes any half-read dataset of this connection read the rest of its rows.
    bool MultipleActiveResultSets() const { return FSettings.MultipleActiveResultSets; }
    void SetMultipleActiveResultSets(bool enabled) { FSettings.MultipleActiveResultSets = enabled; }
    bool AutoTranslate() const { return FSettings.AutoTranslate; }
    void SetAutoTranslate(bool enabled) { FSettings.AutoTranslate = enabled; }
    /// Whether a connect first calls `OnLogin`.
    bool LoginPrompt() const { return FLoginPrompt; }
    void SetLoginPrompt(bool prompt) { FLoginPrompt = prompt; }
    /// Holds from the next connect or the next transaction.
    TIsolationLevel IsolationLevel() const { return FIsolationLevel; }
    void SetIsolationLevel(TIsolationLevel level) { FIsolationLevel = level; }

    /// True from a connect until a disconnect or a failed reconnect, so also while a broken link awaits its next use.
    bool Connected() const { return FConnected; }
    void SetConnected(bool connected);
    void Connect();
    /// Closes the datasets and rolls an open transaction back.
    void Disconnect();

    bool InTransaction() const { return FTransaction != TTransactionState::None; }
    /// Throws EDAError inside a transaction; so do Commit and Rollback outside one.
    void StartTransaction();
    /// Ends the transaction even when it throws, as it does for one that the server has given up.
    void Commit();
    void Rollback();

    /// Runs a statement whose `:name` parameters take `params` in order, and returns the rows affected, or -1.
    int ExecSQL(const QString& sql, const QVariantList& params = {});
    /// For a statement that restores the session after a failure. When the server has given the transaction up, so
    /// that nothing may run, the session is ended instead. Its own errors are only logged.
    void ExecCleanUp(const QString& sql);
    /// The rows of the first result of such a statement.
    QList<QVariantList> QueryRows(const QString& sql, const QVariantList& params = {});
    /// Sends a command; its results are read through what is returned.
    std::unique_ptr<TExecution> Execute(TCommand command);
    /// From any thread: ends the running statements, or those of one sender, with an error.
    void Cancel(const QObject* sender = nullptr);

    /// Where connections pass between threads: returns when the calling thread may work with each of the connections
    /// named, with their statements and their datasets, so after the thread that had one has finished with it. They
    /// are named by address alone, since one may be freed meanwhile; null ones are passed over.
    using TTurnGate = void (*)(std::initializer_list<const QObject*> connections);
    static void SetTurnGate(TTurnGate gate);

    /// Such as "16.00.1000".
    QString ServerVersion();
    QStringList GetDatabaseNames();

    TConnectionNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    /// Where a host asks for the login and sets it.
    TConnectionNotifyEvent OnLogin;
    /// Every error that the server or the driver reports.
    TConnectionErrorEvent OnError;

protected:
    /// Logs in, between BeforeConnect and AfterConnect; also after a broken link.
    virtual void DoConnect();
    virtual void DoDisconnect();
    /// Makes every half-read dataset take the rest of its rows off the wire.
    void ReadAheadOfAll();

private:
    friend class TCustomMSDataSet;
    friend class TExecution;

    enum class TTransactionState {
        None,
        Open,
        InDoubt, ///< A statement has failed, and the server may have rolled everything back.
        Lost,
    };

    template <typename T>
    void ChangeLogin(T& setting, const T& value);
    void Fire(const TConnectionNotifyEvent& event);
    template <typename Operation>
    auto Guard(Operation operation);

    odbc::TSession& Session();
    void CloseSession();
    void VerifyTransaction();
    void EndTransaction(bool commit);
    EMSError NoteFailure(const EMSError& error);
    [[noreturn]] void Raise(const EMSError& error, QObject* sender);

    static void WaitForTurn(std::initializer_list<const QObject*> connections);

    void Attach(TCustomMSDataSet& dataSet);
    void Detach(TCustomMSDataSet& dataSet);
    void CloseDataSets();
    void Attach(TExecution& execution);
    void Detach(TExecution& execution);
    TExecution* AnyExecution();

    TMSConnectionSettings FSettings;
    TIsolationLevel FIsolationLevel = TIsolationLevel::ilReadCommitted;
    bool FLoginPrompt = false;
    bool FConnected = false;
    TTransactionState FTransaction = TTransactionState::None;
    std::unique_ptr<odbc::TSession> FSession;

    std::mutex FListsLock;
    std::vector<TCustomMSDataSet*> FDataSets;
    std::vector<TExecution*> FExecutions; ///< Those that have something left on the wire.
};

} // namespace korvale
