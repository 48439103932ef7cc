/*
 * Opens the certificate, turns the text into bytes, hashes them if needed and signs the digest.
 */
#include "fiscal/signing/DetachedSignature.h"

#include "platform/Windows1250.h"

namespace korvale {

QString DetachedSignature(const QString& text, const TnvSignDataDetached& signData)
{
    const TCryptoScope scope;
    const auto certificate = signData.SignCertificate.RequireCertificate();
    const QByteArray input = ToWindows1250(text);
    // An input that is already a hash must hold the raw digest, one character per byte: 20 for
    // SHA-1, not 40 hexadecimal digits.
    const QByteArray digest = signData.InputIsHash ? input : Digest(signData.HashAlgorithm, input);
    return FromWindows1250(certificate->SignDigest(signData.HashAlgorithm, digest));
}

} // namespace korvale
