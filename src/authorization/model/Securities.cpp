/*
 * Reads and extends the securities of one entity, each tied to a principal. The columns of a
 * result also fill a template with the permissions of the kind, from which InsertPrincipal builds
 * a new security; a Retrive that runs the procedure, or ReadTemplate, therefore has to come first.
 * Principals are held outside this list and must outlive it.
 */
#include "authorization/model/Securities.h"

#include "authorization/model/Entity.h"
#include "authorization/storage/KindProcedures.h"
#include "authorization/storage/ProcedureCall.h"

namespace korvale {

TSecurities::TSecurities(TEntity& entity)
    : FEntity(entity)
{
}

void TSecurities::ReadTemplate(const TDataSet& recordset)
{
    FPermissionsTemplate.Clear();
    FPermissionsTemplate.Generate(recordset, false);
}

TSecurity* TSecurities::GetPrincipalSecurity(const TPrincipal& principal) const
{
    // Compares addresses, so a second object for the same principal is not found.
    return ItemOrNull(IndexWhere([&](const TSecurity& security) { return &security.Principal() == &principal; }));
}

TSecurity& TSecurities::InsertPrincipal(const TPrincipal& principal)
{
    TSecurity& security = New(principal);
    // The new security starts with all permissions revoked. They are generated before Save, so
    // that it has them when it is saved.
    security.Permissions().Generate(FPermissionsTemplate, false);
    security.Save();
    return security;
}

void TSecurities::Clear()
{
    TOwningList::Clear();
    // The old index would point at an item that is gone.
    SelectedIndex = -1;
}

void TSecurities::Load(TPrincipals& principals)
{
    Clear();
    Retrive(principals);
}

void TSecurities::Retrive(TPrincipals& principals)
{
    TProcedureCall call(KindProcedures(FEntity.GetKind()).Securities);
    call.Set(FEntity.KeyParameter(), FEntity.Key());
    TDataSet& rows = call.Execute();
    // Needs only the columns, so the template is filled even when no row comes back.
    ReadTemplate(rows);
    Retrive(principals, rows);
}

void TSecurities::Retrive(TPrincipals& principals, TDataSet& recordset)
{
    for (; HasRow(recordset); recordset.Next()) {
        const int id = recordset.FieldByName(u"principal_id"_s).AsInteger();
        TPrincipal* known = nullptr;
        principals.IndexById(id, ReadPrincipalKind(recordset), known);
        // A principal already in the list is reused, so that its securities on several entities
        // share one object; an unknown one is appended to the caller's list.
        Retrive(known ? *known : principals.AddRow(recordset), recordset);
    }
}

TSecurity* TSecurities::Retrive(const TPrincipal& principal)
{
    TProcedureCall call(KindProcedures(FEntity.GetKind()).Securities);
    call.Set(FEntity.KeyParameter(), FEntity.Key());
    call.SetPrincipal(principal);
    const TDataSet& rows = call.Execute();
    ReadTemplate(rows);
    // At most the first row is used; without a row nothing is added and the result is null.
    return HasRow(rows) ? &Retrive(principal, rows) : nullptr;
}

TSecurity& TSecurities::Retrive(const TPrincipal& principal, const TDataSet& recordset)
{
    TSecurity& security = New(principal);
    security.RecordsetAssign(recordset);
    return security;
}

TPrincipals& TSecurities::MissingPrincipals(TPrincipalKind kind, TPrincipals& list) const
{
    TProcedureCall call(KindProcedures(FEntity.GetKind()).MissingPrincipals);
    call.Set(u"p_entity_id"_s, FEntity.Key());
    call.SetPrincipalKind(kind);
    // Appends to the caller's list without emptying it first.
    list.AddRows(call.Execute());
    return list;
}

} // namespace korvale
