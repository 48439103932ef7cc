/*
 * Calls a stored procedure through an inner dataset and reports ExecProc and Execute to the log.
 * Before a call, Bound gives the dataset its connection: the one from SetConnection if there is
 * one, otherwise the database's. ExecProc lets errors through, while Execute offers them to
 * OfferError, then logs and swallows them unless told to throw. Moving through the rows uses the
 * dataset as the last run left it.
 */
#include "component/nvdatabase/StoredProc.h"

#include "common/log/Log.h"
#include "component/nvdatabase/BusyCursor.h"
#include "component/nvdatabase/InstanceList.h"
#include "component/nvdatabase/hooks/Reporting.h"
#include "platform/Text.h"

namespace korvale {

TnvStoredProc::TnvStoredProc(QObject* owner)
    : TnvStoredProc(owner, FindDefaultDatabase())
{
    if (FDatabase)
        FDatabase->Setup();
}

TnvStoredProc::TnvStoredProc(TnvDatabase& database, QObject* owner)
    : TnvStoredProc(owner, &database)
{
    SetDatabase(&database);
}

TnvStoredProc::TnvStoredProc(QObject* owner, TnvDatabase* database)
    : QObject(owner)
    , FDatabase(database)
{
    SetTrimVarChar(true);
    TInstanceList<TnvStoredProc>::Add(*this);
}

TnvStoredProc::~TnvStoredProc()
{
    TInstanceList<TnvStoredProc>::Remove(*this);
}

// A null database leaves the dataset on the connection it already has.
void TnvStoredProc::SetDatabase(TnvDatabase* database)
{
    FDatabase = database;
    if (database)
        FDataset.SetConnection(database->Connection());
}

void TnvStoredProc::SetStoredProcName(const QString& name)
{
    // With no connection yet, the database is connected and then set again, because that second
    // SetDatabase is what hands the new connection to the dataset.
    if (FDatabase && !FDataset.Connection() && !name.isEmpty()) {
        FDatabase->SetConnected(true);
        SetDatabase(FDatabase);
    }
    FDataset.SetStoredProcName(name);
}

/// The inner dataset, on the calling thread's connection.
TMSStoredProc& TnvStoredProc::Bound()
{
    if (FOwnConnection)
        FDataset.SetConnection(FOwnConnection);
    else if (!StoredProcName().isEmpty())
        SetDatabase(FDatabase);
    return FDataset;
}

void TnvStoredProc::ExecProc()
{
    const TSqlBusyCursor busy;
    TTimingEntry timing(FDatabase, *this, u"ExecProc "_s + StoredProcName());
    // Listing the parameters may read them from the server, so it is done only for a call that is
    // logged.
    if (timing.IsLogged())
        timing.Before(CallText(ParamListText()));
    Bound().ExecProc();
    timing.After(RecordsText());
}

void TnvStoredProc::Execute()
{
    const TSqlBusyCursor busy;
    TTimingEntry timing(FDatabase, *this, u"Execute "_s + StoredProcName());
    // Built whether logged or not, because the error message below needs it too.
    const QString paramList = ParamListText();
    timing.Before(CallText(paramList));
    try {
        if (FDatabase)
            SetFetchAll(true);
        Bound().Execute();
    } catch (const Exception& error) {
        const QString message = u"Sp. name --> %1\r\nParameters -->%2"_s.arg(StoredProcName(), paramList);
        OfferError(FDatabase, error, *this, u"On Execute SQL: "_s + message, !FDontHandleException);
        if (FDontHandleException)
            throw;
        AddToLogError(error, this, u"OnExecute. "_s + message);
    }
    timing.After(RecordsText());
}

void TnvStoredProc::Open()
{
    const TSqlBusyCursor busy;
    Bound().Open();
}

bool TnvStoredProc::OpenNext()
{
    const TSqlBusyCursor busy;
    // An open dataset keeps its connection, since its next result comes from where the current one
    // did; only a closed one is bound afresh.
    return (Active() ? FDataset : Bound()).OpenNext();
}

void TnvStoredProc::Last()
{
    const TSqlBusyCursor busy;
    FDataset.Last();
}

void TnvStoredProc::SetFetchAll(bool fetchAll)
{
    // Without multiple active result sets, unread rows would keep the connection from running
    // anything else, so false becomes true; it does so without a database as well.
    FDataset.SetFetchAll(fetchAll || !FDatabase || !FDatabase->MultipleActiveResultSets());
}

// The parameters are read from the server when first asked for. Should that fail, the call meets the error again.
QString TnvStoredProc::ParamListText()
{
    QStringList entries;
    try {
        for (const TParam& param : Params())
            entries << u"@%1 := %2"_s.arg(param.Name(), param.AsString());
    } catch (const Exception&) {
        return {};
    }
    return entries.join(LineBreak);
}

QString TnvStoredProc::CallText(const QString& paramList) const
{
    return u"%1(%2)"_s.arg(StoredProcName(), paramList);
}

QString TnvStoredProc::RecordsText() const
{
    return u"records: %1"_s.arg(RecordCount());
}

} // namespace korvale
