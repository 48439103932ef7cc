/*
 * Describes a stored procedure from the server's catalogue and builds the ODBC call for it.
 * UpdateParams fills the parameters once per name and gives SQL() a readable call with named
 * markers. CreateCommand makes sure that this has happened, then builds a second text with "?"
 * markers, which match the parameters by position. SetStoredProcName undoes the description, so
 * the next use asks the server again.
 */
#include "sqlserver/MSStoredProc.h"

#include "platform/Literals.h"
#include "platform/Variant.h"
#include "sqlserver/ObjectName.h"
#include "sqlserver/ServerTypes.h"

namespace korvale {

namespace {

using enum TFieldType;

TParams DescribeParams(TMSConnection& connection, const TObjectName& procedure)
{
    // The order by parameter_id matters, because the call passes its arguments by position.
    const QString query = u"select name, type_name(system_type_id), max_length, is_output, precision, scale from %1 "
                          "where object_id = object_id(:name) order by parameter_id"_s;
    const QVariantList name{procedure.LookupText()};
    const QList<QVariantList> rows = connection.QueryRows(query.arg(procedure.InItsDatabase(u"sys.parameters")), name);
    // No rows can also mean a procedure without parameters, so the name is looked up itself before
    // it is reported as not found.
    if (rows.isEmpty() && VarIsNull(connection.QueryRows(u"select object_id(:name)"_s, name).value(0).value(0))) {
        constexpr int procedureNotFound = 2812;
        throw EDAError(procedureNotFound, u"Could not find stored procedure '%1'."_s.arg(procedure.Text()));
    }

    TParams params;
    params.Add(u"RETURN_VALUE"_s, ftInteger, TParamType::ptResult);
    for (const QVariantList& row : rows) {
        const QString paramName = VarToStr(row[0]).mid(1);
        const TFieldType type = ParamTypeOf(VarToStr(row[1]), VarToInt(row[2]), VarToInt(row[4]), VarToInt(row[5]));
        if (paramName.isEmpty()) // A function's result has no name.
            continue;
        TParam& param =
            params.Add(paramName, type, VarToBool(row[3]) ? TParamType::ptInputOutput : TParamType::ptInput);
        // For a varchar or char this is its length in bytes. TBoundParam needs it to make room for
        // an output of more than 4000 characters.
        if (type == ftString)
            param.SetSize(VarToInt(row[2]));
    }
    return params;
}

QString CallText(const TObjectName& procedure, const QStringList& markers)
{
    // The first marker takes the return value and the others are arguments: "?", "?", "?" give "{?
    // = call p(?, ?)}", while a single "?" gives "{? = call p}".
    const QString arguments = markers.size() > 1 ? u"(%1)"_s.arg(markers.mid(1).join(u", ")) : QString();
    return u"{%1 = call %2%3}"_s.arg(markers.value(0), procedure.Text(), arguments);
}

} // namespace

TMSStoredProc::TMSStoredProc(QObject* owner)
    : TCustomMSDataSet(owner)
{
}

void TMSStoredProc::SetStoredProcName(const QString& name)
{
    if (name == FName)
        return;
    Close();
    SetSQL({});
    // UpdateParams does nothing while the name is empty, so reaching for Params() on the next line
    // cannot describe the old procedure.
    FName.clear();
    Params().Clear();
    FName = name;
    FDescribed = false;
}

void TMSStoredProc::PrepareSQL()
{
    if (FName.isEmpty())
        throw EDAError(0, u"The name of the stored procedure is empty"_s);
    UsedConnection();
    Params();
}

void TMSStoredProc::UpdateParams(TParams& params)
{
    if (FDescribed || FName.isEmpty() || !Connection())
        return;
    const TObjectName procedure(FName);
    params = DescribeParams(UsedConnection(), procedure);
    // Set only after DescribeParams has succeeded, so a failure leaves the next call free to ask
    // again.
    FDescribed = true;

    QStringList markers;
    for (const TParam& param : params)
        markers << u':' + param.Name();
    SetSQL(CallText(procedure, markers));
}

TCommand TMSStoredProc::CreateCommand()
{
    PrepareSQL();
    // By position and not through SQL(): the name of a procedure's parameter may have characters that ours cannot.
    TCommand command;
    command.Sql = SQL();
    command.Params.assign(Params().begin(), Params().end());
    command.Text = CallText(TObjectName(FName), QStringList(std::ssize(command.Params), u"?"_s));
    return command;
}

} // namespace korvale
