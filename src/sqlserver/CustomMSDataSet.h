#pragma once

// A dataset over the result of a T-SQL text with `:name` parameters and `&name` macros. Changes go back through
// given or generated statements. An open or an execute costs one round trip, prepared or not.

#include "dataset/DataSet.h"
#include "sqlserver/MSConnection.h"
#include "sqlserver/Macros.h"
#include "sqlserver/update/UpdateStatements.h"

namespace korvale {

class TDetailLink;
class TMSDataSetService;
class TMSDataSetUpdater;

enum class TRefreshOption { roAfterInsert = 1, roAfterUpdate = 2, roBeforeEdit = 4 };
Q_DECLARE_FLAGS(TRefreshOptions, TRefreshOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TRefreshOptions)

enum class TMSCursorType { ctDefaultResultSet, ctStatic, ctKeyset, ctDynamic };

struct TMSDataSetOptions {
    bool TrimFixedChar = true;
    bool TrimVarChar = false;

    /// An insert reads the new row's identity into its field.
    bool QueryIdentity = true;
    /// A row that an insert or update statement returns is stored into the fields of its columns' names.
    bool ReturnParams = false;
    /// A statement that writes or rereads a record must meet exactly one row.
    bool StrictUpdate = true;
    /// A generated statement writes every field, not only those that changed.
    bool UpdateAllFields = false;
    /// Posts and deletes change only the rows in memory.
    bool LocalUpdate = false;
    /// The table of generated statements; when empty, the first that the query reads.
    QString UpdatingTable;
    /// The ";"-separated fields by which they find the row; when empty, the table's primary key or identity.
    QString KeyFields;

    /// The link to the master filters the rows in memory, where otherwise the server is asked again.
    bool LocalMasterDetail = false;
    /// Milliseconds that the master must rest before the server is asked again; only under an event loop.
    int DetailDelay = 0;

    // Kept for the components that publish them. Whatever they say, rows are read forward on the calling thread,
    // are counted as they come, and stay in memory.
    TMSCursorType CursorType = TMSCursorType::ctDefaultResultSet;
    bool UniDirectional = false;
    bool NonBlocking = false;
    bool QueryRecCount = false;
    bool Debug = false;
};

using TUpdateExecuteEvent = std::function<void(TDataSet& sender, TStatementTypes types, TParams& params)>;

class TCustomMSDataSet : public TDataSet {
    Q_OBJECT

public:
    ~TCustomMSDataSet() override;

    TMSConnection* Connection() const { return FConnection; }
    /// Another connection closes the dataset.
    void SetConnection(TMSConnection* connection);
    /// Throws EDatabaseError when there is none. Waits while another thread finishes with it.
    TMSConnection& UsedConnection() const;
    TMSDataSetOptions& Options() { return FOptions; }
    const TMSDataSetOptions& Options() const { return FOptions; }
    /// Seconds; 0 waits without limit.
    int CommandTimeout() const { return FCommandTimeout; }
    void SetCommandTimeout(int seconds) { FCommandTimeout = seconds; }

    // The statement

    const QString& SQL() const { return FSQL; }
    /// Another text closes the dataset. Parameters and macros whose names stay keep their values.
    void SetSQL(const QString& sql);
    /// A condition that is added to the statement's WHERE. Changing it reopens an open dataset.
    const QString& FilterSQL() const { return FFilterSQL; }
    void SetFilterSQL(const QString& condition);
    /// The text with its macros expanded, and with the conditions of FilterSQL and of the link to the master.
    QString FinalSQL() const;

    /// A parameter that has no value is sent as Null.
    TParams& Params();
    TParam* FindParam(const QString& name) { return Params().FindParam(name); }
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }
    /// Whether the parameters follow the text. If not, only those that were added by hand are parameters.
    bool ParamCheck() const { return FParamCheck; }
    void SetParamCheck(bool check) { FParamCheck = check; }

    const TMacros& Macros() const { return FMacros; }
    TMacro* FindMacro(const QString& name) const { return FMacros.FindMacro(name); }
    TMacro& MacroByName(const QString& name) const { return FMacros.MacroByName(name); }

    // Running it

    /// Connects and settles the parameters. The server keeps the plan of a parameterised statement by itself.
    virtual void Prepare();
    virtual void UnPrepare();
    bool Prepared() const { return FPrepared; }
    /// Runs the statement anew; the dataset is then open if it gave rows. Open, in contrast, demands rows.
    virtual void Execute();
    /// Opens the first or the next result; false, and closed, when there is none.
    bool OpenNext();
    /// The last row count of the statement; -1 when it gave none.
    int RowsAffected() const { return FRowsAffected; }
    /// From any thread: ends the running open, execute or fetch with an error.
    void BreakExec();

    /// Whether an open reads every row, or `FetchRows` at a time as they are needed.
    /// Output parameters get their values when the last row has been read.
    bool FetchAll() const { return FFetchAll; }
    virtual void SetFetchAll(bool fetchAll) { FFetchAll = fetchAll; }
    int FetchRows() const { return FFetchRows; }
    void SetFetchRows(int rows) { FFetchRows = std::max(rows, 1); }

    // Writing back; see UpdateStatements.h. Where no statement is given, one is generated.

    const QString& SQLInsert() const { return FStatements.Insert; }
    void SetSQLInsert(const QString& sql) { FStatements.Insert = sql; }
    const QString& SQLUpdate() const { return FStatements.Update; }
    void SetSQLUpdate(const QString& sql) { FStatements.Update = sql; }
    const QString& SQLDelete() const { return FStatements.Delete; }
    void SetSQLDelete(const QString& sql) { FStatements.Delete = sql; }
    const QString& SQLRefresh() const { return FStatements.Refresh; }
    void SetSQLRefresh(const QString& sql) { FStatements.Refresh = sql; }
    const TUpdateStatements& UpdateStatements() const { return FStatements; }
    /// Its statements go before the dataset's own.
    TMSUpdateSQL* UpdateObject() const { return FUpdateObject; }
    void SetUpdateObject(TMSUpdateSQL* object) { FUpdateObject = object; }
    TRefreshOptions RefreshOptions() const { return FRefreshOptions; }
    void SetRefreshOptions(TRefreshOptions options) { FRefreshOptions = options; }
    /// Reads the current record again.
    void RefreshRecord();

    /// After an open or an execute; `result` tells whether it succeeded.
    std::function<void(TDataSet& sender, bool result)> AfterExecute;
    TUpdateExecuteEvent BeforeUpdateExecute, AfterUpdateExecute;

protected:
    explicit TCustomMSDataSet(QObject* owner = nullptr);

    /// As SetConnection, but an open dataset keeps its rows and any edit.
    void ExchangeConnection(TMSConnection* connection);
    /// Brings the parameters up to date; called whenever they are asked for.
    virtual void UpdateParams(TParams& params);
    virtual TCommand CreateCommand();
    virtual std::unique_ptr<TMSDataSetService> CreateService();
    virtual void DoBeforeUpdateExecute(TStatementTypes types, TParams& params);
    virtual void DoAfterUpdateExecute(TStatementTypes types, TParams& params);

    void InternalOpen() override;
    void InternalClose() override;
    void InternalInitFieldDefs() override;
    bool InternalFetch() override;
    bool InternalRefresh() override;
    void InternalEdit() override;
    void InternalPost() override;
    void InternalDelete() override;
    bool FiltersByMaster() const override { return FOptions.LocalMasterDetail; }
    void MasterChanged() override;

private:
    friend class TDetailLink;
    friend class TMSDataSetUpdater;

    /// Before the statement or the link to the connection is touched; see TMSConnection::WaitForTurn.
    void AwaitConnection() const;
    std::unique_ptr<TExecution> Send(TCommand command);
    std::unique_ptr<TExecution> Run();
    void OpenResult(std::unique_ptr<TExecution> execution);
    void TakeOutcome(const TExecution& execution);
    TMSDataSetUpdater& Updater();

    QPointer<TMSConnection> FConnection;
    TMSDataSetOptions FOptions;
    int FCommandTimeout = 0;

    QString FSQL;
    QString FFilterSQL;
    TMacros FMacros;
    TParams FParams;
    QString FParamsSource; ///< The text that the parameters were last taken from.
    bool FParamCheck = true;
    bool FPrepared = false;

    bool FFetchAll = true;
    int FFetchRows = 25;
    int FRowsAffected = -1;
    std::unique_ptr<TExecution> FExecution;

    TUpdateStatements FStatements;
    QPointer<TMSUpdateSQL> FUpdateObject;
    TRefreshOptions FRefreshOptions;
    std::unique_ptr<TMSDataSetService> FService;
    std::unique_ptr<TDetailLink> FDetailLink;
};

} // namespace korvale
