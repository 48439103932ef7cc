#pragma once

// A stored procedure of a database object, called through the connection of the thread that is using it.
// Its parameters are read from the server when first asked for, and are named without their "@".

#include "common/log/LogPorts.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/ParamsInterface.h"
#include "sqlserver/MSStoredProc.h"

namespace korvale {

class TnvStoredProc : public QObject, public ILogProcedureSource {
    Q_OBJECT

public:
    /// For the default database, if there is one.
    explicit TnvStoredProc(QObject* owner = nullptr);
    explicit TnvStoredProc(TnvDatabase& database, QObject* owner = nullptr);
    ~TnvStoredProc() override;

    TnvDatabase* Database() const { return FDatabase; }
    void SetDatabase(TnvDatabase* database);
    /// Runs it through this connection, whichever the database would give; null ends that.
    void SetConnection(TMSConnection* connection) { FOwnConnection = connection; }
    const QString& StoredProcName() const { return FDataset.StoredProcName(); }
    /// A procedure that was given no database of its own connects the default one here.
    void SetStoredProcName(const QString& name);

    TParams& Params() { return Bound().Params(); }
    TParam& ParamByName(const QString& name) { return Params().ParamByName(name); }
    TParam* FindParam(const QString& name) { return Params().FindParam(name); }
    void SetParamAsCursor(const QString& name) { ParamByName(name).SetDataType(TFieldType::ftCursor); }
    const TnvParamsInterface& ParamsInterface() const { return FParamsInterface; }

    // Running it. Each leaves the procedure open if it gave rows.

    /// Throws every error.
    void ExecProc();
    /// Logs an error and swallows it, unless DontHandleException is set.
    void Execute();
    bool DontHandleException() const { return FDontHandleException; }
    void SetDontHandleException(bool raise) { FDontHandleException = raise; }
    void Open();
    /// Moves to the next result; false when there is none.
    bool OpenNext();
    bool Active() const { return FDataset.Active(); }
    void SetActive(bool active) { active ? Open() : FDataset.Close(); }
    void Prepare() { Bound().Prepare(); }
    void PrepareSQL() { Bound().PrepareSQL(); }
    void UnPrepare() { FDataset.UnPrepare(); }
    void BreakExec() { FDataset.BreakExec(); }

    // Its rows

    TMSStoredProc& GetResultAsDataset(const QString& /*paramName*/ = {}) { return FDataset; }
    bool Bof() const { return FDataset.Bof(); }
    bool Eof() const { return FDataset.Eof(); }
    bool IsEmpty() const { return FDataset.IsEmpty(); }
    bool Fetched() const { return FDataset.Fetched(); }
    int RecordCount() const { return FDataset.RecordCount(); }
    int RecNo() const { return FDataset.RecNo(); }
    void First() { FDataset.First(); }
    void Next() { FDataset.Next(); }
    void Last();
    int FieldCount() const { return FDataset.FieldCount(); }
    const TFields& Fields() const { return FDataset.Fields(); }
    const TFields& FieldList() const { return FDataset.Fields(); }
    const TFieldDefs& FieldDefList() const { return FDataset.FieldDefs(); }
    static const TFieldDef& GetFieldDesc(const TField& field) { return field.Definition(); }
    TField& FieldByName(const QString& name) const { return FDataset.FieldByName(name); }
    TField* FindField(const QString& name) const { return FDataset.FindField(name); }

    // The options of the inner dataset

    bool FetchAll() const { return FDataset.FetchAll(); }
    /// False holds only on a database with multiple active result sets.
    void SetFetchAll(bool fetchAll);
    int FetchRows() const { return FDataset.FetchRows(); }
    void SetFetchRows(int rows) { FDataset.SetFetchRows(rows); }
    int CommandTimeout() const { return FDataset.CommandTimeout(); }
    void SetCommandTimeout(int seconds) { FDataset.SetCommandTimeout(seconds); }
    int MSCommandTimeout() const { return CommandTimeout(); }
    void SetMSCommandTimeout(int seconds) { SetCommandTimeout(seconds); }
    bool CachedUpdates() const { return FDataset.CachedUpdates(); }
    void SetCachedUpdates(bool cached) { FDataset.SetCachedUpdates(cached); }
    const QString& Filter() const { return FDataset.Filter(); }
    void SetFilter(const QString& filter) { FDataset.SetFilter(filter); }
    bool Filtered() const { return FDataset.Filtered(); }
    void SetFiltered(bool filtered) { FDataset.SetFiltered(filtered); }
    TFilterOptions FilterOptions() const { return FDataset.FilterOptions(); }
    void SetFilterOptions(TFilterOptions options) { FDataset.SetFilterOptions(options); }
    bool ReadOnly() const { return FDataset.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataset.SetReadOnly(readOnly); }
    TRefreshOptions RefreshOptions() const { return FDataset.RefreshOptions(); }
    void SetRefreshOptions(TRefreshOptions options) { FDataset.SetRefreshOptions(options); }
    const QString& SQLInsert() const { return FDataset.SQLInsert(); }
    void SetSQLInsert(const QString& sql) { FDataset.SetSQLInsert(sql); }
    const QString& SQLUpdate() const { return FDataset.SQLUpdate(); }
    void SetSQLUpdate(const QString& sql) { FDataset.SetSQLUpdate(sql); }
    const QString& SQLDelete() const { return FDataset.SQLDelete(); }
    void SetSQLDelete(const QString& sql) { FDataset.SetSQLDelete(sql); }
    const QString& SQLRefresh() const { return FDataset.SQLRefresh(); }
    void SetSQLRefresh(const QString& sql) { FDataset.SetSQLRefresh(sql); }
    bool Debug() const { return FDataset.Options().Debug; }
    void SetDebug(bool debug) { FDataset.Options().Debug = debug; }
    bool UniDirectional() const { return FDataset.Options().UniDirectional; }
    void SetUniDirectional(bool forwardOnly) { FDataset.Options().UniDirectional = forwardOnly; }
    TMSCursorType MSCursorType() const { return FDataset.Options().CursorType; }
    void SetMSCursorType(TMSCursorType type) { FDataset.Options().CursorType = type; }
    const QString& MSUpdatingTable() const { return FDataset.Options().UpdatingTable; }
    void SetMSUpdatingTable(const QString& table) { FDataset.Options().UpdatingTable = table; }
    bool TrimFixedChar() const { return FDataset.Options().TrimFixedChar; }
    void SetTrimFixedChar(bool trim) { FDataset.Options().TrimFixedChar = trim; }
    bool TrimVarChar() const { return FDataset.Options().TrimVarChar; }
    void SetTrimVarChar(bool trim) { FDataset.Options().TrimVarChar = trim; }
    bool ORALocalUpdate() const { return FDataset.Options().LocalUpdate; }
    void SetORALocalUpdate(bool local) { FDataset.Options().LocalUpdate = local; }
    /// Stored only: calculated fields are always computed when they are read.
    bool AutoCalcFields = true;

    // Options that SQL Server does not have.
    static bool ORAAutoCommit() { return false; }
    static void SetORAAutoCommit(bool /*value*/) { }
    static bool ORANonBlocking() { return false; }
    static void SetORANonBlocking(bool /*value*/) { }
    static const TStringList* ORASQLLock() { return nullptr; }
    static void SetORASQLLock(const TStringList* /*value*/) { }

    QString LogProcedureName() const override { return StoredProcName(); }

private:
    TnvStoredProc(QObject* owner, TnvDatabase* database);

    TMSStoredProc& Bound();
    QString ParamListText();
    QString CallText(const QString& paramList) const;
    QString RecordsText() const;

    QPointer<TnvDatabase> FDatabase;
    TMSConnection* FOwnConnection = nullptr;
    TMSStoredProc FDataset{this};
    TnvParamsInterface FParamsInterface{*this};
    bool FDontHandleException = false;
};

} // namespace korvale
