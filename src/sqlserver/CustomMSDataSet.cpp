/*
 * Sends the dataset's statement to the server and hands its result to the base class as rows. Run
 * binds the text of FinalSQL to the parameters, sends it and takes over the row count and outputs;
 * FExecution then holds the result, from which InternalFetch reads rows until a close drops it.
 * Edits go the other way, through an updater that is created when first needed. Since another
 * thread may be using the connection, closing, fetching and refreshing wait in AwaitConnection
 * before they read or drop the result.
 */
#include "sqlserver/CustomMSDataSet.h"

#include "common/sql/SelectStatement.h"
#include "common/sql/SqlText.h"
#include "platform/Literals.h"
#include "sqlserver/DetailLink.h"
#include "sqlserver/Execution.h"
#include "sqlserver/MSSQLMonitor.h"
#include "sqlserver/update/MSDataSetService.h"
#include "sqlserver/update/MSDataSetUpdater.h"

namespace korvale {

namespace {

EDAError NoRows()
{
    return {0, u"The SQL statement returns no rows"_s};
}

// Compares by position: a different number of columns fails, and so does a different kind of value
// at the same place. Names are not compared, so a result with renamed columns passes.
bool SameColumns(const TFieldDefs& left, const TFieldDefs& right)
{
    return std::ranges::equal(left, right, [](const TFieldDef& one, const TFieldDef& other) {
        return ValueKindOf(one.DataType) == ValueKindOf(other.DataType);
    });
}

/// The statement limited to no rows, if it is a single SELECT that writes nothing.
std::optional<QString> WithoutRows(const QString& sql)
{
    const TSqlTokens tokens = SignificantSqlTokens(sql);
    // Looked for at any place, because a text that begins with "select" or "with" can still write,
    // as "select * into t from s" does. A needless match only sends InternalInitFieldDefs down its
    // FMTONLY path.
    const auto writes = [](const TSqlToken& token) {
        return token.IsAnyWord({u"into", u"insert", u"update", u"delete", u"merge", u"exec", u"execute", u"truncate",
            u"drop", u"create", u"alter", u"offset"});
    };
    if (tokens.empty() || !tokens.front().IsAnyWord({u"select", u"with"}) || std::ranges::any_of(tokens, writes))
        return std::nullopt;
    return TSelectStatement(sql).WithRowLimit(0);
}

} // namespace

TCustomMSDataSet::TCustomMSDataSet(QObject* owner)
    : TDataSet(owner)
    , FDetailLink(std::make_unique<TDetailLink>(*this))
{
}

TCustomMSDataSet::~TCustomMSDataSet()
{
    AwaitConnection();
    if (FConnection)
        FConnection->Detach(*this);
}

void TCustomMSDataSet::SetConnection(TMSConnection* connection)
{
    // Closing comes before the exchange, so that the result is dropped while the dataset is still
    // attached to the connection it came from.
    if (FConnection && connection != FConnection)
        Close();
    ExchangeConnection(connection);
}

void TCustomMSDataSet::ExchangeConnection(TMSConnection* connection)
{
    if (connection == FConnection)
        return;
    AwaitConnection();
    if (FConnection)
        FConnection->Detach(*this);
    FConnection = connection;
    if (connection)
        connection->Attach(*this);
}

TMSConnection& TCustomMSDataSet::UsedConnection() const
{
    AwaitConnection();
    // Tested after the wait, during which the connection may have been freed.
    if (!FConnection)
        throw EDatabaseError(u"The dataset has no connection"_s);
    return *FConnection;
}

void TCustomMSDataSet::AwaitConnection() const
{
    // The statement may have stayed on the connection that the dataset has left. Either may be freed while the call
    // waits, which leaves the pointer null.
    TMSConnection::WaitForTurn({FConnection.data(), FExecution ? FExecution->Connection() : nullptr});
}

void TCustomMSDataSet::SetSQL(const QString& sql)
{
    if (sql == FSQL)
        return;
    Close();
    FPrepared = false;
    FSQL = sql;
    FMacros.Scan(sql);
}

void TCustomMSDataSet::SetFilterSQL(const QString& condition)
{
    if (condition == FFilterSQL)
        return;
    const bool wasActive = Active();
    if (wasActive)
        CheckBrowseMode();
    Close();
    FFilterSQL = condition;
    if (wasActive)
        Open();
}

QString TCustomMSDataSet::FinalSQL() const
{
    const QString sql = FMacros.Expand(FSQL);
    const QString condition = AndSqlConditions(FFilterSQL, FDetailLink->Condition());
    // Without a condition the text is not parsed as a SELECT, so a dataset with neither filter nor
    // master link can hold any kind of statement.
    return condition.isEmpty() ? sql : TSelectStatement(sql).WithCondition(condition);
}

TParams& TCustomMSDataSet::Params()
{
    UpdateParams(FParams);
    return FParams;
}

void TCustomMSDataSet::UpdateParams(TParams& params)
{
    if (!FParamCheck)
        return;
    const QString sql = FinalSQL();
    // The final text is compared, not FSQL, so a changed macro, filter or master link also brings
    // the names up to date.
    if (sql != FParamsSource) {
        params.SetNames(ParamNames(sql));
        FParamsSource = sql;
    }
}

TCommand TCustomMSDataSet::CreateCommand()
{
    return TCommand::Bind(FinalSQL(), Params());
}

void TCustomMSDataSet::Prepare()
{
    UsedConnection().Connect();
    UpdateParams(FParams);
    // Only a mark, which SetSQL and UnPrepare clear; Run does not look at it.
    FPrepared = true;
    TMSSQLMonitor::Trace(*this, FinalSQL(), TDATraceFlag::tfQPrepare);
}

void TCustomMSDataSet::UnPrepare()
{
    FPrepared = false;
}

void TCustomMSDataSet::Execute()
{
    Close();
    OpenResult(Run());
}

bool TCustomMSDataSet::OpenNext()
{
    AwaitConnection();
    // Taken out of FExecution before the close, because InternalClose would destroy it along with
    // the results still to come. After the last result OpenResult keeps nothing, so one more call
    // finds FExecution null and runs the statement from the start.
    std::unique_ptr<TExecution> execution = std::move(FExecution);
    if (!execution) {
        Execute();
        return Active();
    }
    Close();
    execution->NextResult();
    TakeOutcome(*execution);
    OpenResult(std::move(execution));
    return Active();
}

void TCustomMSDataSet::BreakExec()
{
    // No AwaitConnection here: it would wait for the very call that is to be ended.
    if (FConnection)
        FConnection->Cancel(this);
}

std::unique_ptr<TExecution> TCustomMSDataSet::Send(TCommand command)
{
    command.Timeout = FCommandTimeout;
    command.TextReading = {FOptions.TrimFixedChar, FOptions.TrimVarChar, UsedConnection().AutoTranslate()};
    command.Sender = this;
    return UsedConnection().Execute(std::move(command));
}

std::unique_ptr<TExecution> TCustomMSDataSet::Run()
{
    // Reset first, so that a failed run does not leave the count of an earlier one.
    FRowsAffected = -1;
    // Must precede CreateCommand, since Bind copies the parameters into the command and later
    // changes would not reach it.
    FDetailLink->TakeMasterValues();
    std::unique_ptr<TExecution> execution;
    try {
        execution = Send(CreateCommand());
    } catch (const EDatabaseError&) {
        if (AfterExecute)
            AfterExecute(*this, false);
        throw;
    }
    TakeOutcome(*execution);
    if (AfterExecute)
        AfterExecute(*this, true);
    return execution;
}

void TCustomMSDataSet::OpenResult(std::unique_ptr<TExecution> execution)
{
    if (!execution->HasResult())
        return;
    // Set before the dataset is activated, so that InternalOpen finds the result and does not run
    // the statement a second time. If activation fails it is dropped again, and a later open
    // starts with a new run.
    FExecution = std::move(execution);
    try {
        // Not through a descendant's Open, which may forgive the errors that Execute must raise.
        TDataSet::SetActive(true); // NOLINT(bugprone-parent-virtual-call)
    } catch (...) {
        FExecution.reset();
        throw;
    }
}

void TCustomMSDataSet::TakeOutcome(const TExecution& execution)
{
    FRowsAffected = execution.RowsAffected();
    execution.CopyOutputs(FParams);
}

void TCustomMSDataSet::InternalOpen()
{
    if (!FExecution)
        FExecution = Run();
    if (!FExecution->HasResult())
        throw NoRows();
    FieldDefs() = FExecution->Columns();
}

void TCustomMSDataSet::InternalClose()
{
    AwaitConnection();
    FExecution.reset();
    // The next use of Updater creates a new service, so nothing it has gathered about this result
    // outlives the close.
    FService.reset();
}

void TCustomMSDataSet::InternalInitFieldDefs()
{
    const auto describe = [&](TCommand command) {
        const auto execution = Send(std::move(command));
        FieldDefs() = execution->HasResult() ? execution->Columns() : TFieldDefs();
        execution->Finish();
    };
    if (const auto sql = WithoutRows(FinalSQL()))
        return describe(TCommand::Bind(*sql, Params()));

    // Anything else must be described without being run.
    TCommand command = CreateCommand();
    // FMTONLY makes the server send column descriptions without rows, and it stays in force for
    // the session. It is therefore switched off on the error path too, or later statements on this
    // connection would come back empty. The command is built before the switch, so an error in
    // building it leaves the session as it was.
    const auto formatOnly = [&](QStringView state) { UsedConnection().ExecSQL(u"SET FMTONLY %1"_s.arg(state)); };
    formatOnly(u"ON");
    try {
        describe(std::move(command));
    } catch (...) {
        formatOnly(u"OFF");
        throw;
    }
    formatOnly(u"OFF");
}

bool TCustomMSDataSet::InternalFetch()
{
    if (!FExecution)
        return false;
    AwaitConnection();
    if (FExecution->Fetch(Rows(), FFetchAll ? TExecution::AllRows : FFetchRows))
        return true;
    // Taken once more at the end of the rows, because output parameters have no values before
    // that.
    TakeOutcome(*FExecution);
    return false;
}

bool TCustomMSDataSet::InternalRefresh()
{
    AwaitConnection();
    if (FExecution)
        FExecution->Abandon();
    std::unique_ptr<TExecution> execution = Run();
    if (!execution->HasResult())
        throw NoRows();
    // The open dataset keeps its field definitions, so the new rows must fit them. Until that is
    // known the new execution stays in a local variable. Clearing the old rows is left to the
    // caller, as TDetailLink::Follow does with ResetRows.
    if (!SameColumns(execution->Columns(), FieldDefs()))
        throw EDAError(0, u"The columns of the result have changed; open the dataset again"_s);
    FExecution = std::move(execution);
    return true;
}

void TCustomMSDataSet::MasterChanged()
{
    if (FiltersByMaster())
        TDataSet::MasterChanged();
    else
        FDetailLink->MasterChanged();
}

std::unique_ptr<TMSDataSetService> TCustomMSDataSet::CreateService()
{
    return std::make_unique<TMSDataSetService>(*this);
}

TMSDataSetUpdater& TCustomMSDataSet::Updater()
{
    if (!FService)
        FService = CreateService();
    return FService->Updater();
}

void TCustomMSDataSet::RefreshRecord()
{
    CheckBrowseMode();
    if (IsEmpty())
        return;
    Updater().PerformRefreshRecord();
    DataEvent(TDataEvent::deRecordChange);
}

void TCustomMSDataSet::InternalEdit()
{
    // A record with changes of its own is not read again, since the server's values would replace
    // them.
    if (FRefreshOptions.testFlag(TRefreshOption::roBeforeEdit) && UpdateStatus() == TUpdateStatus::usUnmodified)
        Updater().PerformRefreshRecord();
}

void TCustomMSDataSet::InternalPost()
{
    if (FOptions.LocalUpdate)
        return;
    const bool inserting = State() == TDataSetState::dsInsert;
    const int rows = inserting ? Updater().PerformAppend() : Updater().PerformUpdate();
    // When no row was written there is nothing to read again. The option must match the operation:
    // with roAfterUpdate alone, an insert is not followed by a refresh.
    if (rows != 0
        && FRefreshOptions.testFlag(inserting ? TRefreshOption::roAfterInsert : TRefreshOption::roAfterUpdate))
        Updater().PerformRefreshRecord();
}

void TCustomMSDataSet::InternalDelete()
{
    if (!FOptions.LocalUpdate)
        Updater().PerformDelete();
}

void TCustomMSDataSet::DoBeforeUpdateExecute(TStatementTypes types, TParams& params)
{
    if (BeforeUpdateExecute)
        BeforeUpdateExecute(*this, types, params);
}

void TCustomMSDataSet::DoAfterUpdateExecute(TStatementTypes types, TParams& params)
{
    if (AfterUpdateExecute)
        AfterUpdateExecute(*this, types, params);
}

} // namespace korvale
