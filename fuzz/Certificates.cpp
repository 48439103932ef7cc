// A certificate arrives as the bytes of a file or of a database column, in DER, PEM or PKCS#12, with a pass phrase.
// Whatever they hold reads as a certificate, as none, or as one of our errors; what is read is written out and reads
// back as the same certificate.

#include "FuzzSupport.h"
#include "fiscal/crypto/X509Certificate.h"
#include "fiscal/signing/SignCertificate.h"
#include "platform/Exception.h"

using namespace korvale;

namespace {

bool SameCertificate(const TX509Certificate& read, const std::shared_ptr<const TX509Certificate>& again)
{
    return again && again->SerialNumber() == read.SerialNumber() && again->SubjectName() == read.SubjectName()
        && again->IssuerName() == read.IssuerName() && again->ToDer() == read.ToDer();
}

void UseKey(const TX509Certificate& certificate)
{
    try {
        (void)certificate.PrivateKeyToPem();
        (void)certificate.Modulus();
        (void)certificate.PublicExponent();
        const QByteArray digest = Digest(THashAlgorithm::haSHA1, "fuzz");
        fuzz::Require(!certificate.SignDigest(THashAlgorithm::haSHA1, digest).isEmpty(), "a signature has bytes");
    } catch (const Exception&) {
    }
}

void Inspect(const TX509Certificate& certificate)
{
    (void)certificate.IssuerCommonName();
    (void)certificate.SubjectCommonName();
    (void)certificate.DecimalSerialNumber();
    (void)certificate.ValidFrom();
    (void)certificate.ValidTo();
    fuzz::Require(CompareCertificates(&certificate, &certificate), "a certificate equals itself");

    const QByteArray der = certificate.ToDer();
    fuzz::Require(SameCertificate(certificate, TX509Certificate::Read(der, {})), "its DER reads back");
    fuzz::Require(
        SameCertificate(certificate, TX509Certificate::Read(certificate.ChainToPem(), {})), "its PEM reads back");
    if (certificate.HasPrivateKey())
        UseKey(certificate);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [bytes, passPhrase] = fuzz::SplitAtNul(data, size);
    const QString phrase = QString::fromUtf8(passPhrase);
    try {
        if (const auto certificate = TX509Certificate::Read(bytes, phrase))
            Inspect(*certificate);
    } catch (const Exception&) {
    }

    // As the record that signs reads it.
    try {
        TnvSignCertificate record;
        if (record.LoadBytes(bytes, phrase)) {
            (void)record.SerialNumber();
            (void)record.RequireCertificate();
        }
    } catch (const Exception&) {
    }
    return 0;
}
