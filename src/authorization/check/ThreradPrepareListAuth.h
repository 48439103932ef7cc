#pragma once

// Loads one list into the cache in the background. If it fails, the first check that needs the list loads it.

#include "authorization/check/EntityCache.h"
#include "component/nvdatabase/threads/ThreadBase.h"

namespace korvale {

class TnvThreradPrepareListAuth final : public TnvThreadBase {
public:
    static constexpr int Group = 8;

    /// The kind is locked when it returns.
    static void Run(const std::shared_ptr<TEntityCache>& cache, TnvAuthEntity kind);

    TnvThreradPrepareListAuth(std::shared_ptr<TEntityCache> cache, TnvAuthEntity kind);
    /// Unlocks the kind if the thread was terminated before it could execute.
    ~TnvThreradPrepareListAuth() override;

protected:
    void Execute() override;

private:
    void Unlock();

    const std::shared_ptr<TEntityCache> FCache;
    std::optional<TEntityCache::TTicket> FTicket;
};

} // namespace korvale
