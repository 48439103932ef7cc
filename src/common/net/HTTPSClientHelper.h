#pragma once

// The component that owns an HTTPS client with its certificates, and gives the last answer as text.

#include "common/net/HttpsClient.h"

#include <QObject>

namespace korvale {

class TnvHTTPSClientHelper : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    THttpsClient& Client() { return FClient; }
    TCertificateValidator& CertificateValidator() { return FClient.Validator(); }

    const TCertificateStore& CertStore() const { return FClient.Options().ClientCertificates; }
    void SetCertStore(const TCertificateStore& store) { FClient.Options().ClientCertificates = store; }
    void AddClientCertificate(const TClientCertificate& certificate)
    {
        FClient.Options().ClientCertificates.append(certificate);
    }

    bool ValidateCertificate() const { return FClient.Options().ValidateCertificate; }
    void SetValidateCertificate(bool validate) { FClient.Options().ValidateCertificate = validate; }

    // The body of the last answer, read as UTF-8; empty after a post that got none.
    QString Response() const { return QString::fromUtf8(FClient.LastResponse().Body); }

private:
    THttpsClient FClient;
};

} // namespace korvale
