#pragma once

// The signer of XML documents and of plain texts. A missing signing node or a document that is not XML raises
// EXmlError; an unusable certificate raises ECryptoError.

#include "fiscal/signing/DetachedSignature.h"
#include "fiscal/signing/DocSignBase.h"
#include "fiscal/signing/SignDataXML.h"

namespace korvale {

class TnvXMLBase;

class InvXMLSigner : public virtual InvDocSignBase {
public:
    // The signed text, inside a SOAP envelope if the references name one and the document is not in one yet.
    // The document itself only gains the attribute that identifies the signing node.
    virtual QString Sign(TnvXMLBase& document, const TnvSignDataXML& signData) const = 0;

    // The same in the references' encoding.
    virtual QByteArray Sign(QIODevice& stream, const TnvSignDataXML& signData) const = 0;

    virtual QString SignDetached(const QString& text, const TnvSignDataDetached& signData) const = 0;
};

class TnvSBBSigner : public TnvDocSignBase, public InvXMLSigner {
public:
    QString Sign(TnvXMLBase& document, const TnvSignDataXML& signData) const override;
    QByteArray Sign(QIODevice& stream, const TnvSignDataXML& signData) const override;
    QString SignDetached(const QString& text, const TnvSignDataDetached& signData) const override;

    // Signs the file in place. It stays as it was until the signed one is whole.
    void Sign(const QString& fileName, const TnvSignDataXML& signData) const;
};

std::shared_ptr<InvXMLSigner> NewXMLSigner();

} // namespace korvale
