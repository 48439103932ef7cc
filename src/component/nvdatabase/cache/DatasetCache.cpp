/*
 * Runs one cached query against the server, moves its rows into a client dataset and keeps the
 * list of copies made from such rows. LoadClient fills the client; the copies are trashed or
 * dropped later, as tables change or memory is cleared. The lists and the flags about the client's
 * rows are shared between threads under the cache-list lock, which is recursive, so methods that
 * hold it may call one another.
 */
#include "component/nvdatabase/cache/DatasetCache.h"

#include "common/log/Log.h"
#include "component/nvdatabase/cache/CacheDatasets.h"
#include "component/nvdatabase/cache/CacheLock.h"
#include "component/nvdatabase/cache/StdSQLDatasets.h"
#include "platform/DelimitedText.h"
#include "platform/Text.h"

namespace korvale {

TnvDatasetCache::TnvDatasetCache(QObject* owner, TCacheDataset& cache, TnvDatabase* database)
    : TnvDatasetCacheBase(owner)
    , FCache(&cache)
{
    if (database && database != Database())
        SetDatabase(database);
    const std::lock_guard lock(CacheListLock());
    cache.FAllTnvDatasetCache.push_back(this);
}

TnvDatasetCache::~TnvDatasetCache()
{
    const std::lock_guard lock(CacheListLock());
    // Copies that are still held elsewhere outlive the dataset, so they are trashed while it can
    // still reach them.
    CacheToTrash();
    if (FCache) {
        std::erase(FCache->FAllTnvDatasetCache, this);
        std::erase(FCache->FCreatedDatasets, this);
    }
}

void TnvDatasetCache::AddCheckTable(const QString& table)
{
    const std::lock_guard lock(CacheListLock());
    for (const QString& name : SplitDelimitedText(table)) {
        // Given "Items,items,Users", an empty list takes Items and Users: case is ignored, and the
        // first spelling stays.
        if (!name.isEmpty() && !FListCheckTables.contains(name, Qt::CaseInsensitive))
            FListCheckTables << name;
    }
}

QStringList TnvDatasetCache::CheckTables() const
{
    const std::lock_guard lock(CacheListLock());
    return FListCheckTables;
}

bool TnvDatasetCache::ChecksAnyOf(const QStringList& tables) const
{
    return std::ranges::any_of(
        CheckTables(), [&](const QString& table) { return tables.contains(table, Qt::CaseInsensitive); });
}

std::vector<TCachedCopy> TnvDatasetCache::Copies() const
{
    const std::lock_guard lock(CacheListLock());
    // The caller gets a vector of its own and can go through it without the lock while the list
    // changes.
    return FVirtualCache;
}

void TnvDatasetCache::CacheToTrash()
{
    const std::lock_guard lock(CacheListLock());
    FClientIsStale = true;
    for (const TCachedCopy& copy : FVirtualCache)
        copy->Trash();
}

void TnvDatasetCache::RemoveCache4LinkObject(const QObject* object)
{
    if (!LinkObjectExists(object))
        return;
    for (const TCachedCopy& copy : Copies()) {
        if (copy->LinkObjectExists(object))
            copy->Trash();
    }
}

void TnvDatasetCache::DropCopies(const std::function<bool(const TVirtualTableCache&)>& unwanted)
{
    const std::lock_guard lock(CacheListLock());
    // The list is emptied and refilled in its old order: of A, B and C with B unwanted, A and C
    // remain.
    for (const TCachedCopy& copy : std::exchange(FVirtualCache, {})) {
        if (unwanted(*copy))
            copy->Trash();
        else
            FVirtualCache.push_back(copy);
    }
}

bool TnvDatasetCache::LoadClient()
{
    FClient.DeleteFields();
    LastError.clear();
    try {
        Close();
        const bool inTransaction = Database() && Database()->InTransaction();
        {
            const std::lock_guard lock(CacheListLock());
            // Reset before the query starts: a CacheToTrash from another thread during Open sets
            // it again, and a later reset would lose that.
            FClientIsStale = false;
            FClientReadInTransaction = inTransaction;
            FHasUserParam = FindParam(u"nUserId"_s) != nullptr;
        }
        Open();
        if (Active())
            FClient.Load(*this, Params());
        Close();
    } catch (const Exception& error) {
        LastError = error.Message();
        AddToLogError(error, this, u"RefreshTable"_s);
    }
    return FClient.Active();
}

void TnvDatasetCache::DoAfterOpen()
{
    // Counted once the query has opened, so a failed try does not add to the figure.
    ++FCountQueries;
    if (!IsBlank(UpdatingTable()))
        sqlSetViewUpdate(*this, UpdatingTable(), FIgnoreFields);
    TnvDatasetCacheBase::DoAfterOpen();
}

void TnvDatasetCache::DoAfterRefresh()
{
    TnvDatasetCacheBase::DoAfterRefresh();
    ++FCountQueries;
}

void TnvDatasetCache::DoBeforeInsert()
{
    TnvDatasetCacheBase::DoBeforeInsert();
    Abort();
}

void TnvDatasetCache::DoBeforePost()
{
    TnvDatasetCacheBase::DoBeforePost();
    Abort();
}

} // namespace korvale
