#pragma once

// The client of the served country's fiscal-verification service. It signs requests with the company's certificate,
// posts them, archives them if asked, and makes protective marks. It connects at the first post.
//
// What goes wrong before sending, such as signing or reading a file, is raised. What goes wrong from then on, in
// the network or at the service, is collected in the response.

#include "fiscal/service/FiskalResponse.h"
#include "fiscal/service/NationalVariant.h"
#include "fiscal/signing/SignCertificate.h"

#include <QObject>

namespace korvale {

class THttpsClient;
class TnvHTTPSClientHelper;
class TnvXMLBase;
class TXMLDocument;
struct THttpResponse;

class TSOAPFiskal : public QObject {
    Q_OBJECT

public:
    // With the company's certificate from the default database. If there is none, signing will say so.
    TSOAPFiskal(QObject* owner, const TFiskalServerRec& server);
    TSOAPFiskal(QObject* owner, const TFiskalServerRec& server, TnvSignCertificate certificate);
    ~TSOAPFiskal() override;

    const TFiskalServerRec& Server() const { return FServer; }

    // Switches the archive of sent requests on or off.
    void AddStoreFolderForSentdata(bool backup, const QString& folder);

    // Whether the service sends a test message back.
    bool EchoRequest();

    // The time-out is in seconds, and counts only for Croatia when the server record has none from 1 to 24.
    TFiskalResponse RacuniRequest(TnvXMLBase& invoice, int timeout);
    TFiskalResponse PoslovniProstorRequest(TnvXMLBase& premise, bool isMobile);

    // Sends a request that is already complete and signed.
    TFiskalResponse SendFile(TWSAction action, const QString& fileName);

    // Whether either of the deployment's two ping hosts answers.
    bool Ping() const;

    // The protective mark of the text, and the digest that it is the hexadecimal form of.
    QString ZastitniKod(const QString& text) const;
    QString Sign(const QString& text) const;

private:
    bool IsSlovenian() const { return FVariant == TNationalVariant::nvSlovenian; }
    TXMLDocument SignRequest(TWSAction action, TnvXMLBase& request) const;
    TFiskalResponse Send(TWSAction action, const TXMLDocument& envelope, int timeout = 0);
    THttpResponse PostSlovenian(TWSAction action, const QByteArray& request);
    THttpResponse PostCroatian(TWSAction action, const QByteArray& request, int timeout);
    TnvHTTPSClientHelper& ClientHelper();

    TNationalVariant FVariant;
    TFiskalServerRec FServer;
    TnvSignCertificate FSignCertificate;
    QString FStoreFolderForSentdata;
    std::unique_ptr<TnvHTTPSClientHelper> FClientHelper; // The Slovenian transport.
    std::unique_ptr<THttpsClient> FRIO; // The Croatian one.
};

} // namespace korvale
