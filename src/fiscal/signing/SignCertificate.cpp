/*
 * Loads certificate records, keeps their pass phrase encrypted and parses their bytes when a
 * certificate is first needed. The loaders here end in SetCertificateData, which resets the record
 * before filling it. Reading goes through getters that check the expiry first, so even a const
 * call may drop the data or the pass phrase.
 */
#include "fiscal/signing/SignCertificate.h"

#include "common/DeploymentSettings.h"
#include "fiscal/crypto/PassManager.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Windows1250.h"

#include <QBuffer>
#include <QFileInfo>

namespace korvale {

namespace {

template <auto Cipher>
QString RunCipher(const QString& text)
{
    // Empty text stays empty in both directions, so a missing pass phrase needs no key.
    if (text.isEmpty())
        return {};
    const QByteArray key = ToWindows1250(DeploymentSetting(TDeploymentSetting::dsPassPhraseKey));
    const qint64 counter = DeploymentSettingInt(TDeploymentSetting::dsPassPhraseCounter);
    return FromWindows1250(Cipher(ToWindows1250(text), key, counter));
}

} // namespace

TnvSignCertificate::TnvSignCertificate()
    : FCreationTime(Now())
    , FVisitTime(FCreationTime)
{
}

QString TnvSignCertificate::Encrypt(const QString& text)
{
    return RunCipher<TPassManager::EncryptHex>(text);
}

QString TnvSignCertificate::Decrypt(const QString& text)
{
    return RunCipher<TPassManager::DecryptHex>(text);
}

bool TnvSignCertificate::SetCertificateData(std::shared_ptr<ICertificateData> data, const QString& passPhrase)
{
    // Clearing also resets the origin, the expiry limit and the keep-alive flag. Callers must
    // therefore set these after loading, as the loaders do with the origin.
    Clear();
    SetPassPhrase(passPhrase);
    FCertificateData = std::move(data);
    // Bytes count as loaded although nobody has parsed them yet; whether they are a certificate
    // shows only in OpenCertificateData.
    FIsLoaded = FCertificateData && (FCertificateData->Certificate() || FCertificateData->CertificateStream());
    return FIsLoaded;
}

bool TnvSignCertificate::LoadFromCertificateData(std::shared_ptr<ICertificateData> data, const QString& passPhrase)
{
    SetCertificateData(std::move(data), passPhrase);
    FOrigin = TnvSignCertificateOrigin::scoStore;
    return FIsLoaded;
}

bool TnvSignCertificate::LoadStream(QIODevice& stream, const QString& passPhrase)
{
    auto data = NewCertificateData();
    data->LoadStream(stream);
    SetCertificateData(std::move(data), passPhrase);
    FOrigin = TnvSignCertificateOrigin::scoStream;
    return FIsLoaded;
}

bool TnvSignCertificate::LoadBytes(const QByteArray& bytes, const QString& passPhrase)
{
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);
    return LoadStream(stream, passPhrase);
}

bool TnvSignCertificate::LoadFromFile(const QString& fileName, const QString& passPhrase)
{
    // A file that does not exist thus leaves an empty record, not the previous certificate.
    Clear();
    if (QFileInfo(fileName).isFile())
        LoadBytes(ReadWholeFile(fileName), passPhrase);
    // Replaces the stream origin that LoadBytes has set on its way through LoadStream.
    FOrigin = TnvSignCertificateOrigin::scoFile;
    return FIsLoaded;
}

bool TnvSignCertificate::IsExpired() const
{
    if (FKeepAlive)
        return false;
    // Whole seconds are compared: with a limit of 60, 60,999 ms give 60 and are still valid, and
    // 61,000 ms are not. The visit time does not move while a limit is set, so use does not
    // prolong the record's life.
    if (FValidSeconds >= 0)
        return MSecsBetween(FVisitTime, Now()) / 1000 > FValidSeconds;
    FVisitTime = Now();
    return false;
}

std::shared_ptr<ICertificateData> TnvSignCertificate::GetCertificateData() const
{
    // Only this record's pointer is replaced. Copies that share the old data keep it.
    if (IsExpired() || !FCertificateData)
        FCertificateData = NewCertificateData();
    return FCertificateData;
}

QString TnvSignCertificate::GetPassPhrase() const
{
    if (IsExpired())
        FPassPhrase.clear();
    return Decrypt(FPassPhrase);
}

std::shared_ptr<ICertificateData> TnvSignCertificate::OpenCertificateData() const
{
    auto data = GetCertificateData();
    // The parsed certificate is stored in the shared data, so copies of the record need not parse
    // it again. Data that already has a certificate, or has no bytes, is left alone.
    if (const auto bytes = data->CertificateStream(); bytes && !data->Certificate())
        data->LoadCertificate(TX509Certificate::Read(*bytes, GetPassPhrase()));
    return data;
}

std::shared_ptr<const TX509Certificate> TnvSignCertificate::RequireCertificate() const
{
    const auto data = OpenCertificateData();
    if (auto certificate = data->Certificate())
        return certificate;
    // The message tells unreadable bytes from a record that holds nothing at all.
    throw ECryptoError(data->CertificateStream()
            ? u"There is no certificate to sign with: the data is not a DER, PEM or PKCS#12 certificate."_s
            : u"There is no certificate to sign with."_s);
}

QString TnvSignCertificate::SerialNumber() const
{
    const auto certificate = GetCertificateData()->Certificate();
    return certificate ? FromWindows1250(certificate->SerialNumber()) : QString();
}

bool TnvSignCertificate::Equals(const TnvSignCertificate& other) const
{
    // The temporary shared pointers live until the comparison has returned, which keeps the raw
    // pointers valid. Both records are parsed for this if necessary.
    return CompareCertificates(
        OpenCertificateData()->Certificate().get(), other.OpenCertificateData()->Certificate().get());
}

} // namespace korvale
