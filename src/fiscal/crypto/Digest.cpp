/*
 * Computes a message digest with OpenSSL within a TCryptoScope, and maps THashAlgorithm to
 * OpenSSL's algorithms for this and for signing; a value outside the enumeration raises
 * EArgumentException.
 */
#include "fiscal/crypto/Digest.h"

#include "fiscal/crypto/OpenSsl.h"

namespace korvale {

const EVP_MD* DigestAlgorithm(THashAlgorithm algorithm)
{
    switch (algorithm) {
    case THashAlgorithm::haMD5:
        return EVP_md5();
    case THashAlgorithm::haSHA1:
        return EVP_sha1();
    case THashAlgorithm::haSHA256:
        return EVP_sha256();
    }
    throw EArgumentException(u"The hash algorithm is unknown."_s);
}

QByteArray Digest(THashAlgorithm algorithm, QByteArrayView bytes)
{
    const TCryptoScope scope;
    const EVP_MD* type = DigestAlgorithm(algorithm);
    // Sized for the algorithm, 16, 20 or 32 bytes, as EVP_Digest fills it whole.
    QByteArray digest(EVP_MD_get_size(type), Qt::Uninitialized);
    if (!EVP_Digest(bytes.data(), bytes.size(), WritableData(digest), nullptr, type, nullptr))
        RaiseCryptoError(u"The digest cannot be computed"_s);
    return digest;
}

} // namespace korvale
