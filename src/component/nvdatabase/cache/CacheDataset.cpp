// One cache. The operations on all of them are in CacheDatasets.cpp.

#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/cache/CacheDatasets.h"
#include "component/nvdatabase/cache/CacheDatasetsThreadPool.h"
#include "component/nvdatabase/cache/CacheLock.h"
#include "component/nvdatabase/threads/RegistryLock.h"
#include "component/nvdatabase/threads/ThreadBase.h"
#include "platform/StringList.h"
#include "platform/TypeName.h"

namespace korvale {

namespace {

constexpr size_t MaxCopies = 50;

/// What the last reader left half done must not fail the next one, and a filter that it set must not hide rows.
void Rewind(TVirtualTableCache& copy)
{
    for (const bool cancelFirst : {false, true}) {
        try {
            if (cancelFirst)
                copy.Cancel();
            copy.SetFiltered(false);
            copy.First();
            return;
        } catch (const Exception&) {
            // Even a copy that will not move has the right rows.
        }
    }
}

} // namespace

std::vector<TCacheDataset*>& TCacheDataset::Instances()
{
    // Never destroyed: a cache that is itself a static object may outlive any other.
    static auto& instances = *new std::vector<TCacheDataset*>;
    return instances;
}

TCacheDataset::TCacheDataset(QObject* owner)
    : QObject(owner)
{
    const std::lock_guard lock(CacheListLock());
    Instances().push_back(this);
}

TCacheDataset::~TCacheDataset()
{
    CacheDatasetsThreadPool().Forget(*this);
    FreeDatasets();
    const std::lock_guard lock(CacheListLock());
    std::erase(Instances(), this);
    for (TnvDatasetCache* dataSet : FAllTnvDatasetCache)
        dataSet->FCache = nullptr;
}

void TCacheDataset::FreeDatasets()
{
    std::unique_lock lock(CacheListLock());
    const std::vector<TnvDatasetCache*> created = std::exchange(FCreatedDatasets, {});
    lock.unlock();
    qDeleteAll(created);
}

bool TCacheDataset::PrepareCacheDataset(
    QPointer<TnvDatasetCache>& dataSet, const QString& checkTable, TnvDatabase* database)
{
    if (dataSet && dataSet->Database() == (database ? database : FindDefaultDatabase()))
        return false;
    delete dataSet;
    auto created = std::make_unique<TnvDatasetCache>(nullptr, *this, database);
    created->AddCheckTable(checkTable);
    dataSet = created.get();

    const std::lock_guard lock(CacheListLock());
    FCreatedDatasets.push_back(created.release()); // FreeDatasets frees it, unless its user does so first.
    return true;
}

bool TCacheDataset::TryGetCachedCopy(TnvDatasetCache& dataSet, TCachedCopy& copy)
{
    copy = nullptr;
    if (IsCacheSuspended())
        return false;
    TCacheDatasets::DBChecks(false);

    const TParams& params = dataSet.Params();
    for (const TCachedCopy& candidate : dataSet.Copies()) {
        // A copy that a reader is changing is left to that reader: moving it would post what was not posted,
        // cancelling would lose it, and its rows are not those of the database.
        if (candidate->CacheState() != TCacheState::cstActive || candidate->IsEditing()
            || !candidate->HasParamValues(params))
            continue;
        if (!candidate->IsReusable() || !candidate->Active()) {
            candidate->Trash();
            continue;
        }
        copy = candidate;
        copy->Visit();
        Rewind(*copy);
        return true;
    }
    return false;
}

TCachedCopy TCacheDataset::GetCachedCopy(TnvDatasetCache& dataSet, const QString& indexFieldNames)
{
    TCachedCopy copy;
    if (TryGetCachedCopy(dataSet, copy))
        return copy;
    // The last read failed, or was made for other values: their rows must not pass for these.
    const bool read = dataSet.FClient.Active() && dataSet.FClient.HasParamValues(dataSet.Params());

    size_t count = dataSet.Copies().size();
    dataSet.DropCopies([&](const TVirtualTableCache&) { return count-- >= MaxCopies; });
    copy = read ? TVirtualTableCache::Create(dataSet) : TVirtualTableCache::CreateEmpty(dataSet);
    // Rows read within a transaction may be rolled back, and no poll would tell.
    copy->SetIsReusable(read && !IsCacheSuspended() && !dataSet.FClientReadInTransaction);
    copy->SetIndexFieldNames(indexFieldNames);
    copy->SetFilterOptions(TFilterOption::foCaseInsensitive);
    Rewind(*copy);
    return copy;
}

void TCacheDataset::CacheSuspend()
{
    const std::lock_guard lock(CacheListLock());
    ++FIsCacheSuspended;
    for (TnvDatasetCache* dataSet : FAllTnvDatasetCache)
        dataSet->CacheToTrash();
}

void TCacheDataset::CacheResume()
{
    const std::lock_guard lock(CacheListLock());
    if (IsCacheSuspended())
        --FIsCacheSuspended;
}

QString TCacheDataset::CachedTables(QChar delimiter) const
{
    TStringList tables;
    tables.SetSorted(true);
    tables.SetDelimiter(delimiter);
    const std::lock_guard lock(CacheListLock());
    for (const TnvDatasetCache* dataSet : FAllTnvDatasetCache)
        tables.AddStrings(dataSet->CheckTables());
    return tables.DelimitedText();
}

QString TCacheDataset::ClassName() const
{
    return TypeName(typeid(*this));
}

TnvThreadInfo TCacheDataset::ThreadInfo() const
{
    const TRegistryLock lock;
    return FThreadInfo;
}

void TCacheDataset::ReleaseFromThread()
{
    const TRegistryLock lock;
    FThreadInfo.ReleaseFromThread();
}

void TCacheDataset::AttachToThread(const TnvThreadInfo& threadInfo)
{
    const TRegistryLock lock;
    FThreadInfo.Copy(threadInfo);
    if (FThreadInfo.AssignedToThread())
        TnvThreadBase::RemoveObjectWhenThreadIsDestroyed(*this);
}

} // namespace korvale
