#pragma once

// The handle to one database of the business system. Threads share it, and each works through a connection of its
// own, so "connected" and "in a transaction" always speak of the calling thread. It must outlive its users.

#include "component/nvdatabase/DatabaseBase.h"
#include "component/nvdatabase/hooks/SharedHook.h"
#include "platform/DateTime.h"
#include "platform/StringList.h"

#include <QPointer>

namespace korvale {

class TnvDataset;
class TnvMSConnectionPool;
class TnvScript;
class TnvStoredProc;

/// Only ctSDAC connects; with the others every operation that needs a connection does nothing.
enum class TnvconnType { ctSDAC, ctODAC, ctODACNET };
enum class TnvdbType { nvdbtOracle, nvdbtMSSQL, nvdbtSQL };
enum class TnvFetchAllSetting { faDontModify, faFalse, faTrue };
enum class TnvChangePKeySetting { cpkNull, cpkFalse, cpkTrue };

/// What CreateDataset gives a new dataset. Only the fetch count is applied.
struct TnvDatabaseTemplate {
    bool FetchAll = false;
    int FetchCount = 50;
    bool QueryRecordCount = true;
};

/// The two entries of an operation share the group id. `ticks` is 0 before it and its milliseconds after it.
using TLogProcedure = void(QObject& sender, const QString& event, int groupId, quint16 ticks, const QString& text);
/// The two integers are 0. `mark` is "Hidden Exception" for an error that will be swallowed.
using TErrProcedure = void(const Exception& error, QObject& sender, const QString& text, int, int, const QString& mark);

class TnvDatabase : public TnvDatabaseBase {
    Q_OBJECT

public:
    explicit TnvDatabase(QObject* owner = nullptr);
    /// Waits first for the threads that have been told to terminate and still use a connection of the object, and
    /// for those that are ending and still finish one, as long as they take. Then it commits the calling thread's
    /// open transaction and frees the connections.
    ~TnvDatabase() override;

    // Settings

    TnvconnType ConnectionType() const { return FConnectionType; }
    /// These two disconnect, and each keeps the other's value in step.
    void SetConnectionType(TnvconnType type);
    TnvdbType DatabaseType() const { return FDatabaseType; }
    void SetDatabaseType(TnvdbType type);
    static bool IsOracle() { return false; }
    static bool IsSQLServer2005() { return false; }

    /// Name=Value lines. They and the next four properties mirror each other; SetSchema alone writes no line.
    TStringList& SpecificOptions() { return FSpecificOptions; }
    bool AutoCommit() const { return FAutoCommit; }
    void SetAutoCommit(bool autoCommit);
    const QString& CharSet() const { return FCharSet; }
    void SetCharSet(const QString& charSet);
    bool UseUnicode() const { return FUseUnicode; }
    void SetUseUnicode(bool useUnicode);
    const QString& Schema() const { return FSchema; }
    void SetSchema(const QString& schema) { FSchema = schema; }

    /// Holds from the next connect.
    bool MultipleActiveResultSets();
    void SetMultipleActiveResultSets(bool enabled);
    TnvDatabaseTemplate& DatasetSettings() { return FDatasetSettings; }
    /// Whether a dataset may turn its FetchAll off. False also makes ModifyFetchAll faTrue.
    bool AllowFetchAllFalse() const { return FAllowFetchAllFalse; }
    void SetAllowFetchAllFalse(bool allow);
    TnvFetchAllSetting ModifyFetchAll() const { return FModifyFetchAll; }
    void SetModifyFetchAll(TnvFetchAllSetting setting) { FModifyFetchAll = setting; }
    /// Whether the database has the function that lists the key-change procedures.
    TnvChangePKeySetting AllowNvChangePKey() const { return FAllowNvChangePKey; }
    void SetAllowNvChangePKey(TnvChangePKeySetting setting) { FAllowNvChangePKey = setting; }
    /// Whether Connect serves the registered IAutoSetupDataSource objects.
    bool AutoSetupDataSources() const { return FAutoSetupDataSources; }
    void SetAutoSetupDataSources(bool automatic) { FAutoSetupDataSources = automatic; }
    int LCID() const { return FLCID; }

    // Kept for the host; nothing here reads them.
    int Port() const { return FPort; }
    void SetPort(int port) { FPort = port; }
    const QString& ProviderName() const { return FProviderName; }
    void SetProviderName(const QString& name) { FProviderName = name; }
    bool Debug() const { return FDebug; }
    void SetDebug(bool debug) { FDebug = debug; }
    quint16 ProfilerGroupOffset() const { return FProfilerGroupOffset; }
    void SetProfilerGroupOffset(quint16 offset) { FProfilerGroupOffset = offset; }

    void LoadSettingsFromINI(const QString& iniFile, const QString& section);
    /// The password is written as it is, so only the file's owner may read the file.
    void SaveSettingsToINI(const QString& iniFile, const QString& section) const;
    void CopyConnSettingFromDatabase(const TnvDatabase& source);

    // Connecting

    bool Connected();
    void SetConnected(bool connected);
    /// Also finds ConnectionSPID and anUserID.
    void Connect();
    /// Closes the calling thread's connection. Until the next Connect no connection of this object may connect.
    void Disconnect(const QString& message = {});
    QString DisconnectMessage() const;
    /// Makes sure that the calling thread has its connection.
    void Setup();
    /// Null unless the type is ctSDAC.
    TMSConnection* Connection();
    TMSConnection& IntConnectionMS();
    TnvMSConnectionPool& Pool() { return *FPool; }

    int ConnectionSPID() const { return FConnectionSPID; }
    /// The business system's id of the user who logged in; 0 when it has none.
    int anUserID() const { return FUserID; }
    QString ServerVersion();
    void GetDatabaseNames(QStringList& names);

    // Components bound to this object: the caller's own, or an owner's on the calling thread.

    /// Null unless the type is ctSDAC.
    std::unique_ptr<TnvDataset> CreateDataset();
    TnvDataset* CreateDataset(QObject& owner);
    std::unique_ptr<TnvStoredProc> CreateStoredProc();
    TnvStoredProc* CreateStoredProc(QObject& owner);
    std::unique_ptr<TnvScript> CreateScript();
    TnvScript* CreateScript(QObject& owner);

    // Transactions. None does anything while the thread is not connected.

    /// Never throws: a failure, such as a transaction that is open already, goes to the transaction log.
    void StartTransact();
    void Commit();
    void RollBack();
    bool InTransaction();
    /// The server's count; -1 while not connected.
    int TransactionCount();

    // The first field of the first row. A query that fails is logged and counts as one without rows.

    bool FindBoolValue(const QString& sql, bool& value);
    bool GetBoolValue(const QString& sql, bool defaultValue);
    bool FindIntValue(const QString& sql, int& value);
    int GetIntValue(const QString& sql, int defaultValue);
    bool FindDoubleValue(const QString& sql, double& value);
    double GetDoubleValue(const QString& sql, double defaultValue);
    TDateTime GetDateTimeValue(const QString& sql, TDateTime defaultValue);
    bool FindStringValue(const QString& sql, QString& value);
    QString GetStringValue(const QString& sql, const QString& defaultValue);
    /// The first field of every row, joined with CR LF.
    QString GetStringValues(const QString& sql, const QString& defaultValue);
    bool ObjectExists(const QString& objectName);
    bool ObjectExistsAndValid(const QString& objectName);

    // Statements. They throw the server's errors, and send nothing for a blank text or while not connected.

    /// The `:name` parameters take `params` in order. Returns whether the statement was sent.
    bool ExecSQL(const QString& sql, const QVariantList& params);
    bool ExecSQLNoParam(const QString& sql) { return ExecSQL(sql, {}); }
    void ExecScript(const QString& sql, bool oraCompatibility = false);

    /// These two run on whichever thread does the work.
    TSharedHook<TLogProcedure> LogProcedure;
    TSharedHook<TErrProcedure> ErrProcedure;
    /// That of the default database gets the texts of every database object, each on a background thread.
    TSharedHook<void(QObject& sender, const QString& text)> OnSaveTransToLog;

private:
    bool IsSDAC() const { return FConnectionType == TnvconnType::ctSDAC; }
    /// The calling thread's connection, or one that an ended thread released; null where a new one would be needed,
    /// which is not connected and must not be waited for at the cap.
    TMSConnection* ExistingConnection();
    void InitializeOptions();
    void ReadOptions();
    int FindUserID();
    void SetupDataSources();
    std::unique_ptr<TnvDataset> OpenAtFirstRow(const QString& sql);
    template <typename T, typename Reader>
    bool FindValue(const QString& sql, T& value, Reader reader);

    /// The components' pointers to this object share a block, which is made here and not by racing threads.
    const QPointer<TnvDatabase> FSelf{this};
    TnvconnType FConnectionType = TnvconnType::ctSDAC;
    TnvdbType FDatabaseType = TnvdbType::nvdbtMSSQL;
    TStringList FSpecificOptions;
    bool FAutoCommit = true;
    QString FCharSet;
    bool FUseUnicode = false;
    QString FSchema;
    TnvDatabaseTemplate FDatasetSettings;
    bool FAllowFetchAllFalse = false;
    TnvFetchAllSetting FModifyFetchAll = TnvFetchAllSetting::faDontModify;
    bool FAutoSetupDataSources = true;
    int FLCID;
    int FPort = 0;
    QString FProviderName;
    bool FDebug = false;
    quint16 FProfilerGroupOffset = 0;

    std::atomic<TnvChangePKeySetting> FAllowNvChangePKey = TnvChangePKeySetting::cpkNull;
    std::atomic<int> FConnectionSPID = 0;
    std::atomic<int> FUserID = 0;
    QString FDisconnectMessage; ///< Under the registry's lock.
    std::unique_ptr<TnvMSConnectionPool> FPool;
};

/// A host's component that wants a dataset whenever its database connects. It registers in its TInstanceList.
class IAutoSetupDataSource {
public:
    virtual ~IAutoSetupDataSource() = default;

    /// Null for any.
    virtual TnvDatabase* Database() const = 0;
    virtual void BindTo(std::unique_ptr<TnvDataset> dataset) = 0;
};

// The default database serves every component that is given no other.

/// Creates it if there is none, with ClearPasswordAfterConnect set.
TnvDatabase& GetDefaultDatabase();
/// Null if there is none.
TnvDatabase* FindDefaultDatabase();
/// For the end of the program or the unloading of the library, once the worker threads have ended.
void FreeDefaultDatabase();

/// `defaultValue` also when there is no default database.
QString GetDefaultDBStringValue(const QString& sql, const QString& defaultValue);
int GetDefaultDBIntValue(const QString& sql, int defaultValue);

/// Of the default database when `database` is null.
bool IsOracleDatabase(const TnvDatabase* database = nullptr);
/// What a SELECT without a table must end with: nothing, in T-SQL.
QString GetFromDual();

} // namespace korvale
