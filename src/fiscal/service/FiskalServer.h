#pragma once

// Where the fiscal service is, what can be asked of it, and where its answers keep their values.

#include <QString>

namespace korvale {

enum class TWSAction { hwaEchoRequest, hwaRacuniRequest, hwaPoslovniProstorRequest, hwaPoslovniProstorMobileRequest };

// "EchoRequest", "RacuniRequest" and so on.
QString ActionName(TWSAction action);

// The client presets the paths and the namespace for the served country. In a path "%s" is the answer's element.
struct TFiskalServerRec {
    QString PathEnvelope;
    QString PathInEnvelope;
    QString PathResponseIdPoruke;
    QString PathResponseJIR;
    QString PathResponseDatumVrijeme;
    QString PathResponseErr;
    QString ServerAddr; // The namespace of requests and answers.
    QString ServerAddrAttibute; // Its prefix.
    QString SignCertFileName; // A file that the client deletes when it is destroyed.
    QString URL;
    int Timeout = 0; // Seconds; 0 for none.

    // A record with nothing but the address of the Slovenian test service.
    static TFiskalServerRec TestEndpoint();
};

} // namespace korvale
