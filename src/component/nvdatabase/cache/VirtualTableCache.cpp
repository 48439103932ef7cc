/*
 * Keeps copies of a cached dataset's rows, tells whether each can still be handed out, and passes
 * a post or delete on a copy to WriteCopyChange. Create and CreateEmpty both end in AddTo, which
 * puts the copy in its owner's list under the cache list lock. The owner is held by a weak
 * pointer, since a copy can outlive it: Visit then renews just the copy's own time, while a post
 * or delete raises.
 */
#include "component/nvdatabase/cache/VirtualTableCache.h"

#include "component/nvdatabase/cache/CacheLock.h"
#include "component/nvdatabase/cache/CopyWriter.h"
#include "component/nvdatabase/cache/DatasetCache.h"
#include "component/nvdatabase/exchange/Transfer.h"
#include "platform/Clock.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

namespace korvale {

using enum TCacheState;

namespace {

constexpr qint64 LifetimeMSecs = 3'600'000;

bool SameAsText(const TParam& left, const TParam& right)
{
    // Null matches Null alone. Otherwise a number 5 and a text "5" can match, as their texts are
    // compared.
    if (left.IsNull() || right.IsNull())
        return left.IsNull() == right.IsNull();
    const auto text = [](const QVariant& value) { return InvariantText(value, FieldTypeOf(value)); };
    return text(left.Value()) == text(right.Value());
}

} // namespace

bool TnvCacheClientDataset::HasParamValues(const TParams& params) const
{
    // Checks just the wanted parameters: others that the copy has do not matter, and an empty list
    // matches every copy.
    return std::ranges::all_of(params, [this](const TParam& wanted) {
        const TParam* own = FParams.FindParam(wanted.Name());
        return own && SameAsText(*own, wanted);
    });
}

void TnvCacheClientDataset::Load(TDataSet& rows, const TParams& params)
{
    Assign(rows);
    FParams = params;
}

TVirtualTableCache::TVirtualTableCache(TnvDatasetCache& owner)
    : FOwner(&owner)
    , FTimeVisited(MonotonicMSecs())
{
}

TCachedCopy TVirtualTableCache::Create(TnvDatasetCache& owner)
{
    TCachedCopy copy(new TVirtualTableCache(owner));
    try {
        copy->Load(owner.FClient, owner.FClient.Params());
        // Set once the load has succeeded. A load that fails does not raise: the caller gets a
        // cstInvalid copy, which is listed too.
        copy->FCacheState = cstActive;
    } catch (const Exception&) {
        copy->FCacheState = cstInvalid;
    }
    return AddTo(owner, std::move(copy));
}

TCachedCopy TVirtualTableCache::CreateEmpty(TnvDatasetCache& owner)
{
    TCachedCopy copy(new TVirtualTableCache(owner));
    copy->FCacheState = cstInvalid;
    if (owner.FClient.Active()) {
        try {
            copy->FieldDefs() = owner.FClient.FieldDefs();
            copy->Open();
        } catch (const Exception&) {
            // Closed, it has no rows all the same.
        }
    }
    return AddTo(owner, std::move(copy));
}

TCachedCopy TVirtualTableCache::AddTo(TnvDatasetCache& owner, TCachedCopy copy)
{
    copy->DisableControls();
    const std::lock_guard lock(CacheListLock());
    // Done before the copy joins the list. Trash changes an active copy only, so an invalid one
    // stays invalid.
    if (owner.FClientIsStale)
        copy->Trash();
    owner.FVirtualCache.push_back(copy);
    return copy;
}

TCacheState TVirtualTableCache::CacheState() const
{
    const TCacheState state = FCacheState;
    // Expiry is worked out on each call and not stored, so a visit makes an expired copy active
    // again. After exactly 3,600,000 ms a copy is still active; one millisecond later it is
    // expired.
    return state == cstActive && IsExpired() ? cstExpired : state;
}

bool TVirtualTableCache::IsExpired() const
{
    return MonotonicMSecs() - FTimeVisited > LifetimeMSecs;
}

void TVirtualTableCache::Visit()
{
    FTimeVisited = MonotonicMSecs();
    if (FOwner)
        FOwner->Visit();
}

void TVirtualTableCache::Trash()
{
    TCacheState expected = cstActive;
    // Tests and sets in one step, so a concurrent change is not overwritten. An expired copy is
    // stored as cstActive and can therefore be trashed as well.
    FCacheState.compare_exchange_strong(expected, cstTrash);
}

TnvDatasetCache& TVirtualTableCache::Owner() const
{
    if (!FOwner)
        throw EDatabaseError(u"The copy cannot be changed, because its cached dataset has been freed"_s);
    return *FOwner;
}

void TVirtualTableCache::InternalPost()
{
    WriteCopyChange(
        Owner(), *this, State() == TDataSetState::dsInsert ? TStatementType::stInsert : TStatementType::stUpdate);
}

void TVirtualTableCache::InternalDelete()
{
    // Fetched before the loop, so a freed owner raises before a write is tried.
    TnvDatasetCache& owner = Owner();
    // Starts as daRetry so that the first attempt runs. The handler asks for another attempt by
    // setting the same value.
    for (TDataAction action = TDataAction::daRetry; action == TDataAction::daRetry;) {
        action = TDataAction::daFail;
        try {
            WriteCopyChange(owner, *this, TStatementType::stDelete);
        } catch (const EDatabaseError& error) {
            if (!owner.OnDeleteError)
                throw;
            owner.OnDeleteError(*this, error, action);
        }
        if (action == TDataAction::daAbort)
            Abort();
    }
    Trash();
}

} // namespace korvale
