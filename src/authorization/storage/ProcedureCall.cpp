#include "authorization/storage/ProcedureCall.h"

#include "component/nvdatabase/Database.h"

namespace korvale {

TProcedureCall::TProcedureCall(const QString& name)
    : FProcedure(RightsDatabase())
{
    FProcedure.SetDontHandleException(true);
    FProcedure.SetFetchAll(true);
    FProcedure.SetStoredProcName(name);
}

void TProcedureCall::Set(const QString& parameter, const QVariant& value)
{
    FProcedure.ParamByName(parameter).SetValue(value);
}

void TProcedureCall::SetIfPresent(const QString& parameter, const QVariant& value)
{
    if (FProcedure.FindParam(parameter))
        Set(parameter, value);
}

void TProcedureCall::SetPrincipal(const TPrincipal& principal)
{
    Set(u"p_principal_id"_s, principal.Id);
    SetPrincipalKind(principal.Kind);
}

void TProcedureCall::SetPrincipalKind(TPrincipalKind kind)
{
    if (kind != TPrincipalKind::pkAny)
        Set(u"p_principal_type"_s, static_cast<int>(kind));
}

TDataSet& TProcedureCall::Execute()
{
    FProcedure.Execute();
    return FProcedure.GetResultAsDataset();
}

TDataSet& TProcedureCall::Open()
{
    FProcedure.Open();
    return FProcedure.GetResultAsDataset();
}

TnvDatabase& RightsDatabase()
{
    if (TnvDatabase* database = FindDefaultDatabase())
        return *database;
    throw EDatabaseError(u"There is no default database to read the permissions from"_s);
}

QString PermissionParamName(QStringView permission)
{
    QString name = u"p_permission"_s;
    for (const QChar letter : permission) {
        if (letter.isUpper())
            name += u'_';
        name += letter.toLower();
    }
    return name;
}

bool HasRow(const TDataSet& recordset)
{
    return recordset.Active() && !recordset.Eof();
}

TPrincipalKind ReadPrincipalKind(const TDataSet& recordset)
{
    const TField& type = recordset.FieldByName(u"principal_type"_s);
    if (type.DataType() == TFieldType::ftBoolean)
        return type.AsBoolean() ? TPrincipalKind::pkGroup : TPrincipalKind::pkUser;
    return static_cast<TPrincipalKind>(type.AsInteger());
}

} // namespace korvale
