// The short forms of a database object: queries for one value, statements and scripts.

#include "component/nvdatabase/Database.h"

#include "component/nvdatabase/BusyCursor.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/Script.h"
#include "component/nvdatabase/hooks/Reporting.h"
#include "platform/Text.h"

namespace korvale {

namespace {

/// A national literal, since a name may have any character.
QString ObjectIdOf(const QString& objectName)
{
    return u"Object_ID(N%1)"_s.arg(QuotedStr(objectName.startsWith(u'#') ? u"tempdb.."_s + objectName : objectName));
}

} // namespace

/// Null when the query fails or gives no row.
std::unique_ptr<TnvDataset> TnvDatabase::OpenAtFirstRow(const QString& sql)
{
    auto query = CreateDataset();
    if (!query)
        return nullptr;
    query->SetSQL(sql);
    query->Open();
    return query->Active() && !query->IsEmpty() ? std::move(query) : nullptr;
}

template <typename T, typename Reader>
bool TnvDatabase::FindValue(const QString& sql, T& value, Reader reader)
{
    const auto query = OpenAtFirstRow(sql);
    if (query)
        value = std::invoke(reader, query->Fields()[0]);
    return query != nullptr;
}

bool TnvDatabase::FindBoolValue(const QString& sql, bool& value)
{
    return FindValue(sql, value, &TField::AsBoolean);
}

bool TnvDatabase::GetBoolValue(const QString& sql, bool defaultValue)
{
    FindBoolValue(sql, defaultValue);
    return defaultValue;
}

bool TnvDatabase::FindIntValue(const QString& sql, int& value)
{
    return FindValue(sql, value, &TField::AsInteger);
}

int TnvDatabase::GetIntValue(const QString& sql, int defaultValue)
{
    FindIntValue(sql, defaultValue);
    return defaultValue;
}

bool TnvDatabase::FindDoubleValue(const QString& sql, double& value)
{
    return FindValue(sql, value, &TField::AsFloat);
}

double TnvDatabase::GetDoubleValue(const QString& sql, double defaultValue)
{
    FindDoubleValue(sql, defaultValue);
    return defaultValue;
}

TDateTime TnvDatabase::GetDateTimeValue(const QString& sql, TDateTime defaultValue)
{
    FindValue(sql, defaultValue, &TField::AsDateTime);
    return defaultValue;
}

bool TnvDatabase::FindStringValue(const QString& sql, QString& value)
{
    return FindValue(sql, value, &TField::AsString);
}

QString TnvDatabase::GetStringValue(const QString& sql, const QString& defaultValue)
{
    QString value = defaultValue;
    FindStringValue(sql, value);
    return value;
}

QString TnvDatabase::GetStringValues(const QString& sql, const QString& defaultValue)
{
    const auto query = OpenAtFirstRow(sql);
    if (!query)
        return defaultValue;
    QStringList values;
    for (; !query->Eof(); query->Next())
        values << query->Fields()[0].AsString();
    return values.join(LineBreak);
}

bool TnvDatabase::ObjectExists(const QString& objectName)
{
    return Connected() && GetIntValue(u"if %1 is null select 0 else select 1"_s.arg(ObjectIdOf(objectName)), 0) > 0;
}

bool TnvDatabase::ObjectExistsAndValid(const QString& objectName)
{
    return Connected()
        && GetIntValue(u"if %1 is null select 0 as Cnt else select 1 as Cnt"_s.arg(ObjectIdOf(objectName)), 0) > 0;
}

bool TnvDatabase::ExecSQL(const QString& sql, const QVariantList& params)
{
    if (IsBlank(sql) || !Connected())
        return false;
    TTimingEntry timing(this, *this, u"ExecSQL"_s);
    timing.Before(sql);
    {
        const TSqlBusyCursor busy;
        IntConnectionMS().ExecSQL(sql, params);
    }
    timing.After(u"0"_s);
    return true;
}

void TnvDatabase::ExecScript(const QString& sql, bool /*oraCompatibility*/)
{
    if (IsBlank(sql) || !Connected())
        return;
    TnvScript script(*this);
    script.SetSQL(sql);
    script.Execute();
}

QString GetDefaultDBStringValue(const QString& sql, const QString& defaultValue)
{
    TnvDatabase* database = FindDefaultDatabase();
    return database ? database->GetStringValue(sql, defaultValue) : defaultValue;
}

int GetDefaultDBIntValue(const QString& sql, int defaultValue)
{
    TnvDatabase* database = FindDefaultDatabase();
    return database ? database->GetIntValue(sql, defaultValue) : defaultValue;
}

} // namespace korvale
