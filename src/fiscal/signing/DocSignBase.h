#pragma once

// What every signer has: digests of texts, and the opening of certificates.

#include "common/types/SignXMLReferences.h"
#include "fiscal/signing/SignCertificate.h"

namespace korvale {

class InvDocSignBase {
public:
    virtual ~InvDocSignBase() = default;

    // The digest of the characters' low bytes, returned as the characters that Windows-1250 has for its bytes.
    virtual QString MD5(const QString& text) const = 0;
    virtual QString SHA1(const QString& text) const = 0;

    // Data in an unknown format stays without a certificate; a wrong pass phrase raises ECryptoError.
    virtual std::shared_ptr<ICertificateData> ReturnCertificateData(
        const QString& fileName, const QString& password) const = 0;
    virtual std::shared_ptr<ICertificateData> ReturnCertificateData(const TnvSignCertificate& certificate) const = 0;
};

class TnvDocSignBase : public virtual InvDocSignBase {
public:
    QString MD5(const QString& text) const override;
    QString SHA1(const QString& text) const override;
    std::shared_ptr<ICertificateData> ReturnCertificateData(
        const QString& fileName, const QString& password) const override;
    std::shared_ptr<ICertificateData> ReturnCertificateData(const TnvSignCertificate& certificate) const override;

    // The text in UTF-8 when the encoding is that or blank, otherwise in Windows-1250.
    static QByteArray CreateTStringStream(const QString& text, const QString& encoding);
    static QByteArray CreateTStringStream(const QString& text, const TSignXMLReferences& references);
};

std::shared_ptr<InvDocSignBase> NewDocSignBase();

// The low eight bits of each character.
QByteArray LowBytes(QStringView text);

} // namespace korvale
