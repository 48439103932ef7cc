#include "common/DeploymentSettings.h"

#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Module.h"
#include "platform/Text.h"

#include <algorithm>

namespace korvale {

namespace {

using enum TDeploymentSetting;

struct TSettingRow {
    TDeploymentSetting Setting;
    const char* Name;
    QStringView Default;
};

constexpr TSettingRow Rows[] = {
    // Good for a trial only: an installation sets the pair with which its pass phrases were stored.
    {dsPassPhraseKey, "KORVALE_PASSPHRASE_KEY", u"Korvale default pass-phrase key"},
    {dsPassPhraseCounter, "KORVALE_PASSPHRASE_COUNTER", u"1"},
    {dsCountry, "KORVALE_COUNTRY", u"1"},
    {dsOdbcDriver, "KORVALE_ODBC_DRIVER", u""},
    {dsHelpSite, "KORVALE_HELP_SITE", u"https://help.solvarin.example/"},
};

const TSettingRow& RowOf(TDeploymentSetting setting)
{
    const auto* row = std::ranges::find(Rows, setting, &TSettingRow::Setting);
    if (row == std::end(Rows))
        throw EArgumentException(u"Unknown deployment setting %1"_s.arg(static_cast<int>(setting)));
    return *row;
}

} // namespace

QString DeploymentSettingName(TDeploymentSetting setting)
{
    return QString::fromLatin1(RowOf(setting).Name);
}

QString DeploymentSetting(TDeploymentSetting setting)
{
    return DeploymentSetting(setting, LibraryFolder());
}

QString DeploymentSetting(TDeploymentSetting setting, const QString& folder)
{
    const TSettingRow& row = RowOf(setting);
    if (QString value = qEnvironmentVariable(row.Name); !value.isEmpty())
        return value;

    TMemIniFile file;
    file.LoadFromFile(folder + u"/korvale.ini"_s);
    for (const QString& section : {u"Korvale"_s, QString()}) {
        if (QString value = file.ReadString(section, DeploymentSettingName(setting), {}); !value.isEmpty())
            return value;
    }
    return row.Default.toString();
}

qint64 DeploymentSettingInt(TDeploymentSetting setting)
{
    bool valid = false;
    const qint64 value = DeploymentSetting(setting).toLongLong(&valid);
    if (!valid)
        throw EConvertError(u"The setting %1 is not a decimal integer"_s.arg(DeploymentSettingName(setting)));
    return value;
}

} // namespace korvale
