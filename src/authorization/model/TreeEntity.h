#pragma once

// Entities that form a tree, in which a node may acquire its permissions from its parent.

#include "authorization/model/Entity.h"

namespace korvale {

class TTreeEntities;

class TTreeEntity : public TEntity {
public:
    /// The children.
    virtual TTreeEntities& Items() = 0;
    TTreeEntity* Parent() const;
    /// 0 at the root.
    int Level() const;

protected:
    explicit TTreeEntity(TTreeEntities* collection);
};

class TTreeEntities : public TEntities {
public:
    explicit TTreeEntities(TTreeEntity* parent = nullptr);

    /// The node whose children these are; null at the root.
    TTreeEntity* Parent() const { return FParent; }
    int Level() const { return FParent ? FParent->Level() + 1 : 0; }

    /// Searches the whole tree, a node's children before its next sibling.
    int ByName(const QString& name, TEntity*& entity) const override;
    /// Counts this list as `currentLevel`, and searches no deeper than `level`, which then gets that of the match.
    int ByName(const QString& name, int currentLevel, int& level, TEntity*& entity) const;

private:
    TTreeEntity* FParent;
};

class TTreeSecurity : public TSecurity {
public:
    using TSecurity::TSecurity;

    /// The same principal's security on the parent node.
    TTreeSecurity* Parent() const;

    /// While it acquires, no set of the security itself is in force.
    bool IsAcquired() const { return FIsAcquired; }
    /// A security that has an inherited set cannot start to acquire.
    void SetIsAcquired(bool acquired);
    /// What a node acquires from above the loaded tree; else null.
    TPermissions* AcquiredPermissions() const { return FAcquiredPermissions.get(); }

    TPermissions* EffectivePermissions() const override;
    void SetIsInherited(bool inherited) override;
    bool IsExplicit() const override { return !FIsAcquired && TSecurity::IsExplicit(); }
    void RecordsetAssign(const TDataSet& recordset) override;

    /// Makes the nodes below acquire; with `overrideInherited` also those that inherit from a group.
    virtual void Propagate(bool overrideInherited) = 0;

private:
    bool FIsAcquired = false;
    std::unique_ptr<TPermissions> FAcquiredPermissions;
};

} // namespace korvale
