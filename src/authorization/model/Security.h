#pragma once

// What one principal may do with one entity: by permissions of its own, or by those inherited from a group.

#include "authorization/model/Permissions.h"

namespace korvale {

class TEntity;
class TPrincipal;
class TProcedureCall;
class TSecurities;

class TSecurity {
public:
    /// `principal` must outlive the security.
    TSecurity(TSecurities& collection, const TPrincipal& principal);
    virtual ~TSecurity() = default;
    Q_DISABLE_COPY_MOVE(TSecurity)

    TSecurities& Collection() const { return FCollection; }
    TEntity& Entity() const;
    const TPrincipal& Principal() const { return FPrincipal; }
    /// Whether the database holds a row for it.
    bool Exists() const { return FExists; }

    /// The principal's own.
    TPermissions& Permissions() { return FPermissions; }
    TPermissions* InheritedPermissions() const { return FInheritedPermissions.get(); }
    bool HasInherited() const { return FInheritedPermissions != nullptr; }
    /// Those that decide; null when there are none.
    virtual TPermissions* EffectivePermissions() const { return FExplicitPermissions; }

    bool IsInherited() const { return FExplicitPermissions && FExplicitPermissions->IsInherited; }
    /// Puts the inherited set in force, if there is one, or the principal's own.
    virtual void SetIsInherited(bool inherited);
    virtual bool IsExplicit() const { return !IsInherited(); }

    void Save();
    /// The object stays in its list.
    void Delete();
    void Retrive();
    virtual void RecordsetAssign(const TDataSet& recordset);

protected:
    virtual void SetSaveParameters(TProcedureCall& call) const;

    /// Reads whether the row exists, and leaves the security with its own set, all revoked.
    void AssignNames(const TDataSet& recordset);
    /// Fills `permissions` with the row's values and their origin.
    static void ReadPermissions(TPermissions& permissions, const TDataSet& recordset);

    /// The set in force: the own, the inherited, or none.
    TPermissions* FExplicitPermissions = &FPermissions;

private:
    TSecurities& FCollection;
    const TPrincipal& FPrincipal;
    TPermissions FPermissions;
    std::unique_ptr<TPermissions> FInheritedPermissions;
    bool FExists = false;
};

} // namespace korvale
