#include "authorization/model/TreeEntity.h"

#include "dataset/DataSet.h"
#include "platform/Text.h"

#include <limits>

namespace korvale {

TTreeEntity::TTreeEntity(TTreeEntities* collection)
    : TEntity(collection)
{
}

TTreeEntity* TTreeEntity::Parent() const
{
    return Collection() ? static_cast<TTreeEntities*>(Collection())->Parent() : nullptr;
}

int TTreeEntity::Level() const
{
    return Collection() ? static_cast<TTreeEntities*>(Collection())->Level() : 0;
}

TTreeEntities::TTreeEntities(TTreeEntity* parent)
    : FParent(parent)
{
}

int TTreeEntities::ByName(const QString& name, TEntity*& entity) const
{
    int level = std::numeric_limits<int>::max();
    return ByName(name, 0, level, entity);
}

int TTreeEntities::ByName(const QString& name, int currentLevel, int& level, TEntity*& entity) const
{
    entity = nullptr;
    for (int index = 0; index < Count(); ++index) {
        auto& node = static_cast<TTreeEntity&>((*this)[index]);
        if (SameText(node.UniqueCode, name)) {
            entity = &node;
            level = currentLevel;
            return index;
        }
        const int below = currentLevel < level ? node.Items().ByName(name, currentLevel + 1, level, entity) : -1;
        if (below >= 0)
            return below;
    }
    return -1;
}

TTreeSecurity* TTreeSecurity::Parent() const
{
    TTreeEntity* parent = static_cast<TTreeEntity&>(Entity()).Parent();
    return parent ? static_cast<TTreeSecurity*>(parent->Securities().GetPrincipalSecurity(Principal())) : nullptr;
}

void TTreeSecurity::SetIsAcquired(bool acquired)
{
    if (acquired == FIsAcquired || (acquired && HasInherited()))
        return;
    FIsAcquired = acquired;
    SetIsInherited(false);
}

TPermissions* TTreeSecurity::EffectivePermissions() const
{
    if (!FIsAcquired)
        return TSecurity::EffectivePermissions();
    if (FAcquiredPermissions)
        return FAcquiredPermissions.get();
    const TTreeSecurity* parent = Parent();
    return parent ? parent->EffectivePermissions() : nullptr;
}

void TTreeSecurity::SetIsInherited(bool inherited)
{
    if (FIsAcquired)
        FExplicitPermissions = nullptr;
    else
        TSecurity::SetIsInherited(inherited);
}

void TTreeSecurity::RecordsetAssign(const TDataSet& recordset)
{
    FIsAcquired = false;
    FAcquiredPermissions.reset();
    const TField& acquired = recordset.FieldByName(u"anIsAcquired"_s);
    if (!acquired.IsNull() && !acquired.AsBoolean()) {
        TSecurity::RecordsetAssign(recordset);
        return;
    }
    AssignNames(recordset);
    SetIsAcquired(true);
    if (!acquired.IsNull() && !Parent()) {
        FAcquiredPermissions = std::make_unique<TPermissions>();
        ReadPermissions(*FAcquiredPermissions, recordset);
    }
}

} // namespace korvale
