#pragma once

// The result of a lookup's query. An open brings the first rows at once; a thread fetches the rest, which the
// provider takes over page by page on its own thread: from the event loop, or inside WaitForRows.

#include "dataaccess/Errors.h"
#include "dataaccess/provider/Interfaces.h"
#include "dataaccess/provider/MemoryDataSet.h"

namespace korvale {

class TVoFetchThread;
struct TVoConnectionTransport;
struct TVoQueryContext;

/// Setting `carryOn` swallows the error.
using TVoErrorEvent =
    std::function<void(TVoConnection* connection, qint64 fetchId, const EVoDataProviderError& error, bool& carryOn)>;
/// `current` is ProgressStarted, then the number of rows so far, then ProgressEnded.
using TVoProgressEvent = std::function<void(qint64 fetchId, int current, int total, bool reliable)>;

class TVoDataProvider final : public QObject, public IVoDataProviderEx {
    Q_OBJECT

public:
    static constexpr int ProgressStarted = -1;
    static constexpr int ProgressEnded = -2;

    /// `reference` is the control that the provider serves, and may be an IVoKeyOrderSource. It is not the parent.
    explicit TVoDataProvider(QObject* reference = nullptr);
    /// Cancels a running fetch. A server that does not answer the cancel holds this up for six seconds at most.
    ~TVoDataProvider() override;

    void SetReference(QObject* reference) { FReference = reference; }
    /// Null detaches the grid.
    void AttachToGrid(IVoGrid* grid) { FGrid = grid; }
    /// The same object for as long as the provider lives.
    TVoMemoryDataSet& DataSet() { return FRows; }
    const TVoDataProviderOpenParams& LastParams() const { return FLastParams; }
    /// Whether a source's field of this type is held as text.
    static bool ConvertToString(TFieldType type) { return IsBlobType(type); }

    /// Takes over pages until there are so many rows or the fetch has ended. On the application's thread its events go
    /// on meanwhile. A quit of the application, or the provider's end, ends the wait and the operation that waits:
    /// EAbort is raised, and a quit stays for the application's loop.
    void WaitForRows(int count = std::numeric_limits<int>::max());

    bool GetActive() const override { return FActive; }
    bool IsEditing() const override;
    bool GetIsFetching() const override { return FIsFetching; }
    bool GetIsHibernating() const override { return FIsHibernating; }
    TField& GetField(int index) const override { return FRows.Fields()[index]; }
    int GetFieldCount() const override { return FRows.FieldCount(); }
    TField& FieldByName(const QString& name) const override { return FRows.FieldByName(name); }
    TField* FindField(const QString& name) const override { return FRows.FindField(name); }
    int GetRecordCount() const override;
    bool IsRecordAvailable(int recNo) const override;
    int GetRecNo() const override { return FRecNo; }
    void SetRecNo(int recNo) override;
    bool Locate(const QStringList& keyNames, const QVariantList& values, TLocateOptions options = {}) override;
    QVariant GetFieldValue(int index) override;
    QVariant GetResultValue(int recNo = 0) override;
    QString GetDisplayValue(int recNo = 0) override;
    QVariantList GetRowValues() const override;
    void Close() override;
    void Hibernate(int recNo) override;
    void Refresh() override;
    void Resort(const TVoSQLOrderBy& orderBy) override;
    void Edit() override;
    void Post() override;
    void Cancel() override;
    int MoveToRecord(int recNo) override;
    IVoRecord& Record() override;
    qint64 Open(const TVoDataProviderOpenParams& params) override;
    TVoSQLOrderBy GetLastOrderBy() const override { return FLastOrderBy; }

    /// An error of the background fetch, once, at its end. Unless this swallows it, it is raised.
    TVoErrorEvent OnError;
    TVoProgressEvent OnProgress;
    /// For the parameters that the data source's own SQL has.
    TVoParamValueRequiredEvent OnParamValueRequired;
    /// Takes what is raised while the event loop delivers rows. Without it, the user is shown the message.
    std::function<void(const std::exception_ptr&)> OnUnhandledException;

protected:
    void customEvent(QEvent* event) override;

private:
    class TRecord;
    struct TWait;

    void CheckActive() const;
    void MoveToCurrentRecord(int recNo);
    void ClearResult();
    void KeepOnlyRecord(int recNo);
    void WakeOnKeptRow();
    void Progress(qint64 fetchId, int current, int total, bool reliable) const;

    TVoQueryContext QueryContext() const;
    void OpenStatement(qint64 fetchId);
    void OpenDataSet(qint64 fetchId);
    void StartFetch(std::unique_ptr<TVoConnectionTransport> transport);
    void CreateStructure(const TFieldDefs& columns);
    void AnnounceStart(int total, int available, bool reliable);
    void AnnounceEnd(qint64 fetchId, int total);
    void AnnounceRows(int added);
    void Activate();

    bool AwaitsRows(int count) const;
    void WaitWithoutEvents(int count);
    void WaitWithEvents(int count);
    void TakeMessagesWhileWaiting();
    /// The newest fetch's next message, once the cancelled fetches that have ended are gone.
    void TakeNewestMessage();
    void EndWaits();

    void CancelFetch();
    void DropCancelledFetches();
    void AwaitCancelledFetches();
    void HandleMessage(const std::shared_ptr<TVoFetchThread>& fetch);
    void TakePage(TVoFetchThread& fetch);
    void EndFetch(const std::shared_ptr<TVoFetchThread>& fetch);
    void ReportUnhandled(const std::exception_ptr& error) const noexcept;

    QPointer<QObject> FReference;
    IVoGrid* FGrid = nullptr;
    TVoMemoryDataSet FRows;
    std::unique_ptr<TRecord> FRecord;

    bool FActive = false;
    bool FIsFetching = false;
    bool FIsHibernating = false;
    int FRecNo = 0;
    int FPreHibernationRecordCount = -1;
    TVoDataProviderOpenParams FLastParams;
    TVoSQLOrderBy FLastOrderBy;

    /// Grows with every close and hibernation, which makes the pages of an older fetch stale.
    qint64 FLastFetchId = 0;
    qint64 FLastStartedFetchId = 0;
    /// The fetches whose end has not been handled, oldest first. All but the last have been cancelled.
    std::vector<std::shared_ptr<TVoFetchThread>> FFetches;
    /// The innermost of the WaitForRows that run events, which take the fetch's messages while they last.
    TWait* FWait = nullptr;
};

} // namespace korvale
