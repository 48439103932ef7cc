#pragma once

// The tree of authorization functions, which guard the program's forms and commands.

#include "authorization/model/TreeEntity.h"

namespace korvale {

class TAuthorizations;

class TAuthorizationSecurity final : public TTreeSecurity {
public:
    using TTreeSecurity::TTreeSecurity;

    void Propagate(bool overrideInherited) override;

protected:
    void SetSaveParameters(TProcedureCall& call) const override;
};

using TAuthorizationSecurities = TSecuritiesCast<TAuthorizationSecurity>;

class TAuthorization final : public TTreeEntity {
public:
    static constexpr TnvAuthEntity Kind = TnvAuthEntity::ateAuthorization;

    explicit TAuthorization(TTreeEntities* collection = nullptr);
    ~TAuthorization() override;

    TnvAuthEntity GetKind() const override { return Kind; }
    TAuthorizationSecurities& Securities() override { return FSecurities; }
    TTreeEntities& Items() override;
    void RecordsetAssign(const TDataSet& recordset) override;
    QVariant Key() const override { return Name; }
    QString KeyParameter() const override;

    QString Description;

private:
    TAuthorizationSecurities FSecurities{*this};
    std::unique_ptr<TAuthorizations> FItems;
};

template <typename TItem>
using TTreeEntitiesCast = TEntitiesCast<TItem, TTreeEntities>;

class TAuthorizations final : public TTreeEntitiesCast<TAuthorization> {
public:
    using TEntitiesCast::TEntitiesCast;

    /// The whole tree, or all that is below the parent.
    void Retrive(const TPrincipal* principal) override;
    /// The rows are in tree order; each has its depth below this list in the second column.
    void RecordsetAssign(TDataSet& recordset, const TPrincipal* principal) override;
};

} // namespace korvale
