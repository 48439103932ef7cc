/*
 * Fills the signing settings with one of three presets. Each starts from a fresh record with the
 * common values and then changes what its own format needs, so anything set before the call is
 * lost.
 */
#include "fiscal/signing/SignDataXML.h"

namespace korvale {

namespace {

using enum TX509DataParam;

TnvSignDataXML Preset(TnvXMLSignKind kind, TnvSignCertificate certificate, TSignXMLReferences references)
{
    // What neither this function nor the preset sets keeps the default of the type.
    TnvSignDataXML data;
    data.FIsLoaded = true;
    data.SignKind = kind;
    data.SignCertificate = std::move(certificate);
    data.SignXMLReferences = std::move(references);
    data.IncludeKey = true;
    return data;
}

} // namespace

void TnvSignDataXML::LoadFiskalHR(TnvSignCertificate certificate, TSignXMLReferences references)
{
    *this = Preset(TnvXMLSignKind::sgkDSig, std::move(certificate), std::move(references));
    CanonicalizationMethod = TXMLCanonicalizationMethod::xcmExclCanon;
    // The first transform leaves the signature itself out of the digest, which could not cover its
    // own value. The second brings the rest into canonical form.
    TransformChain = u"EnvelopedSignature,C14N"_s;
    IncludeDataParams = xkidX509IssuerSerial | xkidX509SubjectName | xkidX509Certificate;
}

void TnvSignDataXML::LoadFiskalSI(TnvSignCertificate certificate, TSignXMLReferences references)
{
    *this = Preset(TnvXMLSignKind::sgkDSig, std::move(certificate), std::move(references));
    // Signature, MAC and digest are moved to SHA-256 together here; the other two presets keep the
    // defaults.
    SignatureMethod = TXMLSignatureMethod::xsmRSA_SHA256;
    MACMethod = TXMLMACMethod::xmmHMAC_SHA256;
    DigestMethod = TXMLDigestMethod::xdmSHA256;
    TransformChain = u"EnvelopedSignature"_s;
    RemoveSignatureNamespacePrefix = true;
    // Names the certificate by issuer, serial number and subject without embedding it, unlike the
    // Croatian preset.
    IncludeDataParams = xkidX509IssuerSerial | xkidX509SubjectName;
    FormatElement = true;
}

void TnvSignDataXML::LoadESlogSI(TnvSignCertificate certificate, TSignXMLReferences references)
{
    *this = Preset(TnvXMLSignKind::sgkXAdES, std::move(certificate), std::move(references));
    // Here the certificate itself is embedded, without the separate issuer and subject entries.
    IncludeDataParams = xkidX509Certificate;
    FormatElement = true;
}

} // namespace korvale
