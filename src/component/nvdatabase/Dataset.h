#pragma once

// The framework's query. It is bound to a database object, and works through the connection that this gives the
// thread that is using it. It takes numbers as people type them, can post in a transaction and can compress blobs.
// Mind that an open that fails is only logged, and leaves the dataset closed, unless DontHandleException is set.

#include "common/log/LogPorts.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/blob/Compression.h"
#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

class TCBlobStream;

class TnvDataset : public TCustomMSDataSet, public ILogSqlSource {
    Q_OBJECT

public:
    /// Bound to the default database, if there is one.
    explicit TnvDataset(QObject* owner = nullptr);
    explicit TnvDataset(TnvDatabase& database, QObject* owner = nullptr);
    ~TnvDataset() override;

    /// The living datasets that have been given an object name, whatever their name is now, for a report engine.
    static std::vector<TnvDataset*> NamedDatasets();

    TnvDatabase* Database() const { return FDatabase; }
    void SetDatabase(TnvDatabase* database);

    // Opening and running

    void SetActive(bool active) override;
    bool DontHandleException() const { return FDontHandleException; }
    void SetDontHandleException(bool raise) { FDontHandleException = raise; }
    /// Throws, whatever DontHandleException says.
    void Execute() override;
    /// Swallows its errors.
    void Prepare() override;
    /// False is ignored unless the database allows it.
    void SetFetchAll(bool fetchAll) override;
    void SetParam(const QString& name, const QString& value);
    void SetParam(const QString& name, int value);

    // Fields

    /// Makes the data fields anew from the server's columns; see FieldRebuild.h.
    virtual void RebuildFields();
    bool RebuildFieldsBeforeOpen() const { return FRebuildFieldsBeforeOpen; }
    void SetRebuildFieldsBeforeOpen(bool rebuild) { FRebuildFieldsBeforeOpen = rebuild; }
    bool FieldNamesToUpperCase() const { return FFieldNamesToUpperCase; }
    void SetFieldNamesToUpperCase(bool upperCase) { FFieldNamesToUpperCase = upperCase; }
    /// Tolerant entry of numbers; see NumberEntry.h. With it an open makes every field writable and optional.
    bool FloatFormatFix() const { return FFloatFormatFix; }
    void SetFloatFormatFix(bool fix) { FFloatFormatFix = fix; }
    /// Throw EConvertError for a text that is no number even when cleaned.
    static QVariant StrToFloatFix(const QString& text);
    static QVariant StrToIntFix(const QString& text);

    // Writing

    void Post() override;
    /// Whether Post runs in a transaction of its own when none is open.
    bool AutoTransactOnPost() const { return FAutoTransactOnPost; }
    void SetAutoTransactOnPost(bool automatic) { FAutoTransactOnPost = automatic; }
    /// Sets AutoTransactOnPost for an Oracle database.
    void OraLobOptions(bool disableAutoCommit);
    bool Editable() const { return !ReadOnly(); }
    void SetEditable(bool editable) { SetReadOnly(!editable); }
    /// The table that the referential statements write.
    const QString& RITable() const { return FRITable; }
    /// Another table drops the key-change map.
    void SetRITable(const QString& table);
    /// A line FIELD=PROCEDURE for each key field of that table, once a post has asked for them; see KeyChange.h.
    std::optional<TStringList> slFieldsChangePKey;
    bool AllowRIUpdate() const;
    /// The kinds of update statement that are not sent.
    TStatementTypes IgnoreSQL() const { return FIgnoreSQL; }
    void SetIgnoreSQL(TStatementTypes types) { FIgnoreSQL = types; }
    /// After every Post, also one that failed.
    std::function<void(TDataSet& dataSet, bool fromError)> AfterPostEx;

    // Blobs. Compressed ones are recognised and read whatever these say.

    std::unique_ptr<QIODevice> CreateBlobStream(TField& field, TBlobStreamMode mode) override;
    static bool CanCompressField(const TField& field);
    bool CompressBlobs() const { return FCompressBlobs; }
    void SetCompressBlobs(bool compress) { FCompressBlobs = compress; }
    TnvCompressionAlgorithm CompressionAlg() const { return FCompressionAlg; }
    void SetCompressionAlg(TnvCompressionAlgorithm algorithm) { FCompressionAlg = algorithm; }
    TnvCompressionLevel CompressionLevel() const { return FCompressionLevel; }
    void SetCompressionLevel(TnvCompressionLevel level) { FCompressionLevel = level; }
    /// Changes the three options for one field.
    std::function<void(TField&, bool& compress, TnvCompressionAlgorithm&, TnvCompressionLevel&)>
        OnGetCompressionOptions;

    // The client's options

    bool QueryRecCount() const { return Options().QueryRecCount; }
    /// The option cannot be turned on.
    void SetQueryRecCount(bool /*query*/) { Options().QueryRecCount = false; }
    int DetailDelay() const { return Options().DetailDelay; }
    void SetDetailDelay(int milliseconds) { Options().DetailDelay = milliseconds; }
    bool LocalMasterDetail() const { return Options().LocalMasterDetail; }
    void SetLocalMasterDetail(bool local) { Options().LocalMasterDetail = local; }
    bool NonBlocking() const { return Options().NonBlocking; }
    void SetNonBlocking(bool nonBlocking) { Options().NonBlocking = nonBlocking; }
    bool StrictUpdate() const { return Options().StrictUpdate; }
    void SetStrictUpdate(bool strict) { Options().StrictUpdate = strict; }
    bool TrimFixedChar() const { return Options().TrimFixedChar; }
    void SetTrimFixedChar(bool trim) { Options().TrimFixedChar = trim; }
    bool TrimVarChar() const { return Options().TrimVarChar; }
    void SetTrimVarChar(bool trim) { Options().TrimVarChar = trim; }

    // Kept for the dataset's users; the dataset itself reads none of them.

    const QString& UpdatingTable() const { return FUpdatingTable; }
    void SetUpdatingTable(const QString& table) { FUpdatingTable = table; }
    const QString& KeyFields() const { return FKeyFields; }
    void SetKeyFields(const QString& fieldNames) { FKeyFields = fieldNames; }
    void AbortPost() { FAbortPost = true; }
    void AbortDelete() { FAbortDelete = true; }
    TStringList slTag, PrimaryColNames, SQLLock;
    QString LastError;
    int TransactionCount = 0;
    bool AutoCalcFields = false, Cached = false, LocateInsert = false, RequestLive = false, AddRowidToSQL = false;
    bool ORACompatibility = true;

    QString LogSQL() const override { return SQL(); }
    QString LogUpdatingTable() const override { return FUpdatingTable; }

protected:
    virtual void DoAfterPostEx(TDataSet& dataSet, bool fromError);

    void OpenCursor() override;
    void CreateFields() override;
    void DoBeforeOpen() override;
    void DoAfterOpen() override;
    void DoBeforeClose() override;
    void DoBeforeEdit() override;
    void DoBeforePost() override;
    std::unique_ptr<TMSDataSetService> CreateService() override;
    void DoAfterUpdateExecute(TStatementTypes types, TParams& params) override;
    void InternalInitFieldDefs() override;
    bool InternalRefresh() override;
    void InternalPost() override;
    void InternalDelete() override;

    /// Moves to the calling thread's connection, unless the program has given the dataset one of its own.
    void FollowThread();

    bool FAbortPost = false;
    bool FAbortDelete = false;

private:
    TnvDataset(QObject* owner, TnvDatabase* database);

    void OpenLogged();
    void PostInTransaction();
    void FlushBlobStreams();
    TParam& InputParam(const QString& name);

    QPointer<TnvDatabase> FDatabase;
    const TMSConnection* FPooledConnection = nullptr; ///< Only compared.
    bool FDontHandleException = false;
    QString FOpenedSQL;
    bool FRebuildFieldsBeforeOpen = false;
    bool FFieldNamesToUpperCase = false;
    bool FFloatFormatFix = true;
    bool FAutoTransactOnPost = false;
    QString FRITable;
    TStatementTypes FIgnoreSQL;
    bool FCompressBlobs = false;
    TnvCompressionAlgorithm FCompressionAlg = TnvCompressionAlgorithm::caZLIB;
    TnvCompressionLevel FCompressionLevel = TnvCompressionLevel::clNormal;
    std::vector<QPointer<TCBlobStream>> FBlobWriters;
    QString FUpdatingTable;
    QString FKeyFields;
};

/// The base of the dataset cache's queries.
class TnvDatasetCacheBase : public TnvDataset {
    Q_OBJECT

public:
    using TnvDataset::TnvDataset;
};

} // namespace korvale
