#pragma once

// Reads the three formats of certificate files into OpenSSL's objects. Private to TX509Certificate.

#include "platform/Handle.h"

#include <openssl/x509.h>

#include <QString>

#include <vector>

namespace korvale {

struct TCertificateFile {
    using TCertificate = THandle<X509, X509_free>;

    std::vector<TCertificate> Certificates; // The key's own comes first.
    THandle<EVP_PKEY, EVP_PKEY_free> PrivateKey;

    X509* Own() const { return Certificates.front().get(); }
};

// Gives no certificates for an unknown format. Call it within a TCryptoScope.
TCertificateFile ReadCertificateFile(const QByteArray& bytes, const QString& passPhrase);

} // namespace korvale
