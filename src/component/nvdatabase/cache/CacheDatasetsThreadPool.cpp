#include "component/nvdatabase/cache/CacheDatasetsThreadPool.h"

#include "component/nvdatabase/threads/RegistryLock.h"

namespace korvale {

TCacheDatasets* TCacheDatasetsThreadPool::FindBoundTo(TThreadId thread, const std::type_info& cacheClass) const
{
    const auto found = std::find_if(FListCache.rbegin(), FListCache.rend(), [&](const TCacheDatasets* cache) {
        return !cache->IsBeingFreed() && cache->ThreadInfo().FId == thread && typeid(*cache) == cacheClass;
    });
    return found == FListCache.rend() ? nullptr : found->data();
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
        cache = FListCache.emplace_back(create().release());
    cache->AttachToThread(TnvThreadInfo::OfCurrentThread());
    return *cache;
}

void TCacheDatasetsThreadPool::FreeAllClasses()
{
    const TRegistryLock lock;
    while (!FListCache.isEmpty()) {
        TCacheDatasets* cache = FListCache.takeLast();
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
    FListCache.removeIf([&](const QPointer<TCacheDatasets>& pooled) { return pooled.data() == &cache; });
}

TCacheDatasetsThreadPool& CacheDatasetsThreadPool()
{
    // Never destroyed: threads may end while the process does.
    static auto* const pool = new TCacheDatasetsThreadPool;
    return *pool;
}

} // namespace korvale
