// The operations on all the caches of the process.

#include "component/nvdatabase/cache/CacheDatasets.h"

#include "component/nvdatabase/cache/CacheDatasetsThreadPool.h"
#include "component/nvdatabase/cache/CacheLock.h"
#include "component/nvdatabase/threads/ThreadBase.h"
#include "component/nvdatabase/threads/ThreadRunner.h"
#include "platform/DelimitedText.h"
#include "platform/Text.h"

namespace korvale {

using enum TCacheState;

namespace {

// One that has been told to end has left the registry, but may still be reading through its cache.
bool AnyWorkerExists()
{
    return TnvThreadBase::ThreadCount() > 0 || TThreadRunner::AnyRunning();
}

bool IsInUse(const TVirtualTableCache& copy)
{
    return copy.CacheState() == cstActive;
}

bool IsTrash(const TVirtualTableCache& copy)
{
    const TCacheState state = copy.CacheState();
    return state == cstTrash || state == cstNone || state == cstInvalid;
}

// Sums for the caches of one class name. In use and trash exclude each other, but expiry is asked
// separately, so the three need not add up to the number of copies.
struct TMemoryFigures {
    int Groups = 0;
    int InUse = 0;
    int Expired = 0;
    int Trash = 0;
    int CachedQueries = 0;
    int DBQueries = 0;

    void Add(const TnvDatasetCache& dataSet)
    {
        ++Groups;
        CachedQueries += dataSet.Visits();
        DBQueries += dataSet.Queries();
        for (const TCachedCopy& copy : dataSet.Copies()) {
            InUse += IsInUse(*copy) ? 1 : 0;
            Expired += copy->IsExpired() ? 1 : 0;
            Trash += IsTrash(*copy) ? 1 : 0;
        }
    }

    void WriteTo(TDataSet& report, const QString& name) const
    {
        // The class name is the key: a later report into the same table overwrites the row instead
        // of adding a second one.
        if (report.Locate(u"acOperation"_s, name))
            report.Edit();
        else
            report.Insert();
        report.SetFieldValues(
            u"acOperation;anGroups;anObjectsInUse;anObjectsExpired;anTrash;anCachedQueries;anDBQueries"_s,
            QVariantList{name, Groups, InUse, Expired, Trash, CachedQueries, DBQueries});
        report.Post();
    }
};

} // namespace

// The lock is held through every visit. It is recursive, so a visitor may call methods that take
// it again, such as CacheToTrash, but it must not create or destroy a dataset, which would change
// the list under the loop.
void TCacheDatasets::ForEachDataset(const std::function<void(TnvDatasetCache&)>& visit)
{
    const std::lock_guard lock(CacheListLock());
    for (const TCacheDataset* cache : Instances()) {
        for (TnvDatasetCache* dataSet : cache->FAllTnvDatasetCache)
            visit(*dataSet);
    }
}

bool TCacheDatasets::RefreshTable(TnvDatasetCache& table, bool doOpen, bool move2First)
{
    table_poll::NoteAction();
    // Taken before LoadClient, which leaves the client closed when it fails. A client with rows
    // thus gets up to two tries, and a closed one with doOpen gets one.
    const bool wasOpen = table.FClient.Active();
    if (!wasOpen && !doOpen)
        return true;
    // A refresh gets a second try, which mends a connection that has dropped in the meantime.
    bool loaded = table.LoadClient();
    if (!loaded && wasOpen)
        loaded = table.LoadClient();
    if (loaded && move2First)
        table.FClient.First();
    return loaded;
}

TDBChange TCacheDatasets::DBReadTableChange(bool force)
{
    if (const std::optional<TDBChange> change = table_poll::Read(force))
        return *change;
    // A poll that is not due and one that failed look alike here: no tables, and the present time
    // as TimeFrom.
    TDBChange nothing;
    nothing.Clear();
    return nothing;
}

void TCacheDatasets::DBChecks(bool force)
{
    // Polled before the cache-list lock is taken, so that other threads can use the caches while
    // the server answers.
    const std::optional<TDBChange> change = table_poll::Read(force);
    if (!change)
        return;
    ForEachDataset([&](TnvDatasetCache& dataSet) {
        if (!dataSet.FHasUserParam && change->AnyTableChanged(dataSet.CheckTables()))
            dataSet.CacheToTrash();
    });
}

void TCacheDatasets::pSV_TableChgLogChk(int secondsPassed, QString& changed)
{
    // Goes past the shared poll, whose time window stays as it is. A failed question gives an
    // empty string.
    changed = table_poll::ChangedTables(secondsPassed).value_or(QString());
}

void TCacheDatasets::FreeAllDatasets()
{
    std::vector<TnvDatasetCache*> created;
    {
        const std::lock_guard lock(CacheListLock());
        // Each list is emptied here and the datasets are deleted after the loop, because a
        // dataset's destructor erases it from its cache's lists.
        for (TCacheDataset* cache : Instances())
            std::ranges::copy(std::exchange(cache->FCreatedDatasets, {}), std::back_inserter(created));
    }
    qDeleteAll(created);
}

void TCacheDatasets::RemovesCache()
{
    if (!AnyWorkerExists())
        FreeAllDatasets();
}

void TCacheDatasets::RemoveCopies(const std::function<bool(const TVirtualTableCache&)>& unwanted)
{
    if (!AnyWorkerExists())
        ForEachDataset([&](TnvDatasetCache& dataSet) { dataSet.DropCopies(unwanted); });
}

void TCacheDatasets::RemovesCacheExpired()
{
    RemoveCopies(&TVirtualTableCache::IsExpired);
}

void TCacheDatasets::RemovesCacheTrash()
{
    RemoveCopies(IsTrash);
}

void TCacheDatasets::RemovesCacheInUse()
{
    RemoveCopies(IsInUse);
}

void TCacheDatasets::RemovesCacheForTables(const QString& tableNames, QChar delimiter)
{
    const QStringList tables = SplitDelimitedText(tableNames, {.Delimiter = delimiter});
    // Marks copies instead of freeing them, so it needs no check for workers. Unlike DBChecks, it
    // includes queries with the parameter nUserId.
    ForEachDataset([&](TnvDatasetCache& dataSet) {
        if (dataSet.ChecksAnyOf(tables))
            dataSet.CacheToTrash();
    });
}

void TCacheDatasets::CacheSuspends()
{
    const std::lock_guard lock(CacheListLock());
    std::ranges::for_each(Instances(), &TCacheDataset::CacheSuspend);
}

void TCacheDatasets::CacheResumes()
{
    const std::lock_guard lock(CacheListLock());
    std::ranges::for_each(Instances(), &TCacheDataset::CacheResume);
}

QString TCacheDatasets::CachedTablesForClass(const QString& className, QChar delimiter)
{
    const std::lock_guard lock(CacheListLock());
    for (const TCacheDataset* cache : Instances()) {
        // The first cache with that name answers; further ones of the class are not asked.
        if (SameText(cache->ClassName(), className))
            return cache->CachedTables(delimiter);
    }
    return {};
}

void TCacheDatasets::GenerateMemoryReport(TMemoryTable& report)
{
    std::unique_lock lock(CacheListLock(), std::try_to_lock);
    if (!lock)
        return;
    std::map<QString, TMemoryFigures> figuresByClass;
    for (const TCacheDataset* cache : Instances()) {
        // Caches of one class share an entry: two with three and four datasets give Groups 7. A
        // class whose caches have no datasets still gets a row of zeros.
        TMemoryFigures& figures = figuresByClass[cache->ClassName()];
        for (const TnvDatasetCache* dataSet : cache->FCreatedDatasets)
            figures.Add(*dataSet);
    }
    // The figures are complete by now, so the table is written without holding up the caches.
    lock.unlock();

    if (figuresByClass.empty())
        report.Clear();
    for (const auto& [name, figures] : figuresByClass)
        figures.WriteTo(report, name);
}

void TCacheDatasets::Initialize()
{
    table_poll::Restart();
}

void TCacheDatasets::Finalize()
{
    // A cache bound to a thread other than the caller's or the main one is only handed over here,
    // to be freed once it is unused.
    CacheDatasetsThreadPool().FreeAllClasses();
}

} // namespace korvale
