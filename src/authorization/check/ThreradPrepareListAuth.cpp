/*
 * Takes the ticket in the constructor, before the thread executes, and gives it back after the
 * load or, failing that, in the destructor.
 */
#include "authorization/check/ThreradPrepareListAuth.h"

#include <QScopeGuard>

namespace korvale {

void TnvThreradPrepareListAuth::Run(const std::shared_ptr<TEntityCache>& cache, TnvAuthEntity kind)
{
    Create<TnvThreradPrepareListAuth>(false, cache, kind);
}

TnvThreradPrepareListAuth::TnvThreradPrepareListAuth(std::shared_ptr<TEntityCache> cache, TnvAuthEntity kind)
    : TnvThreadBase(Group)
    , FCache(std::move(cache))
    , FTicket(FCache->Lock(kind))
{
}

TnvThreradPrepareListAuth::~TnvThreradPrepareListAuth()
{
    Unlock();
}

void TnvThreradPrepareListAuth::Execute()
{
    // Releases the waiting readers even when the load raises.
    const auto unlock = qScopeGuard([this] { Unlock(); });
    InitializeCOM(true);
    FCache->Load(FTicket.value());
    InitializeCOM(false);
}

void TnvThreradPrepareListAuth::Unlock()
{
    // The exchange empties the ticket, so the destructor's call after Execute does nothing.
    if (const auto ticket = std::exchange(FTicket, std::nullopt))
        FCache->Unlock(*ticket);
}

} // namespace korvale
