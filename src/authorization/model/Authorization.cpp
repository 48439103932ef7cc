/*
 * Builds the function tree from a flat recordset, in which the order of the rows and a depth
 * column tell each node's parent, and writes a principal's permissions on a node back through
 * stored procedures.
 */
#include "authorization/model/Authorization.h"

#include "authorization/storage/ChangedKinds.h"
#include "authorization/storage/ProcedureCall.h"

namespace korvale {

namespace {

// These are positions in the recordset, so their order must match the columns that the list
// procedure returns.
enum TTreeColumn { NameColumn, DepthColumn, DescriptionColumn };

/// What the database takes as the period of a node that has no permissions of its own.
constexpr int NoOwnPeriod = 255;

} // namespace

void TAuthorizationSecurity::Propagate(bool overrideInherited)
{
    const TRightsChange change(TAuthorization::Kind);
    TProcedureCall call(u"[dbo].[psv_authorization_security_propagate]"_s);
    call.Set(u"p_parent"_s, Entity().Key());
    call.SetPrincipal(Principal());
    call.Set(u"p_inherited_overwrite"_s, Flag(overrideInherited));
    call.Execute();
}

void TAuthorizationSecurity::SetSaveParameters(TProcedureCall& call) const
{
    // When this is null, all three permissions are sent as not granted and the period as
    // NoOwnPeriod.
    const TPermissions* inForce = FExplicitPermissions;
    call.Set(u"p_authorization"_s, Entity().Key());
    call.Set(u"p_acquired"_s, Flag(IsAcquired()));
    call.Set(u"p_inherited"_s, Flag(IsInherited()));
    for (const QStringView name : {SelectPermission, UpdatePermission, DeletePermission})
        call.Set(PermissionParamName(name), Flag(inForce && inForce->IsGranted(name)));
    call.Set(u"p_permission_update_period"_s, inForce ? inForce->CumulativePeriod() : NoOwnPeriod);
}

TAuthorization::TAuthorization(TTreeEntities* collection)
    : TTreeEntity(collection)
    , FItems(std::make_unique<TAuthorizations>(this))
{
}

TAuthorization::~TAuthorization() = default;

TTreeEntities& TAuthorization::Items()
{
    return *FItems;
}

void TAuthorization::RecordsetAssign(const TDataSet& recordset)
{
    Name = recordset.Fields()[NameColumn].AsString();
    // The name doubles as the code under which TLoadedList indexes the node, so a check finds a
    // function by its name.
    UniqueCode = Name;
    Description = recordset.Fields()[DescriptionColumn].AsString();
}

QString TAuthorization::KeyParameter() const
{
    return u"p_function"_s;
}

void TAuthorizations::Retrive(const TPrincipal* principal)
{
    TProcedureCall call(ListProcedure(principal));
    // A list without a parent sends Null in place of a key.
    call.Set(u"p_authorization"_s, Parent() ? Parent()->Key() : Null());
    SetListParameters(call, principal);
    RecordsetAssign(call.Open(), principal);
}

void TAuthorizations::RecordsetAssign(TDataSet& recordset, const TPrincipal* principal)
{
    // The list at each depth on the way down to the children of the newest node.
    std::vector<TTreeEntities*> path{this};
    for (; HasRow(recordset); recordset.Next()) {
        const int deepest = static_cast<int>(path.size()) - 1;
        // Depth 0 belongs to this list, and a row can be at most one level below the row before
        // it. After rows of depth 0 and 1 the path has three lists, so a depth of 5 is cut to 2
        // and the row becomes a child of the newest node; a negative depth becomes 0.
        const int depth = std::clamp(recordset.Fields()[DepthColumn].AsInteger(), 0, deepest);
        // Forgets the deeper lists of the branch just left: a row of depth 0 shortens the path to
        // this list alone, so the next row of depth 1 goes under the new node.
        path.resize(static_cast<size_t>(depth) + 1);
        auto& node = static_cast<TTreeEntity&>(path.back()->New());
        ReadRow(node, recordset, principal);
        path.push_back(&node.Items());
    }
}

} // namespace korvale
