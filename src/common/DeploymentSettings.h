#pragma once

// What differs between installations. A setting is read from its environment variable, else from the key of the
// same name in korvale.ini beside the library (under [Korvale] or under no heading), else it has its default.
// An empty value counts as none. Nothing is cached.

#include <QString>

namespace korvale {

// Each has a row, with its name and default, in the table in DeploymentSettings.cpp.
enum class TDeploymentSetting {
    dsPassPhraseKey,
    dsPassPhraseCounter,
    dsCountry,
    dsFiscalTestEndpoint,
    dsFiscalNamespaceSI,
    dsFiscalNamespaceHR,
    dsFirstPingHost,
    dsSecondPingHost,
    dsTrustedRoots,
    dsOdbcDriver,
    dsHelpSite,
    dsProportionalResize,
};

// "KORVALE_COUNTRY", for messages.
QString DeploymentSettingName(TDeploymentSetting setting);

QString DeploymentSetting(TDeploymentSetting setting);

// As a library in `folder` sees it.
QString DeploymentSetting(TDeploymentSetting setting, const QString& folder);

// A signed decimal. Anything else raises EConvertError, which names the setting but does not show its value.
qint64 DeploymentSettingInt(TDeploymentSetting setting);

// Whether the served country is that one: 1 is Slovenia, 2 Croatia.
bool IsCountry(int country);

} // namespace korvale
