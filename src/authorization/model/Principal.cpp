/*
 * Reads users and groups from the database and changes who belongs to a group. Each principal owns
 * a member list that refers back to it and sends its Id as the group in the calls. InsertMember
 * and DeleteMember run their procedure first and touch the list afterwards, so a call that throws
 * leaves the list as it was.
 */
#include "authorization/model/Principal.h"

#include "authorization/storage/ChangedKinds.h"
#include "authorization/storage/ProcedureCall.h"

namespace korvale {

// The member list keeps a reference to this object, which holds because a principal can be neither
// copied nor moved.
TPrincipal::TPrincipal(int id, TPrincipalKind kind)
    : Id(id)
    , Kind(kind)
    , FMembers(std::make_unique<TMemberPrincipals>(*this))
{
}

// Defined outside the class because TMemberPrincipals is still incomplete there, and unique_ptr
// needs the whole type to delete it.
TPrincipal::~TPrincipal() = default;

void TPrincipal::Assign(const TPrincipal& source)
{
    Id = source.Id;
    Kind = source.Kind;
    Name = source.Name;
    Title = source.Title;
    Active = source.Active;
}

void TPrincipal::RecordsetAssign(const TDataSet& recordset)
{
    Id = recordset.FieldByName(u"principal_id"_s).AsInteger();
    Name = recordset.FieldByName(u"principal_name"_s).AsString();
    Kind = ReadPrincipalKind(recordset);
    // The title and active columns are optional; without them the members keep their former
    // values.
    if (const TField* title = recordset.FindField(u"principal_title"_s))
        Title = title->AsString();
    if (const TField* active = recordset.FindField(u"principal_active"_s))
        Active = active->AsBoolean();
}

void TPrincipals::Load(TPrincipalKind kind)
{
    Clear();
    TProcedureCall call(u"[dbo].[psv_principal_select]"_s);
    call.SetPrincipalKind(kind);
    AddRows(call.Execute());
}

int TPrincipals::IndexById(int id, TPrincipalKind kind, TPrincipal*& principal) const
{
    // The kind is compared as well, so user 5 and group 5 are told apart.
    const int index = IndexWhere([&](const TPrincipal& other) { return other.Id == id && other.Kind == kind; });
    principal = ItemOrNull(index);
    return index;
}

TPrincipal& TPrincipals::AddRow(const TDataSet& recordset)
{
    auto principal = std::make_unique<TPrincipal>();
    principal->RecordsetAssign(recordset);
    return Append(std::move(principal));
}

void TPrincipals::AddRows(TDataSet& recordset)
{
    for (; HasRow(recordset); recordset.Next())
        AddRow(recordset);
}

TMemberPrincipals::TMemberPrincipals(const TPrincipal& group)
    : FSecurityPrincipal(group)
{
}

void TMemberPrincipals::Load(TPrincipalKind kind, bool excluded, std::optional<bool> active)
{
    Clear();
    TProcedureCall call(u"[dbo].[psv_security_principals_select]"_s);
    call.Set(u"p_security_id"_s, FSecurityPrincipal.Id);
    call.SetPrincipalKind(kind);
    call.Set(u"p_excluded"_s, Flag(excluded));
    // Three cases: no value sends null, while true and false send their flag.
    call.Set(u"p_active"_s, active ? Flag(*active) : Null());
    AddRows(call.Execute());
}

TPrincipal& TMemberPrincipals::InsertMember(std::unique_ptr<TPrincipal> principal)
{
    // For a principal already in the list no procedure runs, and the object passed in is freed on
    // return.
    if (TPrincipal* member = nullptr; IndexById(principal->Id, principal->Kind, member) >= 0)
        return *member;

    // Covers all entity kinds, as membership is not tied to one. The object lives until the method
    // returns and so spans the call.
    const TRightsChange change(TEntityKinds().set());
    TProcedureCall call(u"[dbo].[psv_principal_security_insert]"_s);
    call.SetPrincipal(*principal);
    call.Set(u"p_security_id"_s, FSecurityPrincipal.Id);
    call.Set(u"p_is_inherited"_s, Flag(false));
    call.Set(u"p_priority"_s, 0);
    call.Execute();
    return Append(std::move(principal));
}

void TMemberPrincipals::DeleteMember(const TPrincipal& principal, bool remove)
{
    const TRightsChange change(TEntityKinds().set());
    TProcedureCall call(u"[dbo].[psv_principal_security_delete]"_s);
    call.SetPrincipal(principal);
    call.Set(u"p_security_id"_s, FSecurityPrincipal.Id);
    call.Execute();
    // IndexOf compares addresses, so only the list's own object is removed, not another with the
    // same Id. After the erase the reference passed in is no longer valid.
    if (const int index = IndexOf(principal); remove && index >= 0)
        FItems.erase(FItems.begin() + index);
}

} // namespace korvale
