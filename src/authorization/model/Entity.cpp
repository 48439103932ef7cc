/*
 * Fills entity lists from the rows of a database procedure. Load empties the list and calls the
 * virtual Retrive, which picks the procedure by kind and principal and hands its rows to the
 * virtual RecordsetAssign. That appends an entity for each row and lets it read its own columns.
 * With a principal, the same row also yields that principal's security, so one call fetches both.
 */
#include "authorization/model/Entity.h"

#include "authorization/storage/KindProcedures.h"
#include "authorization/storage/ProcedureCall.h"
#include "platform/Text.h"

namespace korvale {

TEntity::TEntity(TEntities* collection)
    : FCollection(collection)
{
}

void TEntity::RecordsetAssign(const TDataSet& recordset)
{
    Id = recordset.FieldByName(u"entity_id"_s).AsInteger();
    Name = recordset.FieldByName(u"entity_name"_s).AsString();
    Title = recordset.FieldByName(u"entity_title"_s).AsString();
    UniqueCode = Name;
    // This column is optional, hence FindField. Without it MasterData is reset to a null string.
    const TField* documentType = recordset.FindField(u"document_type"_s);
    MasterData = documentType ? documentType->AsString() : QString();
}

QString TEntity::KeyParameter() const
{
    return u"p_entity_id"_s;
}

void TEntities::Load(const TPrincipal* principal)
{
    Clear();
    Retrive(principal);
}

void TEntities::Retrive(const TPrincipal* principal)
{
    TProcedureCall call(ListProcedure(principal));
    call.Set(u"p_entity_id"_s, Null());
    SetListParameters(call, principal);
    RecordsetAssign(call.Execute(), principal);
}

void TEntities::RecordsetAssign(TDataSet& recordset, const TPrincipal* principal)
{
    for (; HasRow(recordset); recordset.Next())
        ReadRow(New(), recordset, principal);
}

int TEntities::ByName(const QString& name, TEntity*& entity) const
{
    const int index = IndexWhere([&name](const TEntity& item) { return SameText(item.UniqueCode, name); });
    // A miss sets the caller's pointer to null, so no earlier value is left in it.
    entity = ItemOrNull(index);
    return index;
}

void TEntities::SetListParameters(TProcedureCall& call, const TPrincipal* principal)
{
    using enum TPrincipalKind;
    // Set before the early return, so that a load without a principal also resets the flag.
    FReadSecurity = principal != nullptr;
    if (!principal)
        return;
    call.Set(u"p_principal_id"_s, principal->Id);
    // Any kind other than pkUser goes out as pkGroup, so pkAny is not passed on from here.
    call.SetPrincipalKind(principal->Kind == pkUser ? pkUser : pkGroup);
}

QString TEntities::ListProcedure(const TPrincipal* principal) const
{
    const TKindProcedures procedures = KindProcedures(GetKind());
    return principal ? procedures.EntitiesWithSecurity : procedures.Entities;
}

void TEntities::ReadRow(TEntity& entity, const TDataSet& recordset, const TPrincipal* principal)
{
    entity.RecordsetAssign(recordset);
    if (!principal)
        return;
    TSecurities& securities = entity.Securities();
    // The template gives InsertPrincipal the permission names if a security is added to this
    // entity later.
    securities.ReadTemplate(recordset);
    securities.Retrive(*principal, recordset);
    securities.SelectedIndex = securities.Count() - 1;
}

} // namespace korvale
