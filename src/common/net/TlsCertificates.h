#pragma once

// The certificates on the two sides of a TLS connection: those that a client shows, and those that it trusts.

#include <QByteArray>
#include <QList>

#include <optional>

namespace korvale {

// Lives in memory only.
struct TClientCertificate {
    QByteArray CertificatePem; // Its issuers may follow it.
    QByteArray PrivateKeyPem;
};

// A client shows the first one.
using TCertificateStore = QList<TClientCertificate>;

class TCertificateValidator {
public:
    // The system's roots and those in the file that the deployment names, as PEM. They are read at the first call;
    // a file that cannot be read raises.
    const QByteArray& TrustedRoots();

private:
    std::optional<QByteArray> FTrustedRoots;
};

} // namespace korvale
