#pragma once

// Something on which rights are given, and the list of all that are of one kind.

#include "authorization/model/Securities.h"
#include "common/types/AuthTypes.h"

namespace korvale {

class TEntities;

class TEntity {
public:
    virtual ~TEntity() = default;
    Q_DISABLE_COPY_MOVE(TEntity)

    virtual TnvAuthEntity GetKind() const = 0;
    virtual TSecurities& Securities() = 0;
    /// Null for an entity that is in no list.
    TEntities* Collection() const { return FCollection; }
    virtual void RecordsetAssign(const TDataSet& recordset);

    /// What stands for the entity in a call of a procedure.
    virtual QVariant Key() const { return Id; }
    /// The parameter that takes the key in the procedure that lists the entity's securities.
    virtual QString KeyParameter() const;

    int Id = 0;
    QString Code;
    QString Name;
    QString Title;
    QString UniqueCode; ///< By which the entity is found.
    QString MasterData; ///< The document type that it belongs to, if its kind has one.

protected:
    explicit TEntity(TEntities* collection);

private:
    TEntities* FCollection;
};

class TEntities : public TOwningList<TEntity> {
public:
    virtual TnvAuthEntity GetKind() const = 0;
    TEntity& New() { return Append(CreateEntity()); }

    /// Empties the list, then Retrive.
    void Load(const TPrincipal* principal);
    /// Appends the entities of the database. With a principal, which must outlive them, each has its security.
    virtual void Retrive(const TPrincipal* principal);
    /// The same from the current row on.
    virtual void RecordsetAssign(TDataSet& recordset, const TPrincipal* principal);
    /// Whether the last load had a principal.
    bool ReadSecurity() const { return FReadSecurity; }

    /// Finds the first entity with that unique code, in any case. Returns its index in its own list, or -1.
    virtual int ByName(const QString& name, TEntity*& entity) const;

protected:
    virtual std::unique_ptr<TEntity> CreateEntity() = 0;

    /// Also records whether the load has a principal.
    void SetListParameters(TProcedureCall& call, const TPrincipal* principal);
    QString ListProcedure(const TPrincipal* principal) const;
    static void ReadRow(TEntity& entity, const TDataSet& recordset, const TPrincipal* principal);

private:
    bool FReadSecurity = false;
};

/// The list of one class of entity.
template <typename TItem, typename TBase = TEntities>
class TEntitiesCast : public TBase {
public:
    using TBase::TBase;

    TnvAuthEntity GetKind() const override { return TItem::Kind; }
    TItem& operator[](int index) const { return static_cast<TItem&>(TBase::operator[](index)); }
    TItem& New() { return static_cast<TItem&>(TBase::New()); }

protected:
    std::unique_ptr<TEntity> CreateEntity() override { return std::make_unique<TItem>(this); }
};

} // namespace korvale
