#include "component/nvdatabase/functions/StdProc.h"

#include "common/lib/Shell.h"
#include "common/lib/Str.h"
#include "common/log/Log.h"
#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "platform/Text.h"
#include "sqlserver/Errors.h"

#include <QCoreApplication>

namespace korvale {

void PostTable(TDataSet* dataSet)
{
    try {
        PostIfEditing(dataSet);
    } catch (const Exception& error) {
        LogErrorAndReraise(error, dataSet, u"PostTable"_s);
    }
}

void EditTable(TDataSet* dataSet)
{
    try {
        if (dataSet && dataSet->Active())
            dataSet->Edit();
    } catch (const Exception& error) {
        LogErrorAndReraise(error, dataSet, u"EditTable"_s);
    }
}

void LogError(const Exception& error, const QObject* sender, const QString& operation, const QString& report)
{
    AddToLogError(error, sender, operation, report);
}

void LogErrorAndReraise(const Exception& error, const QObject* sender, const QString& operation)
{
    LogError(error, sender, operation);
    if (dynamic_cast<const EAbort*>(&error))
        Abort();
    if (const auto* serverError = dynamic_cast<const EDAError*>(&error))
        throw EDAError(serverError->ErrorCode(), error.Message());
    throw Exception(error.Message());
}

QString GetValueInTable(
    TnvDatabase& database, const QString& field, const QString& table, const QString& orderBy, const QString& where)
{
    QString sql = table.isEmpty() ? u"SELECT "_s + field : u"SELECT TOP 1 %1 FROM %2"_s.arg(field, table);
    if (!IsBlank(where))
        sql += u" WHERE "_s + where;
    if (!IsBlank(orderBy))
        sql += u" ORDER BY "_s + orderBy;
    try {
        return database.GetStringValue(sql, {});
    } catch (const Exception& error) {
        const QStringList operation{u"GetValueInTable"_s, field, table, where, orderBy};
        LogErrorAndReraise(error, QCoreApplication::instance(), operation.join(u'-'));
    }
}

QString GetValueInTableOrdered(const QString& field, const QString& table, const QString& where, const QString& orderBy)
{
    TnvDatabase* database = FindDefaultDatabase();
    return database ? GetValueInTable(*database, field, table, orderBy, where) : QString();
}

QString GetValueInTableWhere(const QString& field, const QString& table, const QString& where)
{
    return GetValueInTableOrdered(field, table, where, {});
}

bool TdbFunctions::IsRecordExists(const QString& from, const QString& where)
{
    if (from.isEmpty())
        return false;
    const QString source = where.isEmpty() ? from : from + u" where "_s + where;
    try {
        return GetDefaultDBIntValue(
                   u" select   case when (select count(*) from %1 ) > 0 then 1 else 0 end "_s.arg(source), 0)
            == 1;
    } catch (const Exception& error) {
        LogError(error, QCoreApplication::instance(), u"IsRecordExists"_s);
        return false;
    }
}

QString FixLengthText(const QString& text, int length, QChar fill, bool cut)
{
    return TnvStr::FixLengthStrL(text, length, fill, cut);
}

QString FixLengthZero4(const QString& text)
{
    return text.isEmpty() ? text : FixLengthText(text, 4, u'0', true);
}

QString GetSystemTempPath()
{
    return TnvShell::GetTempPath();
}

QString GetHelpBaseURL()
{
    return DeploymentSetting(TDeploymentSetting::dsHelpSite);
}

void DeveloperMessage(int, const QObject*, const QString&) { }

void DeveloperError(const QString&) { }

} // namespace korvale
