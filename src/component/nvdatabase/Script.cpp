/*
 * Runs a batch of SQL statements for a database object and cleans up when the batch fails. Execute
 * binds the script to the database's connection and times the run for the log, while Run sends the
 * batch and steps through its results. On an error, Run calls RollBackOwnTransaction and then
 * passes the error on to the caller.
 */
#include "component/nvdatabase/Script.h"

#include "common/log/Log.h"
#include "common/sql/SqlLexer.h"
#include "component/nvdatabase/BusyCursor.h"
#include "component/nvdatabase/InstanceList.h"
#include "component/nvdatabase/hooks/Reporting.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

// Looks for "begin" directly followed by "tran" or "transaction", so "begin tran" counts but the
// block in "begin select 1 end" does not.
bool BeginsTransaction(const QString& sql)
{
    const TSqlTokens tokens = SignificantSqlTokens(sql);
    const auto begins = [](const TSqlToken& first, const TSqlToken& second) {
        return first.IsAnyWord({u"begin"}) && second.IsAnyWord({u"tran", u"transaction"});
    };
    return std::ranges::adjacent_find(tokens, begins) != tokens.end();
}

} // namespace

TnvScript::TnvScript(QObject* owner)
    : TnvScript(owner, FindDefaultDatabase())
{
}

TnvScript::TnvScript(TnvDatabase& database, QObject* owner)
    : TnvScript(owner, &database)
{
}

TnvScript::TnvScript(QObject* owner, TnvDatabase* database)
    : QObject(owner)
{
    SetDatabase(database);
    TInstanceList<TnvScript>::Add(*this);
}

TnvScript::~TnvScript()
{
    TInstanceList<TnvScript>::Remove(*this);
}

void TnvScript::SetDatabase(TnvDatabase* database)
{
    FDatabase = database;
    FScript.SetConnection(database ? database->Connection() : nullptr);
}

void TnvScript::Execute()
{
    // Asks for the connection anew, since the one bound earlier may belong to another thread.
    SetDatabase(FDatabase);
    if (FDatabase && !FScript.Connection())
        return;
    const TSqlBusyCursor busy;
    TTimingEntry timing(FDatabase, *this, u"Execute"_s);
    timing.Before(SQL());
    const int records = Run();
    timing.After(u"Records: %1"_s.arg(records));
}

/// Returns the number of rows of the first result.
int TnvScript::Run()
{
    try {
        FScript.Execute();
        // Taken before the loop, as OpenNext moves on to later results.
        const int records = FScript.RecordCount();
        // A later statement's error waits behind the results before it.
        while (FScript.Active())
            FScript.OpenNext();
        return records;
    } catch (const Exception&) {
        RollBackOwnTransaction();
        throw;
    }
}

void TnvScript::RollBackOwnTransaction()
{
    // Inside the caller's transaction the server could only roll back both, and that is for the caller to decide.
    TMSConnection* connection = FScript.Connection();
    if (!connection || !connection->Connected() || connection->InTransaction()
        || !BeginsTransaction(FScript.FinalSQL()))
        return;
    try {
        // The script may have failed before its begin or after its commit, so the count is tested
        // first.
        connection->ExecSQL(u"if @@TRANCOUNT > 0 rollback transaction"_s);
    } catch (const Exception& error) {
        // Only logged, so that Run rethrows the statement's error and not this one.
        AddToLogError(error, this, u"RollBack"_s);
    }
}

} // namespace korvale
