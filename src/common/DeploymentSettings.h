#pragma once

// What differs between installations. A setting is read from its environment variable, else from the key of the
// same name under [Korvale] in korvale.ini beside the library, else it has its default. Nothing is cached.

#include <QString>

namespace korvale {

// Each has a row, with its name and default, in the table in DeploymentSettings.cpp.
enum class TDeploymentSetting {
    dsPassPhraseKey,
    dsPassPhraseCounter,
    dsCountry,
    dsOdbcDriver,
    dsHelpSite,
};

// "KORVALE_COUNTRY", for messages.
QString DeploymentSettingName(TDeploymentSetting setting);

QString DeploymentSetting(TDeploymentSetting setting);

// A signed decimal. Anything else raises EConvertError, which names the setting but does not show its value.
qint64 DeploymentSettingInt(TDeploymentSetting setting);

} // namespace korvale
