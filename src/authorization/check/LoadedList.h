#pragma once

// The entities of one kind with one user's securities, indexed by name. It never changes, so threads may share it.

#include "authorization/model/Entity.h"

#include <QHash>

namespace korvale {

class TLoadedList {
public:
    /// Reads it from the database.
    TLoadedList(TnvAuthEntity kind, int userId);

    const TEntities& Entities() const { return *FEntities; }
    /// What the list's own ByName finds, whatever the size of the list.
    TEntity* Find(const QString& name) const { return FIndex.value(name.toCaseFolded()); }
    /// The user's effective permissions; null when there are none.
    const TPermissions* PermissionsOn(TEntity& entity) const;

private:
    void AddToIndex(const TEntities& entities);

    TPrincipal FPrincipal;
    std::unique_ptr<TEntities> FEntities;
    QHash<QString, TEntity*> FIndex;
};

} // namespace korvale
