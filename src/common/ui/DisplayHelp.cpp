/*
 * Percent-encodes the user id so that an & in it cannot split the query, then has the shell open
 * the deployment's help site with it and the context number.
 */
#include "common/ui/DisplayHelp.h"

#include "common/DeploymentSettings.h"
#include "common/lib/Shell.h"
#include "platform/Format.h"

namespace korvale {

bool TnvDisplayHelp::Display(int helpContext) const
{
    const QString user = QString::fromLatin1(FUserId.toUtf8().toPercentEncoding());
    const QString site = DeploymentSetting(TDeploymentSetting::dsHelpSite);
    return TnvShell::OpenAddress(Format(u"%s?ID=%s&UID=%s", site, QString::number(helpContext), user));
}

TnvDisplayHelp& GetDisplayHelp()
{
    static TnvDisplayHelp help;
    return help;
}

} // namespace korvale
