#include "component/nvdatabase/cache/CacheDatasetsThreadPool.h"

#include "component/nvdatabase/threads/RegistryLock.h"

namespace korvale {

namespace {

// Only for a cache that is not being destroyed: one that is has lost the class that the cast names.
TCacheDatasets* AsCache(const QPointer<QObject>& pooled)
{
    return static_cast<TCacheDatasets*>(pooled.data());
}

} // namespace

TCacheDatasets* TCacheDatasetsThreadPool::FindBoundTo(TThreadId thread, const std::type_info& cacheClass) const
{
    const auto found = std::find_if(FListCache.rbegin(), FListCache.rend(), [&](const QPointer<QObject>& pooled) {
        const TCacheDatasets* cache = AsCache(pooled);
        return !cache->IsBeingFreed() && cache->ThreadInfo().FId == thread && typeid(*cache) == cacheClass;
    });
    return found == FListCache.rend() ? nullptr : AsCache(*found);
}

TCacheDatasets& TCacheDatasetsThreadPool::ReturnClassObject(
    const std::type_info& cacheClass, const std::function<std::unique_ptr<TCacheDatasets>()>& create)
{
    constexpr TThreadId noThread = 0;
    const TRegistryLock lock;
    FListCache.removeAll(nullptr);
    if (TCacheDatasets* own = FindBoundTo(CurrentThreadId(), cacheClass))
        return *own;

    TCacheDatasets* cache = FindBoundTo(noThread, cacheClass);
    if (!cache)
        cache = AsCache(FListCache.emplace_back(create().release()));
    cache->AttachToThread(TnvThreadInfo::OfCurrentThread());
    return *cache;
}

void TCacheDatasetsThreadPool::FreeAllClasses()
{
    const TRegistryLock lock;
    while (!FListCache.isEmpty()) {
        TCacheDatasets* cache = AsCache(FListCache.takeLast());
        if (!cache)
            continue;
        const TThreadId user = cache->ThreadInfo().FId;
        if (user == CurrentThreadId() || user == MainThreadId())
            TThreadedObjects::Free({cache});
        else
            TThreadedObjects::FreeWhenUnused(*cache);
    }
}

void TCacheDatasetsThreadPool::Forget(const TCacheDataset& cache)
{
    const TRegistryLock lock;
    // As it is destroyed, the cache is no TCacheDatasets any more, so it is compared as what it still is.
    const QObject* leaving = &cache;
    FListCache.removeIf([&](const QPointer<QObject>& pooled) { return pooled.data() == leaving; });
}

TCacheDatasetsThreadPool& CacheDatasetsThreadPool()
{
    // Never destroyed: threads may end while the process does.
    static auto* const pool = new TCacheDatasetsThreadPool;
    return *pool;
}

} // namespace korvale
