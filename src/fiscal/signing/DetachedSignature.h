#pragma once

// The plain RSA signature of a text, from which the protective mark is made.

#include "fiscal/signing/SignCertificate.h"

namespace korvale {

struct TnvSignDataDetached {
    TnvSignCertificate SignCertificate;
    THashAlgorithm HashAlgorithm = THashAlgorithm::haSHA1;
    bool InputIsHash = false;
    bool UseAlgorithmPrefix = false; // Not read: the signature always names its digest algorithm.

    void Clear() { LoadFiskalHR(SignCertificate); } // Keeps the certificate.
    void LoadFiskalHR(const TnvSignCertificate& certificate) { *this = {certificate}; }
};

// Signs the text's Windows-1250 bytes with RSASSA-PKCS1-v1_5 and returns the signature as that code page's
// characters, one for each byte.
QString DetachedSignature(const QString& text, const TnvSignDataDetached& signData);

} // namespace korvale
