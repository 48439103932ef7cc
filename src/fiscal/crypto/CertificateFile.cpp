/*
 * Turns the bytes of a certificate file into OpenSSL objects by trying PKCS#12, then a single DER
 * certificate, then PEM. For PKCS#12 and for PEM keys, the possible byte forms of the pass phrase
 * are tried until one works, and if none does an exception carries OpenSSL's reasons. When both a
 * key and certificates were found, the certificate that matches the key is moved to the front,
 * which is where TCertificateFile::Own looks.
 */
#include "fiscal/crypto/CertificateFile.h"

#include "fiscal/crypto/OpenSsl.h"
#include "platform/Windows1250.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>

#include <QByteArrayList>

#include <algorithm>

namespace korvale {

namespace {

// Tools have disagreed on the bytes of a letter such as č: UTF-8, the code page, or either of these with each
// byte taken for a character of its own.
QByteArrayList Spellings(const QString& passPhrase)
{
    const QByteArray utf8 = passPhrase.toUtf8();
    const QByteArray ansi = ToWindows1250(passPhrase);
    // A pass phrase in ASCII is the same in both, so one try is enough.
    if (utf8 == ansi)
        return {utf8};
    // For č the four are C4 8D, E8, C3 84 C2 8D and C3 A8.
    return {utf8, ansi, QString::fromLatin1(utf8).toUtf8(), QString::fromLatin1(ansi).toUtf8()};
}

template <typename TOpen>
void OpenWithPassPhrase(const QString& passPhrase, TOpen open)
{
    for (const QByteArray& spelling : Spellings(passPhrase)) {
        if (open(spelling))
            return;
    }
    RaiseCryptoError(u"The certificate cannot be opened: its pass phrase is wrong or the file is damaged"_s);
}

bool ParsePkcs12(PKCS12* container, const QByteArray& passPhrase, TCertificateFile& file)
{
    EVP_PKEY* key = nullptr;
    X509* own = nullptr;
    STACK_OF(X509)* others = nullptr;
    if (!PKCS12_parse(container, passPhrase.constData(), &key, &own, &others))
        return false;

    // The key and the certificates belong to the caller after a successful parse, so the handles
    // take them over. A failed try has left the file untouched for the next one.
    file.PrivateKey.reset(key);
    if (own)
        file.Certificates.emplace_back(own);
    while (X509* other = sk_X509_shift(others))
        file.Certificates.emplace_back(other);
    sk_X509_free(others);
    return true;
}

TCertificateFile ReadPkcs12(PKCS12* container, const QString& passPhrase)
{
    TCertificateFile file;
    // Asked once, before the tries: a MAC set for one spelling would otherwise pass for the file's
    // own and keep the next spelling from getting its MAC.
    const bool hasMac = PKCS12_mac_present(container) != 0;
    OpenWithPassPhrase(passPhrase, [&](const QByteArray& spelling) {
        // The format allows a file without a MAC, but not every version of PKCS12_parse does.
        if (!hasMac && !spelling.isEmpty())
            PKCS12_set_mac(container, spelling.constData(), -1, nullptr, 0, 1, nullptr);
        return ParsePkcs12(container, spelling, file);
    });
    return file;
}

// Without this OpenSSL would ask on the terminal.
int SupplyPassPhrase(char* buffer, int capacity, int, void* passPhrase)
{
    const auto* bytes = static_cast<const QByteArray*>(passPhrase);
    if (!bytes || bytes->size() > capacity)
        return -1;
    std::ranges::copy(*bytes, buffer);
    return static_cast<int>(bytes->size());
}

void PutOwnCertificateFirst(TCertificateFile& file)
{
    const auto own = std::ranges::find_if(file.Certificates,
        [&](const auto& certificate) { return X509_check_private_key(certificate.get(), file.PrivateKey.get()); });
    if (own == file.Certificates.end())
        throw ECryptoError(u"The private key does not belong to the certificate."_s);
    // Certificates A, B, C with C as the match become C, A, B; the others keep their order.
    std::rotate(file.Certificates.begin(), own, own + 1);
}

TCertificateFile ReadPem(const QByteArray& bytes, const QString& passPhrase)
{
    TCertificateFile file;
    const TBio certificates = ReadingBio(bytes);
    while (X509* certificate = PEM_read_bio_X509(certificates.get(), nullptr, SupplyPassPhrase, nullptr))
        file.Certificates.emplace_back(certificate);
    if (file.Certificates.empty() || !bytes.contains("PRIVATE KEY-----"))
        return file;

    // The loop above ends with an error in the queue, which would otherwise show up among the
    // reasons for a wrong pass phrase.
    ERR_clear_error();
    OpenWithPassPhrase(passPhrase, [&](QByteArray spelling) {
        // Each try needs a new BIO to read from the start again. The spelling is a copy because
        // the callback's argument is a pointer to non-const.
        file.PrivateKey.reset(PEM_read_bio_PrivateKey(ReadingBio(bytes).get(), nullptr, SupplyPassPhrase, &spelling));
        return file.PrivateKey != nullptr;
    });
    return file;
}

TCertificateFile ReadAnyFormat(const QByteArray& bytes, const QString& passPhrase)
{
    const unsigned char* cursor = UnsignedData(bytes);
    const auto size = static_cast<long>(bytes.size());
    if (const THandle<PKCS12, PKCS12_free> container{d2i_PKCS12(nullptr, &cursor, size)})
        return ReadPkcs12(container.get(), passPhrase);

    // Starts again at the first byte, whatever the first attempt did to the cursor.
    cursor = UnsignedData(bytes);
    if (X509* certificate = d2i_X509(nullptr, &cursor, size)) {
        TCertificateFile file;
        file.Certificates.emplace_back(certificate);
        return file;
    }
    return ReadPem(bytes, passPhrase);
}

} // namespace

TCertificateFile ReadCertificateFile(const QByteArray& bytes, const QString& passPhrase)
{
    TCertificateFile file = ReadAnyFormat(bytes, passPhrase);
    if (file.PrivateKey && !file.Certificates.empty())
        PutOwnCertificateFirst(file);
    return file;
}

} // namespace korvale
