#pragma once

// Keeps the results of repeated parameterised queries in memory. A user derives a class from TCacheDatasets, with a
// QPointer<TnvDatasetCache> for each query, and reads like this:
//
//     if (PrepareCacheDataset(FItems, u"tItems"_s))
//         FItems->SetSQL(...);
//     FItems->ParamByName(...).SetAsInteger(id);
//     TCachedCopy copy;
//     if (!TryGetCachedCopy(*FItems, copy) && RefreshTable(*FItems, true, true))
//         copy = GetCachedCopy(*FItems);
//
// A cache serves one thread at a time. The class operations may be called from any.

#include "component/nvdatabase/cache/DBChange.h"
#include "component/nvdatabase/cache/DatasetCache.h"
#include "component/nvdatabase/threads/ThreadedObject.h"

namespace korvale {

class TCacheDataset : public QObject, public InvThreadedObject {
    Q_OBJECT

public:
    ~TCacheDataset() override;

    /// Makes `dataSet` a cached dataset on that database, or on the default one, unless it already is. Returns
    /// whether it is new, and so still needs its text. The cache owns it.
    virtual bool PrepareCacheDataset(
        QPointer<TnvDatasetCache>& dataSet, const QString& checkTable, TnvDatabase* database = nullptr);

    /// Finds a valid copy for the dataset's present parameter values, and puts it on its first record.
    bool TryGetCachedCopy(TnvDatasetCache& dataSet, TCachedCopy& copy);
    /// Such a copy, or else a new one of the rows that RefreshTable read. Unless it read them for these values, the
    /// new copy has no rows and is not handed out again.
    virtual TCachedCopy GetCachedCopy(TnvDatasetCache& dataSet, const QString& indexFieldNames = {});

    /// Trashes every copy. Until as many resumes have followed, none is used twice.
    void CacheSuspend();
    void CacheResume();
    bool IsCacheSuspended() const { return FIsCacheSuspended > 0; }

    /// The tables that its datasets check, sorted.
    QString CachedTables(QChar delimiter) const;
    QString ClassName() const;

    TnvThreadInfo ThreadInfo() const override;
    QObject* ComponentRef() override { return this; }
    void ReleaseFromThread() override;
    void AttachToThread(const TnvThreadInfo& threadInfo) override;

protected:
    explicit TCacheDataset(QObject* owner = nullptr);

    /// Frees the datasets that PrepareCacheDataset made.
    void FreeDatasets();

private:
    friend class TCacheDatasets;
    friend class TnvDatasetCache;

    /// Under the cache-list lock, like the two lists below.
    static std::vector<TCacheDataset*>& Instances();

    std::vector<TnvDatasetCache*> FCreatedDatasets;
    std::vector<TnvDatasetCache*> FAllTnvDatasetCache;
    std::atomic<int> FIsCacheSuspended = 0;
    TnvThreadInfo FThreadInfo = TnvThreadInfo::OfCurrentThread(); ///< Under the thread registry's lock.
};

class TCacheDatasets : public TCacheDataset {
    Q_OBJECT

public:
    /// Reads the dataset's rows from the server: again if it has read them before, else only with `doOpen`.
    /// Returns false after an error, which is logged and left in the dataset's `LastError`.
    static bool RefreshTable(TnvDatasetCache& table, bool doOpen, bool move2First);

    /// The tables changed since the last poll, which unless forced is made at most once in five seconds.
    static TDBChange DBReadTableChange(bool force);
    /// Polls, and trashes the copies that check a changed table, except where the query has the parameter nUserId.
    static void DBChecks(bool force);
    static void pSV_TableChgLogChk(int secondsPassed, QString& changed);

    // These four do nothing while a worker thread of the framework exists: one that has been told to end exists
    // until it has ended.
    static void RemovesCache();
    static void RemovesCacheExpired();
    static void RemovesCacheTrash();
    static void RemovesCacheInUse();

    static void RemovesCacheForTables(const QString& tableNames, QChar delimiter);
    static void CacheSuspends();
    static void CacheResumes();
    static QString CachedTablesForClass(const QString& className, QChar delimiter);

    /// Writes a row for each class of cache into an open table that has the fields acOperation, anGroups,
    /// anObjectsInUse, anObjectsExpired, anTrash, anCachedQueries and anDBQueries. Skipped while the lists are busy.
    static void GenerateMemoryReport(TMemoryTable& report);

    /// Starts the poll anew, as the first use of the cache does by itself.
    static void Initialize();
    /// Frees the pooled caches: those that worker threads are using as their threads end, with their datasets.
    static void Finalize();

protected:
    using TCacheDataset::TCacheDataset;

private:
    static void ForEachDataset(const std::function<void(TnvDatasetCache&)>& visit);
    static void FreeAllDatasets();
    static void RemoveCopies(const std::function<bool(const TVirtualTableCache&)>& unwanted);
};

} // namespace korvale
