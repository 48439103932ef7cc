#pragma once

// The process-wide record of the kinds whose rights have been written, by which the check service drops its lists.

#include "authorization/storage/KindProcedures.h"

#include <bitset>

namespace korvale {

/// Indexed by KindIndex.
using TEntityKinds = std::bitset<EntityKindCount>;

/// Lives for the time of a write. It marks the kinds at both ends: a list loaded in between has the old rights.
class TRightsChange {
public:
    explicit TRightsChange(TEntityKinds kinds);
    explicit TRightsChange(TnvAuthEntity kind);
    ~TRightsChange();
    Q_DISABLE_COPY_MOVE(TRightsChange)

private:
    TEntityKinds FKinds;
};

/// Empties the record.
TEntityKinds TakeChangedKinds();

} // namespace korvale
