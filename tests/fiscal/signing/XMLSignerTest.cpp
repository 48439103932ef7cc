/*
 * Signs small documents with the presets LoadFiskalSI, LoadFiskalHR and LoadESlogSI and checks the
 * results in two ways. A verifying tool must accept the signature and must reject it once the
 * signed text is changed, and Shape blanks the computed values so that the rest can be compared as
 * fixed text. SignData combines a preset with the names and paths from References, and Signed runs
 * the signer over a document with it. The remaining cases cover signing files in place, the
 * errors, and what signing must leave untouched.
 */
#include "fiscal/signing/XMLSigner.h"

#include "fiscal/Support.h"
#include "fiscal/xml/XMLBase.h"
#include "platform/Files.h"

#include <libxml/parser.h>

#include <QRegularExpression>

namespace korvale {

using namespace fixtures;
using testing::HasSubstr;

namespace {

constexpr QStringView Request = u"<fu:Request xmlns:fu=\"urn:fu\">\n  <fu:Name>čšž 100</fu:Name>\n</fu:Request>";

TSignXMLReferences References(bool inEnvelope = true)
{
    // The attribute Id="data" marks the signed element and gives the reference URI #data. The two
    // paths say where the envelope goes and where the request sits in it; the XAdES and file cases
    // leave them out.
    TSignXMLReferences references;
    references.ReferenceID = u"Id"_s;
    references.ReferenceIDValue = u"data"_s;
    references.SigningNodeNamePrefix = u"fu"_s;
    references.SigningNodeName = u"Request"_s;
    if (inEnvelope) {
        references.PathEnvelope = u"Envelope"_s;
        references.PathInEnvelope = u"Envelope.Body"_s;
    }
    return references;
}

using TPreset = void (TnvSignDataXML::*)(TnvSignCertificate, TSignXMLReferences);

TnvSignDataXML SignData(TPreset preset, const TSignXMLReferences& references = References())
{
    TnvSignDataXML signData;
    (signData.*preset)(CompanyCertificate(), references);
    return signData;
}

QString Signed(const TnvSignDataXML& signData, QStringView text = Request)
{
    TnvXMLBase document(text.toString());
    return NewXMLSigner()->Sign(document, signData);
}

TToolResult Verify(const QByteArray& document)
{
    // The Slovenian signature names the certificate by issuer, serial number and subject but does
    // not carry it, so the verifier is handed the company certificate along with its issuer.
    return VerifyXmlSignature(document, u"Request", TTestCertificate::Authority().CertificateFile(),
        TTestCertificate::Company().CertificatePem());
}

void ExpectVerifiesUntilChanged(QByteArray document, const char* original = " 100<", const char* changed = " 101<")
{
    SCOPED_TRACE(document.toStdString());
    const TToolResult result = Verify(document);
    EXPECT_TRUE(result.Succeeded) << result.Errors.toStdString();
    // Should the original text not occur, nothing is replaced, the document verifies again and
    // this check fails, so a stale pattern cannot pass unnoticed.
    EXPECT_FALSE(Verify(document.replace(original, changed)).Succeeded);
}

// The signature with its computed values left out.
std::string Shape(QString text)
{
    // The first character after the tag must be one that base64 or a date can start with. What
    // follows a closing tag is another tag or white space, so indentation there is kept, while an
    // element that holds abc= ends up empty.
    static const QRegularExpression values(
        u"((?:DigestValue|SignatureValue|X509Certificate|SigningTime)>)[\\w+/][^<]+"_s);
    return text.replace(values, u"\\1"_s).toStdString();
}

TEST(XMLSigner, MakesTheSlovenianSignature)
{
    const QString text = Signed(SignData(&TnvSignDataXML::LoadFiskalSI));
    ExpectVerifiesUntilChanged(text.toUtf8());
    // The text is compared whole, because the signature also covers the namespaces declared around
    // the request: with no canonicalization among the transforms, the inclusive form applies, and
    // it brings in soapenv and xsi from the envelope.
    EXPECT_EQ(Shape(text),
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        "\n"
        R"(<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/")"
        R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><soapenv:Body>)"
        R"(<fu:Request xmlns:fu="urn:fu" Id="data">)"
        "\n  <fu:Name>čšž 100</fu:Name>\n"
        R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#"><SignedInfo>)"
        R"(<CanonicalizationMethod Algorithm="http://www.w3.org/TR/2001/REC-xml-c14n-20010315"/>)"
        R"(<SignatureMethod Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/>)"
        R"(<Reference URI="#data"><Transforms>)"
        R"(<Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/></Transforms>)"
        R"(<DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/><DigestValue></DigestValue></Reference>)"
        "</SignedInfo><SignatureValue></SignatureValue><KeyInfo><X509Data><X509IssuerSerial>"
        "<X509IssuerName>CN=Tax CA Test,O=state-institutions,C=SI</X509IssuerName>"
        "<X509SerialNumber>35329</X509SerialNumber></X509IssuerSerial>"
        "<X509SubjectName>CN=Čebelarstvo Žužek &amp; sin,OU=12345678,C=SI</X509SubjectName>"
        "</X509Data></KeyInfo></Signature></fu:Request></soapenv:Body></soapenv:Envelope>\n");
}

TEST(XMLSigner, MakesTheCroatianSignature)
{
    const QString text = Signed(SignData(&TnvSignDataXML::LoadFiskalHR));
    ExpectVerifiesUntilChanged(text.toUtf8());
    // Here exclusive canonicalization is the second transform, so the digest leaves out namespaces
    // of the envelope that the request does not use. The certificate itself is included, its value
    // blanked by Shape.
    EXPECT_THAT(Shape(text),
        testing::AllOf(
            HasSubstr(R"(<ds:CanonicalizationMethod Algorithm="http://www.w3.org/2001/10/xml-exc-c14n#"/>)"
                      R"(<ds:SignatureMethod Algorithm="http://www.w3.org/2000/09/xmldsig#rsa-sha1"/>)"
                      R"(<ds:Reference Id="Id" URI="#data"><ds:Transforms>)"
                      R"(<ds:Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/>)"
                      R"(<ds:Transform Algorithm="http://www.w3.org/2001/10/xml-exc-c14n#"/></ds:Transforms>)"
                      R"(<ds:DigestMethod Algorithm="http://www.w3.org/2000/09/xmldsig#sha1"/>)"),
            HasSubstr("</ds:X509IssuerSerial><ds:X509SubjectName>"),
            HasSubstr("</ds:X509SubjectName><ds:X509Certificate>")));
}

TEST(XMLSigner, MakesXAdESSignaturesInsideAndBesideWhatTheySign)
{
    const TnvSignDataXML signData = SignData(&TnvSignDataXML::LoadESlogSI, References(false));
    const QString inside = Signed(signData);
    ExpectVerifiesUntilChanged(inside.toUtf8());
    // The signing time is covered as well, though it lies in the signature's own properties and
    // not in the request; the pattern changes the first digit of the year.
    ExpectVerifiesUntilChanged(inside.toUtf8(), "SigningTime>2", "SigningTime>3");
    EXPECT_THAT(Shape(inside), HasSubstr("\n\t<ds:SignedInfo>\n\t\t<ds:CanonicalizationMethod"));

    const QString beside = Signed(signData, u"<Invoice>%1</Invoice>"_s.arg(Request));
    ExpectVerifiesUntilChanged(beside.toUtf8());
    // The signature now stands next to the request and not inside it, so nothing has to be cut out
    // before digesting and no transform is needed.
    EXPECT_FALSE(beside.contains(u"Transform"));

    const TnvXMLBase document(beside);
    const QString properties = u"Invoice.Signature.Object.QualifyingProperties"_s;
    EXPECT_EQ(document.FindNode(properties).NamespaceURI(), u"http://uri.etsi.org/01903/v1.1.1#"_s);
    EXPECT_EQ(document.ValueRead(properties + u";Target"_s), u'#' + document.ValueRead(u"Signature;Id"_s).toString());
    const TTestCertificate& company = TTestCertificate::Company();
    const QByteArray digest =
        company.OpenSsl(u"dgst -sha1 -binary"_s, company.OpenSsl(u"x509 -in certificate.pem -outform DER"_s));
    EXPECT_EQ(document.ValueRead(properties
                  + u".SignedProperties.SignedSignatureProperties.SigningCertificate.Cert.CertDigest.DigestValue"_s),
        QString::fromLatin1(digest.toBase64()));
}

TEST(XMLSigner, SignsADocumentThatHasItsEnvelopeInPlace)
{
    TnvXMLBase document(uR"(<s:Envelope xmlns:s="urn:s"><s:Body>%1</s:Body></s:Envelope>)"_s.arg(Request));
    const QString before = document.XMLText();
    const QString text = NewXMLSigner()->Sign(document, SignData(&TnvSignDataXML::LoadFiskalSI));
    ExpectVerifiesUntilChanged(text.toUtf8());
    // The existing envelope is found by its name without the prefix and reused. The caller's
    // document gains only the Id attribute; the signature itself is in the returned text alone.
    EXPECT_FALSE(text.contains(u"soapenv"));
    EXPECT_EQ(document.XMLText().remove(uR"( Id="data")"_s), before);
}

TEST(XMLSigner, FollowsOptionsThatNoPresetSets)
{
    TnvSignDataXML signData = SignData(&TnvSignDataXML::LoadFiskalHR);
    // The unknown name is passed over, and the other two keep the order given here, the reverse of
    // the preset's.
    signData.TransformChain = u"c14n, Unknown, envelopedsignature"_s;
    EXPECT_THAT(Shape(Signed(signData)),
        HasSubstr(R"(<ds:Transforms><ds:Transform Algorithm="http://www.w3.org/2001/10/xml-exc-c14n#"/>)"
                  R"(<ds:Transform Algorithm="http://www.w3.org/2000/09/xmldsig#enveloped-signature"/></ds:Tr)"));

    signData.SignatureType = TXMLSignatureType::xstEnveloping;
    signData.KeyName = u"company"_s;
    signData.IncludeKeyValue = true;
    const QString enveloping = Signed(signData);
    ExpectVerifiesUntilChanged(enveloping.toUtf8());
    const TnvXMLBase document(enveloping);
    EXPECT_TRUE(document.FindNode(u"Signature.Object.Request"_s));
    EXPECT_EQ(document.ValueRead(u"KeyInfo.KeyName"_s), u"company"_s);
    // AQAB is base64 for the bytes 01 00 01, the exponent 65537.
    EXPECT_EQ(document.ValueRead(u"KeyInfo.KeyValue.RSAKeyValue.Exponent"_s), u"AQAB"_s);
}

TEST(XMLSigner, SignsFilesThatStillVerifyAfterBeingSavedAgain)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath(u"request.xml"_s);
    for (const QString& encoding : {u"UTF-8"_s, u"windows-1250"_s}) {
        // Each pass starts from the unsigned request, since signing overwrites the file.
        WriteWholeFile(file, Request.toUtf8());
        TSignXMLReferences references = References(false);
        references.Encoding = encoding;
        TnvSBBSigner().Sign(file, SignData(&TnvSignDataXML::LoadESlogSI, references));
        ASSERT_TRUE(TnvXMLBase::Open(file)->Save());
        // Canonical XML is UTF-8 whatever the encoding of the file, so the signature holds in both
        // passes; this line makes sure that the second file really has E8 9A 9E for čšž.
        EXPECT_TRUE(ReadWholeFile(file).contains(TnvSBBSigner::CreateTStringStream(u"čšž"_s, encoding)));
        ExpectVerifiesUntilChanged(ReadWholeFile(file));
    }

    const QByteArray before = ReadWholeFile(file);
    EXPECT_THROW(TnvSBBSigner().Sign(file, {}), ECryptoError);
    EXPECT_EQ(ReadWholeFile(file), before);
}

TEST(XMLSigner, RaisesWhenItCannotSign)
{
    TnvSignDataXML signData = SignData(&TnvSignDataXML::LoadFiskalSI);
    EXPECT_THAT([&] { Signed(signData, u"not XML"); }, RaisesWith<EXmlError>("not XML"));
    EXPECT_THAT([&] { Signed(signData, u"<Request/>"); }, RaisesWith<EXmlError>("no element 'fu:Request'"));
    // With this off the request does not get its Id attribute, so #data points at nothing.
    signData.SignXMLReferences.PrepareTopNode = false;
    EXPECT_THAT([&] { Signed(signData); }, RaisesWith<EXmlError>("'data' does not identify"));

    // A certificate without its key cannot sign. The fresh references also replace the ones
    // switched off above.
    signData.LoadFiskalSI(LoadedCertificate(TTestCertificate::Company().CertificatePem()), References());
    EXPECT_THAT([&] { Signed(signData); }, RaisesWith<ECryptoError>("no private key"));
}

TEST(XMLSigner, LeavesTheEntityLoaderOfTheProcessAlone)
{
    // libxml2 keeps one external entity loader for the whole process, so a loader left behind by
    // signing would reach all other users of the library.
    const xmlExternalEntityLoader before = xmlGetExternalEntityLoader();
    Signed(SignData(&TnvSignDataXML::LoadFiskalSI));
    EXPECT_EQ(xmlGetExternalEntityLoader(), before);
}

} // namespace

} // namespace korvale
