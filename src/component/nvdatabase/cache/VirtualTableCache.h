#pragma once

// A copy of a cached dataset's rows for one set of parameter values. Its cached dataset and its readers share it,
// so it lives while any of them holds it. A post or a delete is written to the database at once.

#include "component/nvdatabase/cache/LinkObjects.h"
#include "dataset/MemoryTable.h"
#include "dataset/Params.h"

#include <atomic>

namespace korvale {

class TnvDatasetCache;
class TVirtualTableCache;

using TCachedCopy = std::shared_ptr<TVirtualTableCache>;

enum class TCacheState { cstActive, cstExpired, cstTrash, cstNone, cstInvalid };

/// The rows of one execution of a query, with the parameter values that gave them.
class TnvCacheClientDataset : public TMemoryTable {
    Q_OBJECT

public:
    const TParams& Params() const { return FParams; }
    /// Whether the rows answer these values, which are compared as text; Null is no text.
    bool HasParamValues(const TParams& params) const;
    void Load(TDataSet& rows, const TParams& params);

private:
    TParams FParams;
};

class TVirtualTableCache final : public TnvCacheClientDataset, public ILinkObjectSupport {
    Q_OBJECT

public:
    /// A copy of the rows that `owner` last read, added to its copies. It is cstInvalid when there are none.
    static TCachedCopy Create(TnvDatasetCache& owner);
    /// A cstInvalid copy without rows, added to its copies. It has the fields of the rows that `owner` holds, if any.
    static TCachedCopy CreateEmpty(TnvDatasetCache& owner);

    /// An active copy reads as expired when it has not been visited for an hour. Safe on any thread, as is Trash.
    TCacheState CacheState() const;
    bool IsExpired() const;
    bool IsReusable() const { return FIsReusable; }
    void SetIsReusable(bool reusable) { FIsReusable = reusable; }

    void Visit();
    /// The copy keeps its rows, but is not handed out again.
    void Trash();

protected:
    void InternalPost() override;
    void InternalDelete() override;

private:
    explicit TVirtualTableCache(TnvDatasetCache& owner);
    static TCachedCopy AddTo(TnvDatasetCache& owner, TCachedCopy copy);
    TnvDatasetCache& Owner() const;

    QPointer<TnvDatasetCache> FOwner;
    bool FIsReusable = true;
    std::atomic<qint64> FTimeVisited;
    std::atomic<TCacheState> FCacheState = TCacheState::cstNone;
};

} // namespace korvale
