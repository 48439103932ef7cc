#pragma once

// The stored procedures that serve each kind of entity.

#include "common/types/AuthTypes.h"

namespace korvale {

inline constexpr size_t EntityKindCount = static_cast<size_t>(TnvAuthEntity::ateReport) + 1;

/// Below EntityKindCount. Throws EArgumentException for a value that is no kind.
size_t KindIndex(TnvAuthEntity kind);

struct TKindProcedures {
    QString Entities;
    QString EntitiesWithSecurity; ///< Each entity together with one principal's security.
    QString Securities; ///< Those of one entity.
    QString MissingPrincipals;
    QString Save;
    QString Delete;
};

TKindProcedures KindProcedures(TnvAuthEntity kind);

} // namespace korvale
