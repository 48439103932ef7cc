/*
 * Builds the whole Signature element in the document tree with its digest and signature values
 * left empty, then has xmlsec fill them in. The constructor finds the element to sign and the
 * certificate, and Write runs the remaining steps in a fixed order, because whatever is digested
 * must be final before the values are computed. Enveloping signatures take the signed element into
 * themselves at the end; other types are added inside the signed element, or under the document's
 * root for XAdES. The transform list is derived from the settings in one place, and both the
 * written reference and the reordering before signing rely on it.
 */
#include "fiscal/signing/SignatureWriter.h"

#include "fiscal/signing/XmlSecurity.h"
#include "fiscal/xml/XmlNamespaces.h"
#include "platform/Clock.h"
#include "platform/DelimitedText.h"
#include "platform/Text.h"

#include <algorithm>

namespace korvale {

namespace {

// In the order of their enumerations.
constexpr QStringView CanonicalizationAlgorithms[] = {
    u"http://www.w3.org/TR/2001/REC-xml-c14n-20010315", u"http://www.w3.org/2001/10/xml-exc-c14n#"};
constexpr QStringView SignatureAlgorithms[] = {
    u"http://www.w3.org/2000/09/xmldsig#rsa-sha1", u"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"};
constexpr QStringView DigestAlgorithms[] = {
    u"http://www.w3.org/2000/09/xmldsig#sha1", u"http://www.w3.org/2001/04/xmlenc#sha256"};
// Must stay in step with DigestAlgorithms: the certificate digest is computed here with this hash,
// but is written next to the algorithm name from that table.
constexpr THashAlgorithm DigestHashes[] = {THashAlgorithm::haSHA1, THashAlgorithm::haSHA256};

constexpr QStringView EnvelopedTransform = u"http://www.w3.org/2000/09/xmldsig#enveloped-signature";

// The enumeration value is the index, so xsmRSA_SHA256, the second value, picks the second entry.
// The array size is part of the parameter type: an enumeration with a third value needs a larger
// table and a change here.
template <typename TEnum>
QString AlgorithmOf(const QStringView (&algorithms)[2], TEnum method)
{
    return algorithms[static_cast<int>(method)].toString();
}

void AddAlgorithm(const TXMLNode& parent, const QString& name, const QString& algorithm)
{
    parent.AddChild(name).SetAttribute(u"Algorithm"_s, algorithm);
}

QString Base64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// An identifier that no element of the document has yet, since it may hold signatures already.
QString UnusedId(const TXMLDocument& document, const QString& stem)
{
    // If "Object-1" is taken, the search goes on to "Object-2". The identifier is not reserved, so
    // the caller has to set it before asking again with the same stem.
    for (int number = 1;; ++number) {
        QString id = stem + u'-' + QString::number(number);
        if (!document.DocumentElement().Find([&](const TXMLNode& element) { return element.Attribute(u"Id") == id; }))
            return id;
    }
}

// Puts the element on a line of its own, one tab deeper per level: level 1 gets a bare line break,
// its children a line break and one tab. The second text, after the children, places the end tag.
// Elements without child elements get no text inside, so their values stay as they are.
void Indent(const TXMLNode& element, int level)
{
    const QString lineStart = u'\n' + QString(level - 1, u'\t');
    if (const TXMLNode parent = element.Parent())
        parent.AddText(lineStart, element);
    for (const TXMLNode& child : element.Children())
        Indent(child, level + 1);
    if (element.HoldsElements())
        element.AddText(lineStart);
}

// Overwrites the algorithm names in place. The first child of the reference is its Transforms
// element whenever the list is not empty, and both lists passed in hold as many items as were
// written there.
void SetTransforms(const TXMLNode& reference, const QStringList& algorithms)
{
    if (algorithms.isEmpty())
        return;
    const QList<TXMLNode> transforms = reference.Children().first().Children();
    for (qsizetype index = 0; index < transforms.size(); ++index)
        transforms[index].SetAttribute(u"Algorithm"_s, algorithms[index]);
}

} // namespace

TSignatureWriter::TSignatureWriter(TXMLDocument document, const TnvSignDataXML& signData)
    : FDocument(std::move(document))
    , FSignData(signData)
    , FReferences(signData.SignXMLReferences)
    , FCertificate(signData.SignCertificate.RequireCertificate())
{
    // The signing key comes from the certificate, and a MAC would need a shared secret instead.
    if (signData.SignatureMethodType != TXMLSignatureMethodType::xmtSig)
        throw ECryptoError(u"A certificate cannot make a MAC signature."_s);
    // The name is compared as text with its prefix, so the same element under another prefix is
    // not found.
    const QString name = FReferences.SigningNodeNameWithPrefix();
    FSigningNode =
        FDocument.DocumentElement().Find([&](const TXMLNode& element) { return element.NodeName() == name; });
    if (!FSigningNode)
        throw EXmlError(u"The document has no element '%1' to sign."_s.arg(name));
}

void TSignatureWriter::Write()
{
    // An enveloping signature refers to its own Object, and a whole document is referred to by an
    // empty URI. In the remaining case the identifier is registered before the tree changes, so an
    // element without it raises while the document is still untouched.
    const bool refersById = !IsEnveloping() && !SignsWholeDocument();
    if (refersById)
        RegisterIdentifier(FSigningNode, FReferences.ReferenceIDValue);

    const TXMLNode signature = AddSignatureElement();
    const TXMLNode signedInfo = AddSignedInfo(signature);
    const TXMLNode reference = AddContentReference(signedInfo);
    // Holds the place between SignedInfo and KeyInfo that the XML-DSig schema prescribes;
    // ComputeSignature supplies the text.
    signature.AddChild(u"SignatureValue"_s);
    if (FSignData.IncludeKey)
        AddKeyInfo(signature);
    if (IsXAdES())
        AddQualifyingProperties(signature, signedInfo);
    // White space inside SignedInfo and the signed properties is covered by the signature, so
    // indenting has to precede signing. It also precedes the move of the signing node, whose own
    // content must not gain any text.
    if (IsXAdES() && FSignData.FormatElement)
        Indent(signature, 1);
    if (IsEnveloping())
        MoveSigningNodeInto(signature, reference);

    // The signature can only be cut out of the tree, not out of canonical bytes, so that transform runs first
    // wherever the chain lists it.
    const QStringList listed = TransformAlgorithms();
    // For "C14N,EnvelopedSignature" the listed order is canonicalization, then enveloped; the
    // executed order is the reverse. The stable partition keeps the other transforms in their
    // relative order.
    QStringList executed = listed;
    std::stable_partition(
        executed.begin(), executed.end(), [](const QString& algorithm) { return algorithm == EnvelopedTransform; });
    SetTransforms(reference, executed);
    // The listed order is put back after the digests and before the signature value is computed,
    // so that value covers the SignedInfo text that remains in the document.
    ComputeSignature(signature, *FCertificate, [&] { SetTransforms(reference, listed); });
}

// A root element counts as the whole document even if it has an identifier.
bool TSignatureWriter::SignsWholeDocument() const
{
    return FReferences.ReferenceIDValue.isEmpty() || !FSigningNode.Parent();
}

// Names are matched without regard to case. For a plain enveloped signature, "C14N" alone yields
// the enveloped transform followed by canonicalization, since the missing one is put in front.
QStringList TSignatureWriter::TransformAlgorithms() const
{
    QStringList algorithms;
    for (const QString& name : SplitDelimitedText(FSignData.TransformChain)) {
        if (SameText(name, u"EnvelopedSignature") && !IsEnveloping())
            algorithms.append(EnvelopedTransform.toString());
        else if (SameText(name, u"C14N"))
            algorithms.append(AlgorithmOf(CanonicalizationAlgorithms, FSignData.CanonicalizationMethod));
    }

    // Without the transform nobody could verify a signature that lies inside what it signs.
    const bool liesInside = !IsEnveloping() && (!IsXAdES() || SignsWholeDocument());
    if (liesInside && !algorithms.contains(EnvelopedTransform))
        algorithms.prepend(EnvelopedTransform.toString());
    return algorithms;
}

// Gives "ds:Signature", or "Signature" when prefixes are removed and the namespace becomes the
// default one.
QString TSignatureWriter::Prefixed(const QString& prefix, const QString& name) const
{
    return FSignData.RemoveSignatureNamespacePrefix ? name : prefix + u':' + name;
}

TXMLNode TSignatureWriter::AddSignatureElement()
{
    const QString name = Prefixed(u"ds"_s, u"Signature"_s);
    const QString namespaceUri = XmlDSigNamespace.toString();
    if (!IsEnveloping())
        return (IsXAdES() ? FDocument.DocumentElement() : FSigningNode).AddChild(name, namespaceUri);
    // The new signature stands in front of the signing node and takes its place once the node has
    // moved inside.
    if (const TXMLNode parent = FSigningNode.Parent())
        return parent.AddChild(name, namespaceUri, FSigningNode);
    // A document has one root, so the old one leaves the tree first. FSigningNode still holds it
    // until MoveSigningNodeInto copies it.
    FSigningNode.Remove();
    return FDocument.CreateDocumentElement(name, namespaceUri);
}

// Runs after the other children are added, which makes this Object the last one. The reference
// gets its final URI here, for example "#Object-1", replacing the provisional one from
// AddContentReference.
void TSignatureWriter::MoveSigningNodeInto(const TXMLNode& signature, const TXMLNode& reference) const
{
    const QString id = UnusedId(FDocument, u"Object"_s);
    const TXMLNode object = signature.AddChild(u"Object"_s);
    object.SetAttribute(u"Id"_s, id);
    // An element in no namespace would otherwise fall into the signature's default one.
    const TXMLNode content = object.AppendCopy(FSigningNode);
    if (FSignData.RemoveSignatureNamespacePrefix && !content.Attribute(u"xmlns"))
        content.DeclareNamespace({}, {});
    // The original goes after it has been copied; the signed content is the copy inside Object.
    FSigningNode.Remove();
    reference.SetAttribute(u"URI"_s, u'#' + id);
}

TXMLNode TSignatureWriter::AddSignedInfo(const TXMLNode& signature) const
{
    TXMLNode signedInfo = signature.AddChild(u"SignedInfo"_s);
    AddAlgorithm(signedInfo, u"CanonicalizationMethod"_s,
        AlgorithmOf(CanonicalizationAlgorithms, FSignData.CanonicalizationMethod));
    AddAlgorithm(signedInfo, u"SignatureMethod"_s, AlgorithmOf(SignatureAlgorithms, FSignData.SignatureMethod));
    return signedInfo;
}

TXMLNode TSignatureWriter::AddContentReference(const TXMLNode& signedInfo) const
{
    TXMLNode reference = signedInfo.AddChild(u"Reference"_s);
    if (!FReferences.ReferenceID.isEmpty() && (IsXAdES() || !FSignData.FormatElement))
        reference.SetAttribute(u"Id"_s, FReferences.ReferenceID);
    if (!FReferences.RefType.isEmpty())
        reference.SetAttribute(u"Type"_s, FReferences.RefType);
    // An identifier "abc" on an inner element gives "#abc"; a whole document gives an empty URI,
    // which is still written as an attribute.
    reference.SetAttribute(u"URI"_s, SignsWholeDocument() ? QString() : u'#' + FReferences.ReferenceIDValue);

    // The schema does not allow an empty Transforms element, so none is written for an empty list.
    // SetTransforms depends on that.
    if (const QStringList algorithms = TransformAlgorithms(); !algorithms.isEmpty()) {
        const TXMLNode transforms = reference.AddChild(u"Transforms"_s);
        for (const QString& algorithm : algorithms)
            AddAlgorithm(transforms, u"Transform"_s, algorithm);
    }
    AddDigest(reference);
    return reference;
}

// Returns the element for the value.
TXMLNode TSignatureWriter::AddDigest(const TXMLNode& parent) const
{
    // For a Reference the value stays empty until xmlsec computes it. For the certificate digest,
    // which no Reference describes, the caller sets it at once.
    AddAlgorithm(parent, u"DigestMethod"_s, AlgorithmOf(DigestAlgorithms, FSignData.DigestMethod));
    return parent.AddChild(u"DigestValue"_s);
}

// Everything here must be complete before ComputeSignature, which signs without adding key
// information. The key value is written as RSA, in line with the signature methods on offer.
void TSignatureWriter::AddKeyInfo(const TXMLNode& signature) const
{
    const TXMLNode keyInfo = signature.AddChild(u"KeyInfo"_s);
    if (!FSignData.KeyName.isEmpty())
        keyInfo.AddChild(u"KeyName"_s).SetText(FSignData.KeyName);
    if (FSignData.IncludeKeyValue) {
        const TXMLNode key = keyInfo.AddChild(u"KeyValue"_s).AddChild(u"RSAKeyValue"_s);
        key.AddChild(u"Modulus"_s).SetText(Base64(FCertificate->Modulus()));
        key.AddChild(u"Exponent"_s).SetText(Base64(FCertificate->PublicExponent()));
    }
    if (FSignData.IncludeDataParams)
        AddX509Data(keyInfo);
}

// The flags combine freely: 1 and 4 together give the issuer with serial number and the
// certificate. The caller skips this method when no flag is set, so X509Data never ends up empty.
void TSignatureWriter::AddX509Data(const TXMLNode& keyInfo) const
{
    const TXMLNode data = keyInfo.AddChild(u"X509Data"_s);
    if (FSignData.IncludeDataParams.testFlag(TX509DataParam::xkidX509IssuerSerial))
        AddIssuerSerial(data.AddChild(u"X509IssuerSerial"_s));
    if (FSignData.IncludeDataParams.testFlag(TX509DataParam::xkidX509SubjectName))
        data.AddChild(u"X509SubjectName"_s).SetText(FCertificate->SubjectName());
    if (FSignData.IncludeDataParams.testFlag(TX509DataParam::xkidX509Certificate))
        data.AddChild(u"X509Certificate"_s).SetText(Base64(FCertificate->ToDer()));
}

void TSignatureWriter::AddIssuerSerial(const TXMLNode& parent) const
{
    // The parent may be the IssuerSerial element of XAdES, so the XML-DSig namespace is stated for
    // both children instead of being left to the parent.
    const auto add = [&](const QString& name, const QString& text) {
        parent.AddChild(Prefixed(u"ds"_s, name), XmlDSigNamespace.toString()).SetText(text);
    };
    add(u"X509IssuerName"_s, FCertificate->IssuerName());
    add(u"X509SerialNumber"_s, FCertificate->DecimalSerialNumber());
}

void TSignatureWriter::AddQualifyingProperties(const TXMLNode& signature, const TXMLNode& signedInfo) const
{
    // Neither identifier is in the tree while the other is sought, but the different stems keep
    // them apart.
    const QString signatureId = UnusedId(FDocument, u"Signature"_s);
    const QString propertiesId = UnusedId(FDocument, u"SignedProperties"_s);
    signature.SetAttribute(u"Id"_s, signatureId);

    const TXMLNode qualifying =
        signature.AddChild(u"Object"_s)
            .AddChild(Prefixed(u"xades"_s, u"QualifyingProperties"_s), XAdESNamespace.toString());
    qualifying.SetAttribute(u"Target"_s, u'#' + signatureId);
    const TXMLNode signedProperties = qualifying.AddChild(u"SignedProperties"_s);
    signedProperties.SetAttribute(u"Id"_s, propertiesId);
    AddSignatureProperties(signedProperties.AddChild(u"SignedSignatureProperties"_s));

    // This second reference brings the signing time and the certificate digest under the
    // signature; without it they could be altered unnoticed. It has no transforms, and the
    // reordering in Write does not touch it.
    const TXMLNode reference = signedInfo.AddChild(u"Reference"_s);
    reference.SetAttribute(u"Type"_s, XAdESNamespace.toString() + u"SignedProperties"_s);
    reference.SetAttribute(u"URI"_s, u'#' + propertiesId);
    AddDigest(reference);
}

void TSignatureWriter::AddSignatureProperties(const TXMLNode& properties) const
{
    // The local time is converted together with its date: 00:30 in a zone two hours ahead of UTC
    // becomes 22:30:00Z of the previous day.
    const TDateTime now = Now();
    properties.AddChild(u"SigningTime"_s).SetText(QDateTime(now.Date(), now.Time()).toUTC().toString(Qt::ISODate));

    const TXMLNode certificate = properties.AddChild(u"SigningCertificate"_s).AddChild(u"Cert"_s);
    // The digest is taken over the binary DER form, not over the Base64 text that KeyInfo may
    // carry.
    const QByteArray digest = Digest(DigestHashes[static_cast<int>(FSignData.DigestMethod)], FCertificate->ToDer());
    AddDigest(certificate.AddChild(u"CertDigest"_s)).SetText(Base64(digest));
    AddIssuerSerial(certificate.AddChild(u"IssuerSerial"_s));

    properties.AddChild(u"SignaturePolicyIdentifier"_s).AddChild(u"SignaturePolicyImplied"_s);
}

} // namespace korvale
