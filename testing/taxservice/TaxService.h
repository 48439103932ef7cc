#pragma once

// Stands in for a tax authority's fiscal-verification service. It shares no code with the client: it reads requests
// with Qt and has the xmlsec1 command verify their signatures. The Slovenian one demands a client certificate.

#include "taxservice/HttpsServer.h"

#include <QList>

#include <mutex>

namespace korvale::fixtures {

enum class TTaxAuthority { Slovenian = 1, Croatian = 2 }; // The values of the served-country setting.

struct TTaxServiceOptions {
    TTaxAuthority Authority;
    QString CertificateFile;
    QString KeyFile;
    QString CompanyAuthorityFile; // The issuer of the certificates that may connect and sign.
    quint16 Port = 0;
};

class TTaxService {
public:
    static constexpr QStringView InvoiceId = u"4e64a93a-40fa-4c02-afb1-488534b85e4c";
    static constexpr QStringView MessageId = u"f81d4fae-7dec-11d0-a765-00a0c91e6bf6";
    static constexpr QStringView MessageTime = u"05.03.2016T08:07:07";

    explicit TTaxService(const TTaxServiceOptions& options);

    // With the test authority's certificates.
    explicit TTaxService(TTaxAuthority authority);

    QString Url() const { return FServer.Url(); }
    int ConnectionCount() const { return FServer.ConnectionCount(); }
    QList<THttpsRequest> Requests() const;

    // These queue up, each taking the place of one regular answer.
    void AnswerNextWith(const THttpsAnswer& answer);
    void LeaveNextUnanswered();

    // A SOAP envelope around the body, declaring the prefixes "soap", "fu" and "tns".
    static QByteArray Envelope(const QString& body);

private:
    std::optional<THttpsAnswer> Handle(const THttpsRequest& request);
    THttpsAnswer RegularAnswer(const THttpsRequest& request) const;

    const TTaxServiceOptions FOptions;
    mutable std::mutex FMutex;
    QList<THttpsRequest> FRequests;
    QList<std::optional<THttpsAnswer>> FQueuedAnswers;
    THttpsServer FServer;
};

} // namespace korvale::fixtures
