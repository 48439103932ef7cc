#pragma once

// Those who hold rights: users, and groups of them.

#include "authorization/model/OwningList.h"

#include <optional>

namespace korvale {

class TDataSet;
class TMemberPrincipals;

/// The numbers are those of the column "principal_type". pkAny only serves to ask for both kinds.
enum class TPrincipalKind { pkAny = -1, pkUser = 0, pkGroup = 1 };

class TPrincipal {
public:
    explicit TPrincipal(int id = 0, TPrincipalKind kind = TPrincipalKind::pkUser);
    ~TPrincipal();
    Q_DISABLE_COPY_MOVE(TPrincipal)

    /// Everything but the members.
    void Assign(const TPrincipal& source);
    void RecordsetAssign(const TDataSet& recordset);
    /// Empty until it is loaded.
    TMemberPrincipals& Members() const { return *FMembers; }

    int Id;
    TPrincipalKind Kind;
    QString Name;
    QString Title;
    bool Active = false;

private:
    std::unique_ptr<TMemberPrincipals> FMembers;
};

class TPrincipals : public TOwningList<TPrincipal> {
public:
    virtual void Load(TPrincipalKind kind = TPrincipalKind::pkAny);
    int IndexById(int id, TPrincipalKind kind, TPrincipal*& principal) const;

    /// Appends the principal of the current row.
    TPrincipal& AddRow(const TDataSet& recordset);
    /// Appends the principals of the current row and of those after it.
    void AddRows(TDataSet& recordset);
};

class TMemberPrincipals final : public TPrincipals {
public:
    explicit TMemberPrincipals(const TPrincipal& group);

    const TPrincipal& SecurityPrincipal() const { return FSecurityPrincipal; }

    void Load(TPrincipalKind kind = TPrincipalKind::pkAny) override { Load(kind, false); }
    /// With `excluded`, those who are not members.
    void Load(TPrincipalKind kind, bool excluded, std::optional<bool> active = std::nullopt);

    /// Does nothing when the list has that principal already. Returns the one in the list.
    TPrincipal& InsertMember(std::unique_ptr<TPrincipal> principal);
    /// With `remove`, the principal also leaves the list, which frees it.
    void DeleteMember(const TPrincipal& principal, bool remove);

private:
    const TPrincipal& FSecurityPrincipal;
};

} // namespace korvale
