/*
 * Joins the deployment's own root certificates and the system's into one PEM text and keeps it for
 * later calls.
 */
#include "common/net/TlsCertificates.h"

#include "common/DeploymentSettings.h"
#include "platform/Files.h"
#include "platform/Network.h"

namespace korvale {

const QByteArray& TCertificateValidator::TrustedRoots()
{
    if (!FTrustedRoots) {
        const QString file = DeploymentSetting(TDeploymentSetting::dsTrustedRoots);
        // The line break separates two certificates when the file does not end with one.
        FTrustedRoots = file.isEmpty() ? SystemTrustedRoots() : ReadWholeFile(file) + '\n' + SystemTrustedRoots();
    }
    return *FTrustedRoots;
}

} // namespace korvale
