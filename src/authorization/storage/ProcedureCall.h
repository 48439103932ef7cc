#pragma once

// One call of a stored procedure of the permission model, on the default database. Every error is raised:
// rights that could not be read must never look like an empty list.

#include "authorization/model/Principal.h"
#include "component/nvdatabase/StoredProc.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

namespace korvale {

class TProcedureCall {
public:
    explicit TProcedureCall(const QString& name);

    void Set(const QString& parameter, const QVariant& value);
    void SetIfPresent(const QString& parameter, const QVariant& value);
    void SetPrincipal(const TPrincipal& principal);
    /// Leaves it Null for pkAny.
    void SetPrincipalKind(TPrincipalKind kind);

    /// The rows, at the first of them; closed when the procedure gave no result.
    TDataSet& Execute();
    /// The same, but it is an error if there is no result.
    TDataSet& Open();

private:
    TnvStoredProc FProcedure;
};

/// Throws EDatabaseError when there is none.
TnvDatabase& RightsDatabase();

/// 0 or 1, which suits a bit parameter and an integer one alike.
inline QVariant Flag(bool value)
{
    return value ? 1 : 0;
}

/// "Select" gives "p_permission_select", and "UpdatePeriod" gives "p_permission_update_period".
QString PermissionParamName(QStringView permission);

bool HasRow(const TDataSet& recordset);
TPrincipalKind ReadPrincipalKind(const TDataSet& recordset);

} // namespace korvale
