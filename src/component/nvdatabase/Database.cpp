// A database object's life: its connections, its components, its transactions, and the default object.

#include "component/nvdatabase/Database.h"

#include "common/log/Log.h"
#include "component/nvdatabase/BusyCursor.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/InstanceList.h"
#include "component/nvdatabase/Script.h"
#include "component/nvdatabase/StoredProc.h"
#include "component/nvdatabase/hooks/SaveTransLogThread.h"
#include "component/nvdatabase/threads/ConnectionPool.h"
#include "component/nvdatabase/threads/RegistryLock.h"
#include "platform/HostProgram.h"
#include "platform/Text.h"

namespace korvale {

namespace {

// Atomic because FindDefaultDatabase and the destructor use it without the registry's lock, under
// which GetDefaultDatabase fills it.
constinit std::atomic<TnvDatabase*> DefaultDatabase = nullptr;

// The owner deletes the component from here on. A null one, as CreateDataset gives for types other
// than ctSDAC, stays null.
template <typename T>
T* HandTo(QObject& owner, std::unique_ptr<T> component)
{
    if (component)
        component->setParent(&owner);
    return component.release();
}

// Logs a std::exception under the operation's name and drops it, so that the destructor and
// StartTransact can run steps that may throw. Other exceptions pass through.
template <typename Step>
void LogFailure(const TnvDatabase& database, const QString& operation, Step step)
{
    try {
        step();
    } catch (const std::exception& error) {
        AddToLogError(error, &database, operation);
    }
}

} // namespace

TnvDatabase::TnvDatabase(QObject* owner)
    : TnvDatabaseBase(owner)
    , FLCID(UserLocaleId())
    , FPool(std::make_unique<TnvMSConnectionPool>(*this))
{
    InitializeOptions();
    TInstanceList<TnvDatabase>::Add(*this);
}

TnvDatabase::~TnvDatabase()
{
    // A thread that has been told to terminate may still be querying: all of this object stays until it has ended.
    FPool->WaitForTerminatedThreads();
    // Covers a default object that is deleted by other means than FreeDefaultDatabase, which has
    // already waited.
    if (DefaultDatabase == this)
        TSaveTransLogThread::WaitForAll();
    // A thread without a connection has nothing to end, and must not wait for one here.
    if (FPool->FindConnection()) {
        // Commit and Disconnect are guarded apart, so that a commit that fails still leaves the
        // connection to be closed.
        LogFailure(*this, u"Commit"_s, [this] {
            if (InTransaction())
                Commit();
        });
        LogFailure(*this, u"Disconnect"_s, [this] { Disconnect(); });
    }
    // Clears the default only if it is this object. A failed exchange writes the current default
    // into its first argument, hence the copy of this.
    TnvDatabase* self = this;
    DefaultDatabase.compare_exchange_strong(self, nullptr);
    TInstanceList<TnvDatabase>::Remove(*this);
}

bool TnvDatabase::Connected()
{
    const TMSConnection* connection = ExistingConnection();
    return connection && connection->Connected();
}

void TnvDatabase::SetConnected(bool connected)
{
    if (connected != Connected())
        connected ? Connect() : Disconnect();
}

void TnvDatabase::Connect()
{
    {
        const TRegistryLock lock;
        FDisconnectMessage.clear();
    }
    // Must come before connection->Connect(): after a Disconnect the flag is false, and the
    // attempt would end in a silent abort.
    SetCanConnect(true);
    const TSqlBusyCursor busy;
    if (TMSConnection* connection = Connection()) {
        if (FDatabaseType != TnvdbType::nvdbtMSSQL) // No write, as a rule: threads may connect at the same time.
            FDatabaseType = TnvdbType::nvdbtMSSQL;
        connection->Connect();
        // One field serves all threads, so it holds the SPID of whichever connected last, or 0
        // when the query yields nothing.
        FConnectionSPID = GetIntValue(u"select @@SPID"_s, 0);
        FUserID = FindUserID();
    }
    if (FAutoSetupDataSources)
        SetupDataSources();
}

// Gives 0 for master, for a database without the function and for a query that fails with an
// Exception, but -1 for a result without rows.
int TnvDatabase::FindUserID()
{
    if (SameText(DatabaseName(), u"master"))
        return 0;
    try {
        const auto query = CreateDataset();
        query->SetDontHandleException(true);
        query->SetSQL(u"if object_id('dbo.fSV_UserGetCurrentUserID') is not null   "
                      "SELECT dbo.fSV_UserGetCurrentUserID() else   SELECT 0"_s);
        query->Open();
        return query->IsEmpty() ? -1 : query->Fields()[0].AsInteger();
    } catch (const Exception& error) {
        AddToLogError(error, this, u"anUserID"_s);
        return 0;
    }
}

void TnvDatabase::SetupDataSources()
{
    // A source that names no database is bound by whichever object connects, and gets a fresh
    // dataset at each later connect.
    for (IAutoSetupDataSource* source : TInstanceList<IAutoSetupDataSource>::Items()) {
        if (IsSDAC() && (!source->Database() || source->Database() == this))
            source->BindTo(CreateDataset());
    }
}

void TnvDatabase::Disconnect(const QString& message)
{
    {
        const TRegistryLock lock;
        FDisconnectMessage = message;
    }
    // Set after the message, so that a thread that finds connecting forbidden can already read
    // why. Connections of other threads stay open, but cannot connect anew until the next Connect.
    SetCanConnect(false);
    if (TMSConnection* connection = ExistingConnection())
        connection->Disconnect();
}

QString TnvDatabase::DisconnectMessage() const
{
    const TRegistryLock lock;
    return FDisconnectMessage;
}

void TnvDatabase::Setup()
{
    Connection();
}

TMSConnection* TnvDatabase::Connection()
{
    return IsSDAC() ? &IntConnectionMS() : nullptr;
}

TMSConnection& TnvDatabase::IntConnectionMS()
{
    return FPool->AcquireConnection();
}

TMSConnection* TnvDatabase::ExistingConnection()
{
    return IsSDAC() ? FPool->AcquireExistingConnection() : nullptr;
}

QString TnvDatabase::ServerVersion()
{
    const TSqlBusyCursor busy;
    return IsSDAC() ? IntConnectionMS().ServerVersion() : QString();
}

void TnvDatabase::GetDatabaseNames(QStringList& names)
{
    const TSqlBusyCursor busy;
    if (IsSDAC())
        names = IntConnectionMS().GetDatabaseNames();
}

std::unique_ptr<TnvDataset> TnvDatabase::CreateDataset()
{
    if (!IsSDAC())
        return nullptr;
    auto dataset = std::make_unique<TnvDataset>(*this);
    dataset->SetFetchRows(FDatasetSettings.FetchCount);
    return dataset;
}

TnvDataset* TnvDatabase::CreateDataset(QObject& owner)
{
    return HandTo(owner, CreateDataset());
}

std::unique_ptr<TnvStoredProc> TnvDatabase::CreateStoredProc()
{
    return std::make_unique<TnvStoredProc>(*this);
}

TnvStoredProc* TnvDatabase::CreateStoredProc(QObject& owner)
{
    return HandTo(owner, CreateStoredProc());
}

std::unique_ptr<TnvScript> TnvDatabase::CreateScript()
{
    return std::make_unique<TnvScript>(*this);
}

TnvScript* TnvDatabase::CreateScript(QObject& owner)
{
    return HandTo(owner, CreateScript());
}

void TnvDatabase::StartTransact()
{
    if (!Connected())
        return;
    try {
        IntConnectionMS().StartTransaction();
    } catch (const Exception&) {
        // Building the text queries the server through TransactionCount and may itself throw,
        // hence the guard inside the handler. With one transaction open, the text ends in
        // "TransactionCount = 1".
        LogFailure(*this, u"StartTransact"_s, [this] {
            TSaveTransLogThread::ExecuteThreaded(
                u"Overlapped StartTransaction, TransactionCount = %1"_s.arg(TransactionCount()));
        });
    }
}

void TnvDatabase::Commit()
{
    const TSqlBusyCursor busy;
    if (Connected())
        IntConnectionMS().Commit();
}

void TnvDatabase::RollBack()
{
    const TSqlBusyCursor busy;
    if (Connected())
        IntConnectionMS().Rollback();
}

bool TnvDatabase::InTransaction()
{
    // Connected is asked first, because IntConnectionMS could take a new connection for a thread
    // that has none, or wait for one at the cap.
    return Connected() && IntConnectionMS().InTransaction();
}

int TnvDatabase::TransactionCount()
{
    return Connected() ? GetIntValue(u"select @@TRANCOUNT"_s, 0) : -1;
}

TnvDatabase& GetDefaultDatabase()
{
    // Under the lock, racing first callers get the same object. The pointer is stored only after
    // the setup, since FindDefaultDatabase reads it without the lock.
    const TRegistryLock lock;
    if (!DefaultDatabase) {
        auto database = std::make_unique<TnvDatabase>();
        database->SetClearPasswordAfterConnect(true);
        DefaultDatabase = database.release(); // To FreeDefaultDatabase.
    }
    return *DefaultDatabase;
}

TnvDatabase* FindDefaultDatabase()
{
    return DefaultDatabase;
}

void FreeDefaultDatabase()
{
    // Before the destructor starts: the log's handler is given the object.
    TSaveTransLogThread::WaitForAll();
    // The destructor resets DefaultDatabase, so a second call finds null and deletes nothing.
    delete FindDefaultDatabase();
}

bool IsOracleDatabase(const TnvDatabase* database)
{
    // IsOracle is constantly false, so the answer is false with or without a database.
    return (database || FindDefaultDatabase()) && TnvDatabase::IsOracle();
}

QString GetFromDual()
{
    return {};
}

} // namespace korvale
