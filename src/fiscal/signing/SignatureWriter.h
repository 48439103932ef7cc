/*
 * Declares a writer that is built for one document and one set of signing data and then run
 * through its single public operation. Construction settles what is signed and with which
 * certificate; the private steps add the parts of the signature to the shared tree. The caller
 * reads the result from its own document object.
 */
#pragma once

// Writes one XML-DSig or XAdES 1.1.1 signature of an element into that element's document.

#include "fiscal/signing/SignDataXML.h"
#include "fiscal/xml/XMLDocument.h"

namespace korvale {

// Meant for one call of Write per object: a second call would add another signature element to the
// same tree.
class TSignatureWriter {
public:
    // Raises when there is no certificate or the document lacks the signing node.
    TSignatureWriter(TXMLDocument document, const TnvSignDataXML& signData);

    void Write();

private:
    bool IsXAdES() const { return FSignData.SignKind == TnvXMLSignKind::sgkXAdES; }
    bool IsEnveloping() const { return FSignData.SignatureType == TXMLSignatureType::xstEnveloping; }
    bool SignsWholeDocument() const;
    QString Prefixed(const QString& prefix, const QString& name) const;
    QStringList TransformAlgorithms() const;

    TXMLNode AddSignatureElement();
    TXMLNode AddSignedInfo(const TXMLNode& signature) const;
    TXMLNode AddContentReference(const TXMLNode& signedInfo) const;
    TXMLNode AddDigest(const TXMLNode& parent) const;
    void AddKeyInfo(const TXMLNode& signature) const;
    void AddX509Data(const TXMLNode& keyInfo) const;
    void AddIssuerSerial(const TXMLNode& parent) const;
    void AddQualifyingProperties(const TXMLNode& signature, const TXMLNode& signedInfo) const;
    void AddSignatureProperties(const TXMLNode& properties) const;
    void MoveSigningNodeInto(const TXMLNode& signature, const TXMLNode& reference) const;

    TXMLDocument FDocument;
    // Held by reference, as is the member below, which points into it. The signing data must
    // therefore outlive the writer.
    const TnvSignDataXML& FSignData;
    const TSignXMLReferences& FReferences;
    // Keeps hold of the element even while an enveloping signature has taken it out of the tree.
    TXMLNode FSigningNode;
    std::shared_ptr<const TX509Certificate> FCertificate;
};

} // namespace korvale
