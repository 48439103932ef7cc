#pragma once

// Posts over HTTPS and keeps the connection for the next post. One thread uses it; any other may cancel.

#include "common/net/TlsCertificates.h"
#include "platform/Exception.h"

#include <chrono>
#include <memory>

namespace korvale {

KORVALE_DECLARE_EXCEPTION(EHttpsError, Exception);

struct THttpsOptions {
    TCertificateStore ClientCertificates;
    bool ValidateCertificate = true; // The server's chain and its name or address.
    bool UseCompression = false;
    QByteArray ContentType;
    QByteArray Accept;
    QList<std::pair<QByteArray, QByteArray>> Headers; // Further names and values.
    std::chrono::milliseconds Timeout{0}; // For a whole post, the wait for its answer included; 0 for none.
};

struct THttpResponse {
    int Status = 0;
    QString Charset; // As the content type names it.
    QByteArray Body;
};

class THttpsClient {
public:
    THttpsClient();
    ~THttpsClient();
    Q_DISABLE_COPY_MOVE(THttpsClient)

    THttpsOptions& Options() { return FOptions; }
    const THttpsOptions& Options() const { return FOptions; }
    TCertificateValidator& Validator() { return FValidator; }

    // An answer of any status is returned; getting none raises EHttpsError.
    const THttpResponse& Post(const QString& url, const QByteArray& body);
    const THttpResponse& LastResponse() const { return FResponse; }

    // Makes a running Post raise. Does nothing to one that has not begun.
    void CancelRequest();

private:
    class TSession;

    THttpsOptions FOptions;
    TCertificateValidator FValidator;
    THttpResponse FResponse;
    std::unique_ptr<TSession> FSession;
};

} // namespace korvale
