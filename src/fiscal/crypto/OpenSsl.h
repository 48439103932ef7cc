#pragma once

// Small conveniences for the sources that call OpenSSL. No other header includes this one.

#include "fiscal/crypto/CryptoScope.h"
#include "fiscal/crypto/Digest.h"
#include "platform/Handle.h"
#include "platform/Literals.h"

#include <openssl/bio.h>
#include <openssl/evp.h>

namespace korvale {

using TBio = THandle<BIO, BIO_free>;

inline const unsigned char* UnsignedData(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

inline unsigned char* WritableData(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline TBio ReadingBio(const QByteArray& bytes)
{
    return TBio(BIO_new_mem_buf(bytes.constData(), static_cast<int>(bytes.size())));
}

// What `write` puts into a BIO. It returns whether it succeeded.
template <typename TWrite>
QByteArray WrittenBytes(TWrite write)
{
    const TBio bio(BIO_new(BIO_s_mem()));
    if (!bio || !write(bio.get()))
        RaiseCryptoError(u"The certificate cannot be encoded"_s);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return {data, size};
}

const EVP_MD* DigestAlgorithm(THashAlgorithm algorithm);

} // namespace korvale
