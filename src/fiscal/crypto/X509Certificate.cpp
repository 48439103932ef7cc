/*
 * Wraps a parsed certificate file and answers questions about its own certificate, the first in
 * the list, and its private key. Read gives null for an unknown format and raises ECryptoError
 * when the pass phrase does not open the file; the parsed file does not change after that. Names,
 * serial number and dates need only the certificate, while Modulus, PublicExponent,
 * PrivateKeyToPem and SignDigest go through PrivateKey and so need an RSA key.
 */
#include "fiscal/crypto/X509Certificate.h"

#include "fiscal/crypto/CertificateFile.h"
#include "fiscal/crypto/OpenSsl.h"

#include <openssl/core_names.h>
#include <openssl/pem.h>

namespace korvale {

namespace {

using TBigNumber = THandle<BIGNUM, BN_free>;

QString CommonName(const X509_NAME* name)
{
    // -1 starts the search before the first entry, so the first common name is taken; a name
    // without one gives an empty string.
    const int index = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (index < 0)
        return {};
    const ASN1_STRING* value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
    // ASN1_STRING_print_ex returns a length, so 0 is an empty text and only a negative result is a
    // failure.
    return QString::fromUtf8(
        WrittenBytes([&](BIO* bio) { return ASN1_STRING_print_ex(bio, value, ASN1_STRFLGS_UTF8_CONVERT) >= 0; }));
}

QString DistinguishedName(const X509_NAME* name)
{
    // With ESC_MSB, č would come out as the escaped bytes C4 and 8D and not as the letter.
    constexpr unsigned long keepingLetters = XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB;
    return QString::fromUtf8(
        WrittenBytes([&](BIO* bio) { return X509_NAME_print_ex(bio, name, 0, keepingLetters) >= 0; }));
}

QDateTime ToDateTime(const ASN1_TIME* time)
{
    std::tm parts{};
    if (!ASN1_TIME_to_tm(time, &parts))
        return {};
    // tm counts years from 1900 and months from 0, so 125 and 0 are January 2025.
    return {QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday),
        QTime(parts.tm_hour, parts.tm_min, parts.tm_sec), Qt::UTC};
}

void FreeText(char* text)
{
    // OPENSSL_free is a macro and cannot be a template argument of THandle, but this function can.
    OPENSSL_free(text);
}

} // namespace

std::shared_ptr<const TX509Certificate> TX509Certificate::Read(const QByteArray& bytes, const QString& passPhrase)
{
    const TCryptoScope scope;
    TCertificateFile file = ReadCertificateFile(bytes, passPhrase);
    // The constructor must not get a file without certificates, as Own takes the first one.
    return file.Certificates.empty() ? nullptr : std::make_shared<const TX509Certificate>(std::move(file));
}

TX509Certificate::TX509Certificate(TCertificateFile file)
    : FFile(std::make_unique<const TCertificateFile>(std::move(file)))
{
}

TX509Certificate::~TX509Certificate() = default;

QString TX509Certificate::IssuerCommonName() const
{
    return CommonName(X509_get_issuer_name(FFile->Own()));
}

QString TX509Certificate::SubjectCommonName() const
{
    return CommonName(X509_get_subject_name(FFile->Own()));
}

QString TX509Certificate::IssuerName() const
{
    return DistinguishedName(X509_get_issuer_name(FFile->Own()));
}

QString TX509Certificate::SubjectName() const
{
    return DistinguishedName(X509_get_subject_name(FFile->Own()));
}

QByteArray TX509Certificate::SerialNumber() const
{
    const ASN1_INTEGER* serial = X509_get0_serialNumber(FFile->Own());
    QByteArray bytes(reinterpret_cast<const char*>(ASN1_STRING_get0_data(serial)), ASN1_STRING_length(serial));
    // Serial numbers are signed in DER, so a high first bit gets a zero byte in front: C1 02
    // becomes 00 C1 02.
    const bool needsSignByte = !bytes.isEmpty() && (bytes.front() & 0x80) != 0;
    return needsSignByte ? bytes.prepend('\0') : bytes;
}

QString TX509Certificate::DecimalSerialNumber() const
{
    const TBigNumber number(ASN1_INTEGER_to_BN(X509_get0_serialNumber(FFile->Own()), nullptr));
    const THandle<char, FreeText> digits(number ? BN_bn2dec(number.get()) : nullptr);
    if (!digits)
        RaiseCryptoError(u"The certificate's serial number cannot be read"_s);
    return QString::fromLatin1(digits.get());
}

QDateTime TX509Certificate::ValidFrom() const
{
    return ToDateTime(X509_get0_notBefore(FFile->Own()));
}

QDateTime TX509Certificate::ValidTo() const
{
    return ToDateTime(X509_get0_notAfter(FFile->Own()));
}

QByteArray TX509Certificate::ToDer() const
{
    return WrittenBytes([&](BIO* bio) { return i2d_X509_bio(bio, FFile->Own()); });
}

QByteArray TX509Certificate::ChainToPem() const
{
    QByteArray pem;
    // With a private key the matching certificate comes first; without one they keep the order of
    // the file.
    for (const auto& certificate : FFile->Certificates)
        pem += WrittenBytes([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    return pem;
}

bool TX509Certificate::HasPrivateKey() const
{
    return FFile->PrivateKey != nullptr;
}

// The caller only borrows the key, which lives as long as this object. Other kinds than RSA stop
// here, since the modulus, the exponent and the signature all depend on it.
EVP_PKEY* TX509Certificate::PrivateKey() const
{
    if (!HasPrivateKey())
        throw ECryptoError(u"The certificate has no private key."_s);
    if (EVP_PKEY_get_base_id(FFile->PrivateKey.get()) != EVP_PKEY_RSA)
        throw ECryptoError(u"The certificate's private key is not an RSA key."_s);
    return FFile->PrivateKey.get();
}

QByteArray TX509Certificate::PrivateKeyToPem() const
{
    const TCryptoScope scope;
    // With no cipher given, the PEM text holds the key unencrypted.
    return WrittenBytes(
        [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, PrivateKey(), nullptr, nullptr, 0, nullptr, nullptr); });
}

QByteArray TX509Certificate::Modulus() const
{
    return KeyParameter(OSSL_PKEY_PARAM_RSA_N);
}

QByteArray TX509Certificate::PublicExponent() const
{
    return KeyParameter(OSSL_PKEY_PARAM_RSA_E);
}

QByteArray TX509Certificate::KeyParameter(const char* name) const
{
    const TCryptoScope scope;
    BIGNUM* value = nullptr;
    if (!EVP_PKEY_get_bn_param(PrivateKey(), name, &value))
        RaiseCryptoError(u"The certificate's key cannot be read"_s);
    // OpenSSL allocated the number because value was null, so it has to be freed here. The bytes
    // are big-endian without a leading zero: 65537 gives 01 00 01.
    const TBigNumber number(value);
    QByteArray bytes(BN_num_bytes(value), Qt::Uninitialized);
    BN_bn2bin(value, WritableData(bytes));
    return bytes;
}

QByteArray TX509Certificate::SignDigest(THashAlgorithm algorithm, const QByteArray& digest) const
{
    const TCryptoScope scope;
    EVP_PKEY* key = PrivateKey();
    const THandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> signer(EVP_PKEY_CTX_new_from_pkey(nullptr, key, nullptr));
    // The key's size is the upper bound; EVP_PKEY_sign puts the length it used into size.
    QByteArray signature(EVP_PKEY_get_size(key), Qt::Uninitialized);
    auto size = static_cast<size_t>(signature.size());
    // The digest must have been made with the same algorithm: its identifier is signed along with
    // the digest, and OpenSSL rejects a digest of another length.
    const bool done = signer && EVP_PKEY_sign_init(signer.get()) > 0
        && EVP_PKEY_CTX_set_signature_md(signer.get(), DigestAlgorithm(algorithm)) > 0
        && EVP_PKEY_sign(signer.get(), WritableData(signature), &size, UnsignedData(digest), digest.size()) > 0;
    if (!done)
        RaiseCryptoError(u"Signing failed"_s);
    return signature.first(static_cast<qsizetype>(size));
}

bool CompareCertificates(const TX509Certificate* first, const TX509Certificate* second)
{
    // Two null pointers do not count as equal. Only these five fields decide, not the encoded
    // bytes or a private key.
    return first && second && first->IssuerCommonName() == second->IssuerCommonName()
        && first->SubjectCommonName() == second->SubjectCommonName() && first->SerialNumber() == second->SerialNumber()
        && first->ValidFrom() == second->ValidFrom() && first->ValidTo() == second->ValidTo();
}

} // namespace korvale
