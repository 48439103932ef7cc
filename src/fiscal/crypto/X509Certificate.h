#pragma once

// An X.509 certificate, with the private key and the issuers' certificates that its file held. Immutable.

#include "fiscal/crypto/CryptoScope.h"
#include "fiscal/crypto/Digest.h"

#include <QDateTime>

#include <memory>

struct evp_pkey_st;

namespace korvale {

struct TCertificateFile;

class TX509Certificate {
public:
    // Reads DER, PEM or PKCS#12. Null when the bytes are none of these or hold no certificate.
    // A wrong pass phrase raises ECryptoError.
    static std::shared_ptr<const TX509Certificate> Read(const QByteArray& bytes, const QString& passPhrase);

    explicit TX509Certificate(TCertificateFile file);
    ~TX509Certificate();

    QString IssuerCommonName() const;
    QString SubjectCommonName() const;
    QString IssuerName() const; // Distinguished names as RFC 2253 writes them.
    QString SubjectName() const;
    QByteArray SerialNumber() const; // The bytes of the DER integer.
    QString DecimalSerialNumber() const;
    QDateTime ValidFrom() const;
    QDateTime ValidTo() const;

    QByteArray ToDer() const;
    QByteArray ChainToPem() const; // This certificate, then the others of its file.

    bool HasPrivateKey() const;

    // The rest raises ECryptoError unless there is an RSA private key.
    evp_pkey_st* PrivateKey() const;
    QByteArray PrivateKeyToPem() const; // Not encrypted: for use in memory only.
    QByteArray Modulus() const;
    QByteArray PublicExponent() const;

    // RSASSA-PKCS1-v1_5 over a digest made with the algorithm.
    QByteArray SignDigest(THashAlgorithm algorithm, const QByteArray& digest) const;

private:
    QByteArray KeyParameter(const char* name) const;

    std::shared_ptr<const TCryptoContext> FContext = CryptoContext();
    std::unique_ptr<const TCertificateFile> FFile;
};

// Whether both exist and agree in the issuer's and the subject's common name, serial number and validity.
bool CompareCertificates(const TX509Certificate* first, const TX509Certificate* second);

} // namespace korvale
