/*
 * Compares signatures and digests with what the openssl command line gives for the same key, or
 * with fixed values. Certificates come from PKCS#12, PEM and DER bytes, and loading takes even
 * broken input: the reason comes out as ECryptoError once a signature is asked for. Further cases
 * cover encrypted pass phrases, copies that share one certificate, and expiry driven by a manual
 * clock. Binary results travel as Windows-1250 text and are turned back into bytes for comparison.
 */
#include "fiscal/signing/SignCertificate.h"

#include "fiscal/Support.h"
#include "fiscal/signing/DetachedSignature.h"
#include "fiscal/signing/DocSignBase.h"
#include "fixtures/ManualClock.h"
#include "fixtures/ScopedSettings.h"
#include "platform/Files.h"
#include "platform/Windows1250.h"

#include <openssl/err.h>
#include <openssl/provider.h>

namespace korvale {

using namespace fixtures;
using namespace std::chrono_literals;

namespace {

const TTestCertificate& Company()
{
    return TTestCertificate::Company();
}

QByteArray Signature(const TnvSignCertificate& certificate)
{
    return ToWindows1250(DetachedSignature(u"račun"_s, {certificate}));
}

TEST(SignCertificate, SignsWithEveryKindOfFile)
{
    const QByteArray utf8 = TTestCertificate::PassPhrase.toUtf8();
    const QByteArray ansi = ToWindows1250(TTestCertificate::PassPhrase);
    const TTestCertificate& authority = TTestCertificate::Authority();
    // The pass phrase may be stored as UTF-8, in the code page or widened, where each UTF-8 byte
    // is taken as a character and encoded again: č would be C4 8D, E8 or C3 84 C2 8D. Where the
    // issuer comes along too, the certificate that fits the key has to be picked, not simply the
    // first one.
    const std::pair<const char*, QByteArray> files[] = {
        {"RC2 and 3DES", Company().Pkcs12()},
        {"AES", Company().Pkcs12(utf8, u"")},
        {"no MAC", Company().Pkcs12(utf8, u"-legacy -nomac")},
        {"with its issuer", Company().Pkcs12(utf8, u"-legacy -certfile "_s + authority.CertificateFile())},
        {"pass phrase in the code page", Company().Pkcs12(ansi)},
        {"pass phrase widened byte by byte", Company().Pkcs12(QString::fromLatin1(utf8).toUtf8())},
        {"PEM", Company().EncryptedPem()},
        {"PEM, issuer first, code page", authority.CertificatePem() + Company().EncryptedPem(ansi)},
        {"PEM, plain key first", Company().KeyPem() + Company().CertificatePem()},
        {"PEM, PKCS#8 with DES",
            Company().CertificatePem()
                + Company().OpenSsl(
                    u"pkcs8 -topk8 -in key.pem -v1 PBE-MD5-DES -provider legacy -provider default -passout stdin"_s,
                    utf8 + '\n')},
    };
    // In Windows-1250 č is E8, so these are the bytes of "račun" as signed. RSA signatures of this
    // kind have no random part, which allows one expected value for all files.
    const QByteArray expected = Company().OpenSsl(u"dgst -sha1 -sign key.pem"_s, "ra\xE8un");
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Signature(LoadedCertificate(file)), expected);
    }
    EXPECT_EQ(Signature(LoadedCertificate(Company().Pkcs12(""), {})), expected);
}

TEST(SignCertificate, SaysWhyItCannotSign)
{
    const TTestCertificate& authority = TTestCertificate::Authority();
    // An object without data and one loaded from empty bytes give different reasons, and so do a
    // file cut short by 100 bytes and an intact one with a wrong pass phrase.
    const std::pair<TnvSignCertificate, const char*> cases[] = {
        {{}, "no certificate"},
        {LoadedCertificate(""), "not a DER, PEM or PKCS#12"},
        {LoadedCertificate(Company().Pkcs12().chopped(100)), "not a DER, PEM or PKCS#12"},
        {LoadedCertificate(Company().Pkcs12(), u"geslo-csz"_s), "pass phrase is wrong"},
        {LoadedCertificate(Company().EncryptedPem(), {}), "pass phrase is wrong"},
        {LoadedCertificate(Company().Pkcs12("x", u"-legacy -nokeys"), u"x"_s), "no private key"},
        {LoadedCertificate(Company().OpenSsl(u"x509 -in certificate.pem -outform DER"_s)), "no private key"},
        {LoadedCertificate(authority.CertificatePem() + Company().KeyPem()), "does not belong"},
        {LoadedCertificate(authority.EncryptedPem()), "not an RSA key"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { Signature(row.first); }, RaisesWith<ECryptoError>(row.second));
}

TEST(SignCertificate, LeavesTheHostsOpenSslAsItWas)
{
    Signature(CompanyCertificate());
    EXPECT_EQ(ERR_peek_error(), 0U);
    EXPECT_FALSE(OSSL_PROVIDER_available(nullptr, "legacy"));
    // Loading a provider explicitly turns off OpenSSL's automatic fallback to the default one, so
    // both are checked in the default context, which nullptr stands for.
    EXPECT_TRUE(OSSL_PROVIDER_available(nullptr, "default"));
}

TEST(SignCertificate, SignsAGivenDigest)
{
    // The 32 digest bytes go in as code page characters, and the last argument marks the text as a
    // finished digest; hashing it again would not give the signature of "text".
    const QString digest = FromWindows1250(Company().OpenSsl(u"dgst -sha256 -binary"_s, "text"));
    EXPECT_EQ(ToWindows1250(DetachedSignature(digest, {CompanyCertificate(), THashAlgorithm::haSHA256, true})),
        Company().OpenSsl(u"dgst -sha256 -sign key.pem"_s, "text"));
}

TEST(SignCertificate, EncryptsPassPhrasesWithTheDeploymentsKeyAndCounter)
{
    const TScopedEnvironment key("KORVALE_PASSPHRASE_KEY", "Sixteen byte key");
    const TScopedEnvironment counter("KORVALE_PASSPHRASE_COUNTER", "-1");
    const QString stored =
        u"HH000058007A00E00028004600F100770057"_s; // E8 9A 9E and the padding, under b0e07e2d43f47252
    EXPECT_EQ(TnvSignCertificate::Encrypt(u"čšž"_s), stored);
    EXPECT_EQ(TnvSignCertificate::Decrypt(stored), u"čšž"_s);
}

TEST(SignCertificate, CopiesShareTheCertificateButNotThePassPhrase)
{
    TnvSignCertificate source = CompanyCertificate();
    TnvSignCertificate copy;
    copy.Assign(source);
    source.SetPassPhrase(u"other"_s);
    // The new pass phrase does not open the shared file, so no serial number can be read yet. Once
    // the copy has opened it with the right one, the source sees the result too, so the order of
    // these checks matters.
    EXPECT_EQ(source.SerialNumber(), QString());

    EXPECT_EQ(copy.RequireCertificate()->SubjectCommonName(), u"Čebelarstvo Žužek & sin"_s);
    // The serial number 35329 is 8A01 in hex; DER puts a zero byte in front because the high bit
    // is set, and 8A is Š in Windows-1250.
    EXPECT_EQ(source.SerialNumber(), u"\0Š\1"_s);
    EXPECT_TRUE(copy.Equals(LoadedCertificate(Company().CertificatePem())));
    EXPECT_FALSE(copy.Equals(LoadedCertificate(TTestCertificate::Authority().CertificatePem())));
    EXPECT_FALSE(TnvSignCertificate().Equals({}));
}

TEST(SignCertificate, LoadsFromAFileAndForgetsItWhenItExpires)
{
    TManualClock clock;
    TnvSignCertificate certificate;
    ASSERT_TRUE(certificate.LoadFromFile(Company().CertificateFile(), u"secret"_s));
    EXPECT_EQ(certificate.Origin(), TnvSignCertificateOrigin::scoFile);

    // A validity of 0 seconds still holds at 999 ms and ends at 1000 ms. Keep-alive set at that
    // moment holds the expiry off, and taking it away lets the pass phrase and the bytes go.
    certificate.SetValidSeconds(0);
    clock.Advance(999ms);
    EXPECT_EQ(certificate.GetPassPhrase(), u"secret"_s);
    clock.Advance(1ms);
    certificate.SetKeepAlive(true);
    EXPECT_FALSE(certificate.IsExpired());
    certificate.SetKeepAlive(false);
    EXPECT_EQ(certificate.GetPassPhrase(), QString());
    EXPECT_FALSE(certificate.GetCertificateData()->CertificateStream());

    EXPECT_FALSE(certificate.LoadFromFile(Company().CertificateFile() + u".missing"_s, {}));
}

TEST(DocSignBase, DigestsLowBytesIntoCodePageCharacters)
{
    const auto base = NewDocSignBase();
    // Š is U+0160, whose low byte is that of "`"; the digests are the published ones of "abc".
    EXPECT_EQ(base->MD5(u"Š"_s), base->MD5(u"`"_s));
    EXPECT_EQ(ToWindows1250(base->MD5(u"abc"_s)).toHex(), "900150983cd24fb0d6963f7d28e17f72"_ba);
    EXPECT_EQ(ToWindows1250(base->SHA1(u"abc"_s)).toHex(), "a9993e364706816aba3e25717850c26c9cd0d89d"_ba);

    EXPECT_EQ(TnvDocSignBase::CreateTStringStream(u"č"_s, u"utf-8"_s), "\xC4\x8D"_ba);
    // A blank encoding name gives UTF-8.
    EXPECT_EQ(TnvDocSignBase::CreateTStringStream(u"č"_s, u" "_s), "\xC4\x8D"_ba);
    EXPECT_EQ(TnvDocSignBase::CreateTStringStream(u"č"_s, u"windows-1250"_s), "\xE8"_ba);
}

} // namespace

} // namespace korvale
