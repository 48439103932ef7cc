/*
 * Computes digests of texts, opens certificates and converts texts to bytes. Digests take the low
 * byte of each character, whereas the stream functions encode properly, so the two ways give
 * different bytes for the same non-ASCII text.
 */
#include "fiscal/signing/DocSignBase.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/Windows1250.h"

namespace korvale {

QString TnvDocSignBase::MD5(const QString& text) const
{
    return FromWindows1250(Digest(THashAlgorithm::haMD5, LowBytes(text)));
}

QString TnvDocSignBase::SHA1(const QString& text) const
{
    return FromWindows1250(Digest(THashAlgorithm::haSHA1, LowBytes(text)));
}

std::shared_ptr<ICertificateData> TnvDocSignBase::ReturnCertificateData(
    const QString& fileName, const QString& password) const
{
    TnvSignCertificate certificate;
    // The record is temporary, but the data it opens is shared and outlives it.
    certificate.LoadBytes(ReadWholeFile(fileName), password);
    return ReturnCertificateData(certificate);
}

std::shared_ptr<ICertificateData> TnvDocSignBase::ReturnCertificateData(const TnvSignCertificate& certificate) const
{
    return certificate.OpenCertificateData();
}

QByteArray TnvDocSignBase::CreateTStringStream(const QString& text, const QString& encoding)
{
    // The name is compared without regard to case. Any other name, even that of a third encoding,
    // leads to Windows-1250.
    return IsBlank(encoding) || SameText(encoding, u"UTF-8") ? text.toUtf8() : ToWindows1250(text);
}

QByteArray TnvDocSignBase::CreateTStringStream(const QString& text, const TSignXMLReferences& references)
{
    return CreateTStringStream(text, references.Encoding);
}

std::shared_ptr<InvDocSignBase> NewDocSignBase()
{
    return std::make_shared<TnvDocSignBase>();
}

QByteArray LowBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // The high byte is dropped: š, U+0161, becomes 0x61, the same byte as the letter a.
    for (const QChar character : text)
        bytes += static_cast<char>(character.cell());
    return bytes;
}

} // namespace korvale
