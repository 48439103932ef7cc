#pragma once

// The securities of one entity.

#include "authorization/model/Principal.h"
#include "authorization/model/Security.h"

namespace korvale {

class TSecurities : public TOwningList<TSecurity> {
public:
    explicit TSecurities(TEntity& entity);

    TEntity& Entity() const { return FEntity; }
    /// The permissions that the kind carries, all revoked. Every load fills it.
    TPermissions& PermissionsTemplate() { return FPermissionsTemplate; }
    void ReadTemplate(const TDataSet& recordset);

    /// The first security of that very object.
    TSecurity* GetPrincipalSecurity(const TPrincipal& principal) const;
    TSecurity* Selected() const { return ItemOrNull(SelectedIndex); }
    int SelectedIndex = -1;

    TSecurity& New(const TPrincipal& principal) { return Append(CreateSecurity(principal)); }
    /// Saves a new security that grants nothing.
    TSecurity& InsertPrincipal(const TPrincipal& principal);
    void Clear() override;

    // Those that take `principals` read the security of every principal that has one, and add to `principals` any
    // that it lacks. Load empties the list first, while Retrive appends.
    void Load(TPrincipals& principals);
    void Retrive(TPrincipals& principals);
    void Retrive(TPrincipals& principals, TDataSet& recordset);
    /// Null when the database gives no row.
    TSecurity* Retrive(const TPrincipal& principal);
    TSecurity& Retrive(const TPrincipal& principal, const TDataSet& recordset);

    /// Appends to `list` the principals that have no security on the entity, and returns it.
    TPrincipals& MissingPrincipals(TPrincipalKind kind, TPrincipals& list) const;

protected:
    virtual std::unique_ptr<TSecurity> CreateSecurity(const TPrincipal& principal) = 0;

private:
    TEntity& FEntity;
    TPermissions FPermissionsTemplate;
};

/// The list of one class of security.
template <typename TItem>
class TSecuritiesCast : public TSecurities {
public:
    using TSecurities::TSecurities;

    TItem& operator[](int index) const { return static_cast<TItem&>(TSecurities::operator[](index)); }
    TItem& New(const TPrincipal& principal) { return static_cast<TItem&>(TSecurities::New(principal)); }

protected:
    std::unique_ptr<TSecurity> CreateSecurity(const TPrincipal& principal) override
    {
        return std::make_unique<TItem>(*this, principal);
    }
};

} // namespace korvale
