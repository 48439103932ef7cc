#pragma once

// Gives each thread a cache of its own, and passes that of an ended thread on to the next.
// A cache that has been idle for long is freed together with the connection that served it.

#include "component/nvdatabase/cache/CacheDatasets.h"

namespace korvale {

class TCacheDatasetsThreadPool {
public:
    TCacheDatasetsThreadPool() = default;
    ~TCacheDatasetsThreadPool() { FreeAllClasses(); }
    Q_DISABLE_COPY_MOVE(TCacheDatasetsThreadPool)

    /// The calling thread's cache of that class, which it may use until it ends.
    template <typename TCache>
    TCache& ReturnClassObject()
    {
        return static_cast<TCache&>(ReturnClassObject(typeid(TCache), [] { return std::make_unique<TCache>(); }));
    }

    /// A cache that another worker thread is using is freed when that thread ends.
    void FreeAllClasses();
    /// Each cache leaves the pool as it is destroyed, whoever frees it.
    void Forget(const TCacheDataset& cache);

private:
    TCacheDatasets& ReturnClassObject(
        const std::type_info& cacheClass, const std::function<std::unique_ptr<TCacheDatasets>()>& create);
    TCacheDatasets* FindBoundTo(TThreadId thread, const std::type_info& cacheClass) const;

    /// Under the thread registry's lock. Owned, but the registry too may free a released one. Each is a
    /// TCacheDatasets, held as what it is until its last destructor has run.
    QList<QPointer<QObject>> FListCache;
};

/// The process's pool, which TCacheDatasets::Finalize empties.
TCacheDatasetsThreadPool& CacheDatasetsThreadPool();

} // namespace korvale
