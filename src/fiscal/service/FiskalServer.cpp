/*
 * Names the actions and makes a server record from a deployment setting.
 */
#include "fiscal/service/FiskalServer.h"

#include "common/DeploymentSettings.h"

namespace korvale {

QString ActionName(TWSAction action)
{
    // Indexed by the enum's value: the order must be that of TWSAction, and a new action needs its
    // name here.
    constexpr QStringView names[] = {
        u"EchoRequest", u"RacuniRequest", u"PoslovniProstorRequest", u"PoslovniProstorMobileRequest"};
    return names[static_cast<int>(action)].toString();
}

TFiskalServerRec TFiskalServerRec::TestEndpoint()
{
    TFiskalServerRec server;
    server.URL = DeploymentSetting(TDeploymentSetting::dsFiscalTestEndpoint);
    return server;
}

} // namespace korvale
