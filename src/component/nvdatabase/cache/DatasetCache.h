#pragma once

// One query of a cache: its text and parameters, the rows that it last gave, the copies made of such rows, and the
// tables whose change makes them stale. It is itself never written to; its copies are.

#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/cache/VirtualTableCache.h"

namespace korvale {

class TCacheDataset;

class TnvDatasetCache : public TnvDatasetCacheBase, public ILinkObjectSupport {
    Q_OBJECT

public:
    /// Without a database it is bound to the default one.
    TnvDatasetCache(QObject* owner, TCacheDataset& cache, TnvDatabase* database);
    ~TnvDatasetCache() override;

    /// One name, or several as comma text.
    virtual void AddCheckTable(const QString& table);
    QStringList CheckTables() const;
    bool ChecksAnyOf(const QStringList& tables) const;

    /// The ";"-separated fields that the built statements leave out.
    const QString& IgnoreFields() const { return FIgnoreFields; }
    void SetIgnoreFields(const QString& fieldNames) { FIgnoreFields = fieldNames; }

    /// How often the server was asked for the rows.
    int Queries() const { return FCountQueries; }
    /// How often a copy was handed out again, or written.
    int Visits() const { return FCountVisits; }
    virtual void Visit() { ++FCountVisits; }

    /// The oldest first.
    std::vector<TCachedCopy> Copies() const;
    /// Safe on any thread.
    void CacheToTrash();
    void RemoveCache4LinkObject(const QObject* object);

protected:
    void DoAfterOpen() override;
    void DoAfterRefresh() override;
    void DoBeforeInsert() override;
    void DoBeforePost() override;

private:
    friend class TCacheDataset;
    friend class TCacheDatasets;
    friend class TVirtualTableCache;

    /// Runs the query on the calling thread's connection. After a failure the client is closed.
    bool LoadClient();
    /// A dropped copy that someone still holds is trashed, since it would hear of no change any more.
    void DropCopies(const std::function<bool(const TVirtualTableCache&)>& unwanted);

    TnvCacheClientDataset FClient;
    QString FIgnoreFields;
    std::atomic<int> FCountQueries = 0;
    std::atomic<int> FCountVisits = 0;

    // Under the cache-list lock.
    TCacheDataset* FCache;
    std::vector<TCachedCopy> FVirtualCache;
    QStringList FListCheckTables;
    bool FClientIsStale = false; ///< The copies were trashed after the client's query had started.
    /// Within a transaction of its thread, which may yet be rolled back.
    bool FClientReadInTransaction = false;
    bool FHasUserParam = false;
};

} // namespace korvale
