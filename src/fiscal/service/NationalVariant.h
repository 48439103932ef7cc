#pragma once

// The names in which the Slovenian and the Croatian fiscal service differ.

#include "common/types/SignXMLReferences.h"
#include "fiscal/service/FiskalServer.h"

namespace korvale {

enum class TNationalVariant { nvSlovenian, nvCroatian };

// That of the served country. Raises when the setting names another.
TNationalVariant ServedVariant();

TFiskalServerRec WithPresets(TFiskalServerRec server, TNationalVariant variant);
TSignXMLReferences SigningReferences(TWSAction action, const TFiskalServerRec& server, TNationalVariant variant);

// The value of the SOAPAction header.
QByteArray SoapAction(TWSAction action, TNationalVariant variant);

} // namespace korvale
