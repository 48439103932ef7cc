#include "authorization/model/Security.h"

#include "authorization/model/Entity.h"
#include "authorization/storage/ChangedKinds.h"
#include "authorization/storage/ProcedureCall.h"

namespace korvale {

TSecurity::TSecurity(TSecurities& collection, const TPrincipal& principal)
    : FCollection(collection)
    , FPrincipal(principal)
{
}

TEntity& TSecurity::Entity() const
{
    return FCollection.Entity();
}

void TSecurity::SetIsInherited(bool inherited)
{
    FExplicitPermissions = inherited && HasInherited() ? FInheritedPermissions.get() : &FPermissions;
}

void TSecurity::Save()
{
    const TRightsChange change(Entity().GetKind());
    TProcedureCall call(KindProcedures(Entity().GetKind()).Save);
    call.SetPrincipal(FPrincipal);
    SetSaveParameters(call);
    call.Execute();
    FExists = true;
}

void TSecurity::SetSaveParameters(TProcedureCall& call) const
{
    call.Set(u"p_entity_id"_s, Entity().Key());
    call.SetIfPresent(u"p_inherited"_s, Flag(IsInherited()));
    for (const TPermission& permission : *FExplicitPermissions) {
        const QString parameter = PermissionParamName(permission.Name());
        call.SetIfPresent(parameter, Flag(permission.Granted()));
        if (const auto* withPeriod = dynamic_cast<const TPeriodPermission*>(&permission))
            call.SetIfPresent(parameter + u"_period"_s, withPeriod->Period());
    }
}

void TSecurity::Delete()
{
    const TRightsChange change(Entity().GetKind());
    TProcedureCall call(KindProcedures(Entity().GetKind()).Delete);
    call.Set(u"p_entity_id"_s, Entity().Key());
    call.SetPrincipal(FPrincipal);
    call.Execute();
    FExists = false;
}

void TSecurity::Retrive()
{
    TProcedureCall call(KindProcedures(Entity().GetKind()).Securities);
    call.Set(Entity().KeyParameter(), Entity().Key());
    call.SetPrincipal(FPrincipal);
    const TDataSet& rows = call.Execute();
    FExists = HasRow(rows);
    if (FExists)
        RecordsetAssign(rows);
}

void TSecurity::RecordsetAssign(const TDataSet& recordset)
{
    AssignNames(recordset);
    const bool inherited = recordset.FieldByName(u"anIsInherited"_s).AsBoolean();
    if (inherited)
        FInheritedPermissions = std::make_unique<TPermissions>();
    SetIsInherited(inherited);
    ReadPermissions(*FExplicitPermissions, recordset);
}

void TSecurity::AssignNames(const TDataSet& recordset)
{
    FExists = !recordset.FieldByName(u"principal_id"_s).IsNull();
    FExplicitPermissions = &FPermissions;
    FInheritedPermissions.reset();
    FPermissions.Clear();
    FPermissions.SetOn = {};
    FPermissions.SetBy.clear();
    FPermissions.Generate(recordset, false);
}

void TSecurity::ReadPermissions(TPermissions& permissions, const TDataSet& recordset)
{
    permissions.Clear();
    permissions.Generate(recordset, true);
    permissions.IsInherited = recordset.FieldByName(u"anIsInherited"_s).AsBoolean();
    permissions.SetOn = recordset.FieldByName(u"adTimeChg"_s).AsDateTime();
    permissions.SetBy = recordset.FieldByName(u"acUserId"_s).AsString();
}

} // namespace korvale
