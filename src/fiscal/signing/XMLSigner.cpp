/*
 * Turns a document into its signed form: it marks the element to sign, wraps the document in a
 * SOAP envelope where needed, parses the resulting text anew and has TSignatureWriter sign that
 * tree. The overloads for a document, a stream and a file share this path and differ in how they
 * read the input and deliver the result.
 */
#include "fiscal/signing/XMLSigner.h"

#include "fiscal/signing/SignatureWriter.h"
#include "fiscal/xml/XMLBase.h"
#include "fiscal/xml/XmlNamespaces.h"
#include "platform/Files.h"

namespace korvale {

namespace {

void IdentifySigningNode(TnvXMLBase& document, const TSignXMLReferences& references)
{
    if (!references.PrepareTopNode || references.ReferenceID.isEmpty())
        return;
    // Before wrapping, the full path through the envelope may not exist yet, so the bare element
    // name serves instead.
    const QString path =
        document.FindNode(references.PathSignNode()) ? references.PathSignNode() : references.SigningNodeName;
    document.ValueWrite(path, references.ReferenceIDValue, references.ReferenceID);
}

// Copies the request into a new envelope and leaves the given document as it is. The check comes
// first, so a missing element raises before an envelope is built.
QString InEnvelope(const TnvXMLBase& document, const TSignXMLReferences& references)
{
    const TXMLNode request = document.FindNode(references.SigningNodeName);
    if (!request)
        throw EXmlError(u"The document has no element '%1' to sign."_s.arg(references.SigningNodeName));

    TnvXMLBase envelope(references.Version, references.Encoding);
    envelope.SetAutoMultiply(false);
    envelope.DeclareNamespace(references.PathEnvelope, u"soapenv"_s, SoapEnvelopeNamespace)
        .DeclareNamespace(u"xsi"_s, SchemaInstanceNamespace.toString());
    envelope.ValueWrite(references.PathInEnvelope).AppendCopy(request);
    return envelope.XMLText();
}

TXMLDocument SignedDocument(TnvXMLBase& document, const TnvSignDataXML& signData)
{
    if (document.IsEmpty())
        throw EXmlError(u"The document to sign is empty or is not XML."_s);

    const TSignXMLReferences& references = signData.SignXMLReferences;
    IdentifySigningNode(document, references);
    // A document that already has the element at its full path is not wrapped a second time.
    const bool needsEnvelope = signData.SignatureType == TXMLSignatureType::xstEnveloped
        && references.HasPathEnveloped() && !document.FindNode(references.PathSignNode());

    // Parsed anew, so that what is signed is the tree that a reader of the text will get.
    TXMLDocument result = TXMLDocument::FromText(needsEnvelope ? InEnvelope(document, references) : document.XMLText());
    result.SetDeclaration(references.Version, references.Encoding);
    const TCryptoScope scope;
    TSignatureWriter(result, signData).Write();
    return result;
}

} // namespace

QString TnvSBBSigner::Sign(TnvXMLBase& document, const TnvSignDataXML& signData) const
{
    return SignedDocument(document, signData).Text();
}

QByteArray TnvSBBSigner::Sign(QIODevice& stream, const TnvSignDataXML& signData) const
{
    TnvXMLBase document(stream);
    return SignedDocument(document, signData).Bytes();
}

void TnvSBBSigner::Sign(const QString& fileName, const TnvSignDataXML& signData) const
{
    TnvXMLBase document(fileName, false);
    // Signing finishes before the write begins, so an exception from it leaves the file alone.
    WriteWholeFile(fileName, SignedDocument(document, signData).Bytes());
}

QString TnvSBBSigner::SignDetached(const QString& text, const TnvSignDataDetached& signData) const
{
    return DetachedSignature(text, signData);
}

std::shared_ptr<InvXMLSigner> NewXMLSigner()
{
    return std::make_shared<TnvSBBSigner>();
}

} // namespace korvale
