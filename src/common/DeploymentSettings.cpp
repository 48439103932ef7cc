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
    {dsFiscalTestEndpoint, "KORVALE_FISCAL_TEST_ENDPOINT", u"https://blagajne-test.fu.gov.si:9002/v1/cash_registers"},
    {dsFiscalNamespaceSI, "KORVALE_FISCAL_NAMESPACE_SI", u"http://www.fu.gov.si/"},
    {dsFiscalNamespaceHR, "KORVALE_FISCAL_NAMESPACE_HR", u"http://www.apis-it.hr/fin/2012/types/f73"},
    {dsFirstPingHost, "KORVALE_PING_HOST_1", u"8.8.8.8"},
    {dsSecondPingHost, "KORVALE_PING_HOST_2", u"1.1.1.1"},
    {dsTrustedRoots, "KORVALE_TRUSTED_ROOTS", u""},
    {dsOdbcDriver, "KORVALE_ODBC_DRIVER", u""},
    {dsHelpSite, "KORVALE_HELP_SITE", u"https://help.solvarin.example/"},
    {dsProportionalResize, "KORVALE_PROPORTIONAL_RESIZE", u"0"},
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

bool IsCountry(int country)
{
    // Only the two served countries can be it, whatever a wrong setting holds.
    return (country == 1 || country == 2) && DeploymentSettingInt(dsCountry) == country;
}

} // namespace korvale
