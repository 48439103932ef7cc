#include "authorization/storage/ChangedKinds.h"

#include <atomic>

namespace korvale {

namespace {

constinit std::atomic<unsigned long> ChangedKinds = 0;

} // namespace

TRightsChange::TRightsChange(TEntityKinds kinds)
    : FKinds(kinds)
{
    ChangedKinds |= FKinds.to_ulong();
}

TRightsChange::TRightsChange(TnvAuthEntity kind)
    : TRightsChange(TEntityKinds().set(KindIndex(kind)))
{
}

TRightsChange::~TRightsChange()
{
    ChangedKinds |= FKinds.to_ulong();
}

TEntityKinds TakeChangedKinds()
{
    return ChangedKinds.exchange(0);
}

} // namespace korvale
