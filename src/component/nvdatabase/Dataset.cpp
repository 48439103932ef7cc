#include "component/nvdatabase/Dataset.h"

#include "common/log/Log.h"
#include "component/nvdatabase/BusyCursor.h"
#include "component/nvdatabase/InstanceList.h"
#include "component/nvdatabase/blob/CBlobStream.h"
#include "component/nvdatabase/fields/FieldRebuild.h"
#include "component/nvdatabase/fields/NumberEntry.h"
#include "component/nvdatabase/hooks/DatasetHooks.h"
#include "component/nvdatabase/hooks/Reporting.h"
#include "component/nvdatabase/rules/DatasetUpdater.h"
#include "component/nvdatabase/rules/KeyChange.h"
#include "platform/NumberText.h"

namespace korvale {

TnvDataset::TnvDataset(QObject* owner)
    : TnvDataset(owner, FindDefaultDatabase())
{
}

TnvDataset::TnvDataset(TnvDatabase& database, QObject* owner)
    : TnvDataset(owner, &database)
{
}

TnvDataset::TnvDataset(QObject* owner, TnvDatabase* database)
    : TCustomMSDataSet(owner)
{
    Options().DetailDelay = 10;
    Options().ReturnParams = true;
    Options().StrictUpdate = false;
    Options().TrimVarChar = true;
    SetDatabase(database);

    const auto enlist = [this] { TInstanceList<TnvDataset>::Add(*this); };
    connect(this, &QObject::objectNameChanged, this, enlist, Qt::DirectConnection);
    // Connected first, so that a compressing stream writes before the stream under it is collected.
    connect(this, &TDataSet::CollectingEdits, this, &TnvDataset::FlushBlobStreams, Qt::DirectConnection);
}

TnvDataset::~TnvDataset()
{
    TInstanceList<TnvDataset>::Remove(*this);
}

std::vector<TnvDataset*> TnvDataset::NamedDatasets()
{
    return TInstanceList<TnvDataset>::Items();
}

void TnvDataset::SetDatabase(TnvDatabase* database)
{
    FDatabase = database;
    if (!database)
        return;
    SetConnection(database->Connection());
    FPooledConnection = Connection();
}

void TnvDataset::FollowThread()
{
    if (!FDatabase || (Connection() && Connection() != FPooledConnection))
        return;
    ExchangeConnection(FDatabase->Connection());
    FPooledConnection = Connection();
}

void TnvDataset::SetActive(bool active)
{
    if (active == Active())
        return;
    // A failure while closing is told with the statement that was opened.
    if (active)
        FOpenedSQL = SQL();
    try {
        active ? OpenLogged() : TCustomMSDataSet::SetActive(false);
    } catch (const Exception& error) {
        OfferError(FDatabase, error, *this, u"On Open SQL: "_s + FOpenedSQL, !FDontHandleException);
        if (active && FDontHandleException)
            throw;
        if (active)
            AddToLogError(error, this, u"OnOpen. SQL --> "_s + FOpenedSQL);
    }
}

void TnvDataset::OpenLogged()
{
    TTimingEntry timing(FDatabase, *this, u"Open"_s);
    timing.Before(SQL());
    TCustomMSDataSet::SetActive(true);
    if (timing.IsLogged())
        timing.After(u"Records: %1"_s.arg(RecordCount()));
}

void TnvDataset::DoBeforeOpen()
{
    if (TnvDatabase* fallback = FDatabase ? nullptr : FindDefaultDatabase()) {
        fallback->SetConnected(true);
        SetDatabase(fallback);
    }
    if (FDatabase) {
        FollowThread();
        if (FDatabase->ModifyFetchAll() != TnvFetchAllSetting::faDontModify)
            SetFetchAll(FDatabase->ModifyFetchAll() == TnvFetchAllSetting::faTrue);
        if (FRebuildFieldsBeforeOpen)
            RebuildFields();
    }
    TCustomMSDataSet::DoBeforeOpen();
}

void TnvDataset::OpenCursor()
{
    const TSqlBusyCursor busy;
    TCustomMSDataSet::OpenCursor();
}

void TnvDataset::CreateFields()
{
    TCustomMSDataSet::CreateFields();
    if (!FDatabase || !FFieldNamesToUpperCase)
        return;
    for (TField& field : Fields())
        field.SetFieldName(field.FieldName().toUpper());
}

void TnvDataset::DoAfterOpen()
{
    TCustomMSDataSet::DoAfterOpen();
    if (!FFloatFormatFix || !Active())
        return;
    for (TField& field : Fields()) {
        field.SetRequired(false);
        InstallNumberEntry(field);
        field.SetReadOnly(false);
    }
}

void TnvDataset::DoBeforeClose()
{
    TCustomMSDataSet::DoBeforeClose();
    for (TField& field : Fields())
        RemoveNumberEntry(field);
}

void TnvDataset::Execute()
{
    const TSqlBusyCursor busy;
    FollowThread();
    TCustomMSDataSet::Execute();
}

void TnvDataset::Prepare()
{
    try {
        FollowThread();
        TCustomMSDataSet::Prepare();
    } catch (const Exception&) {
        // The open or execute that follows meets the same error, and reports it.
    }
}

void TnvDataset::SetFetchAll(bool fetchAll)
{
    if (fetchAll || (FDatabase && FDatabase->AllowFetchAllFalse()))
        TCustomMSDataSet::SetFetchAll(fetchAll);
}

TParam& TnvDataset::InputParam(const QString& name)
{
    TParam& param = ParamByName(name);
    param.SetParamType(TParamType::ptInput);
    return param;
}

void TnvDataset::SetParam(const QString& name, const QString& value)
{
    InputParam(name).SetAsString(value);
}

void TnvDataset::SetParam(const QString& name, int value)
{
    InputParam(name).SetAsInteger(value);
}

void TnvDataset::RebuildFields()
{
    RebuildDataFields(*this, FFieldNamesToUpperCase);
}

void TnvDataset::InternalInitFieldDefs()
{
    const TSqlBusyCursor busy;
    FollowThread();
    TCustomMSDataSet::InternalInitFieldDefs();
}

bool TnvDataset::InternalRefresh()
{
    const TSqlBusyCursor busy;
    FollowThread();
    return TCustomMSDataSet::InternalRefresh();
}

QVariant TnvDataset::StrToFloatFix(const QString& text)
{
    return StrToFloat(CleanNumberText(text, TNumberMode::nmFloat));
}

QVariant TnvDataset::StrToIntFix(const QString& text)
{
    return StrToInt(CleanNumberText(text, TNumberMode::nmInteger));
}

void TnvDataset::DoBeforeEdit()
{
    FollowThread();
    if (const auto hook = DatasetHooks().BeforeEdit.Handler())
        hook(*this);
    TCustomMSDataSet::DoBeforeEdit();
}

void TnvDataset::Post()
{
    try {
        FollowThread();
        const bool ownTransaction = FAutoTransactOnPost && Connection() && !Connection()->InTransaction();
        ownTransaction ? PostInTransaction() : TCustomMSDataSet::Post();
    } catch (...) {
        DoAfterPostEx(*this, true);
        throw;
    }
    DoAfterPostEx(*this, false);
}

// Not through the database's StartTransact, after whose silent failure the post would go on unprotected.
void TnvDataset::PostInTransaction()
{
    const TSqlBusyCursor busy;
    TMSConnection& connection = UsedConnection();
    connection.StartTransaction();
    try {
        TCustomMSDataSet::Post();
    } catch (...) {
        if (connection.InTransaction())
            connection.Rollback();
        throw;
    }
    if (connection.InTransaction())
        connection.Commit();
}

void TnvDataset::DoAfterPostEx(TDataSet& dataSet, bool fromError)
{
    if (AfterPostEx)
        AfterPostEx(dataSet, fromError);
}

void TnvDataset::InternalPost()
{
    const TSqlBusyCursor busy;
    FollowThread();
    TCustomMSDataSet::InternalPost();
}

void TnvDataset::SetRITable(const QString& table)
{
    if (std::exchange(FRITable, table) != table)
        slFieldsChangePKey.reset();
}

bool TnvDataset::AllowRIUpdate() const
{
    return korvale::AllowRIUpdate(*this);
}

void TnvDataset::DoBeforePost()
{
    MarkChangedKeys(*this);
    TCustomMSDataSet::DoBeforePost();
}

std::unique_ptr<TMSDataSetService> TnvDataset::CreateService()
{
    return std::make_unique<TnvDataSetService>(*this);
}

void TnvDataset::DoAfterUpdateExecute(TStatementTypes types, TParams& params)
{
    if (types.testFlag(TStatementType::stUpdate))
        RunKeyChangeProcedures(*this);
    TCustomMSDataSet::DoAfterUpdateExecute(types, params);
}

void TnvDataset::InternalDelete()
{
    const TSqlBusyCursor busy;
    FollowThread();
    TCustomMSDataSet::InternalDelete();
}

void TnvDataset::OraLobOptions(bool /*disableAutoCommit*/)
{
    if (IsOracleDatabase(FDatabase))
        FAutoTransactOnPost = true;
}

bool TnvDataset::CanCompressField(const TField& field)
{
    using enum TFieldType;
    return field.DataType() == ftBlob || field.DataType() == ftMemo || field.DataType() == ftGraphic;
}

std::unique_ptr<QIODevice> TnvDataset::CreateBlobStream(TField& field, TBlobStreamMode mode)
{
    bool compress = FCompressBlobs;
    TnvCompressionAlgorithm algorithm = FCompressionAlg;
    TnvCompressionLevel level = FCompressionLevel;
    if (OnGetCompressionOptions)
        OnGetCompressionOptions(field, compress, algorithm, level);

    const bool writable = mode != TBlobStreamMode::bmRead;
    if (!CanCompressField(field) || (writable && !compress))
        return TCustomMSDataSet::CreateBlobStream(field, mode);
    // Before there is a writing stream, which would empty the field as it is destroyed.
    if (writable)
        CheckCompressionAlgorithm(algorithm);

    auto stream = std::make_unique<TCBlobStream>(
        TCustomMSDataSet::CreateBlobStream(field, mode), mode == TBlobStreamMode::bmWrite);
    if (writable) {
        stream->SetCompressed(true);
        stream->SetCompressionAlg(algorithm);
        stream->SetCompressionLevel(level);
        std::erase(FBlobWriters, nullptr);
        FBlobWriters.emplace_back(stream.get());
    }
    return stream;
}

void TnvDataset::FlushBlobStreams()
{
    for (const QPointer<TCBlobStream>& writer : FBlobWriters) {
        if (writer)
            writer->Flush();
    }
}

} // namespace korvale
