/*
 * Reads the entities in the constructor, then indexes the whole tree by case-folded code. The
 * index holds plain pointers into FEntities, which must therefore stay unchanged.
 */
#include "authorization/check/LoadedList.h"

#include "authorization/model/Kinds.h"
#include "authorization/model/TreeEntity.h"

namespace korvale {

TLoadedList::TLoadedList(TnvAuthEntity kind, int userId)
    : FPrincipal(userId)
    , FEntities(CreateEntities(kind))
{
    FEntities->Retrive(&FPrincipal);
    AddToIndex(*FEntities);
}

const TPermissions* TLoadedList::PermissionsOn(TEntity& entity) const
{
    const TSecurity* security = entity.Securities().GetPrincipalSecurity(FPrincipal);
    return security ? security->EffectivePermissions() : nullptr;
}

/// In the order of the search, and the first of a name stays.
void TLoadedList::AddToIndex(const TEntities& entities)
{
    for (TEntity& entity : entities) {
        // A new name gets a null entry first, so a non-null one is taken: of "Abc" and "abc", the
        // earlier stays.
        if (TEntity*& entry = FIndex[entity.UniqueCode.toCaseFolded()]; !entry)
            entry = &entity;
        if (auto* node = dynamic_cast<TTreeEntity*>(&entity))
            AddToIndex(node->Items());
    }
}

} // namespace korvale
