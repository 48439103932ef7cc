#pragma once

// Turns the service's HTTP answer into a response record. Whatever is not a plain success becomes an error in it.

#include "common/net/HttpsClient.h"
#include "fiscal/service/FiskalResponse.h"
#include "fiscal/service/NationalVariant.h"

namespace korvale {

TFiskalResponse ReadAnswer(
    const THttpResponse& answer, TWSAction action, const TFiskalServerRec& server, TNationalVariant variant);

} // namespace korvale
