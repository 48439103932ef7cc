#pragma once

// How to sign an XML document, with the presets of the services that take such signatures.

#include "common/types/SignXMLReferences.h"
#include "fiscal/signing/SignCertificate.h"

namespace korvale {

enum class TnvXMLSignKind { sgkUnknown, sgkDSig, sgkXAdES };
enum class TXMLSignatureType { xstEnveloped, xstEnveloping, xstDetached };
enum class TXMLCanonicalizationMethod { xcmCanon, xcmExclCanon }; // Versions 1.0, without comments.
enum class TXMLSignatureMethodType { xmtSig, xmtMAC };
enum class TXMLSignatureMethod { xsmRSA_SHA1, xsmRSA_SHA256 };
enum class TXMLMACMethod { xmmHMAC_SHA1, xmmHMAC_SHA256 };
enum class TXMLDigestMethod { xdmSHA1, xdmSHA256 };
enum class TXMLSignatureCompliance { xscDSig };
enum class TXAdESForm { xafBasic };

enum class TX509DataParam { xkidX509IssuerSerial = 1, xkidX509SubjectName = 2, xkidX509Certificate = 4 };
Q_DECLARE_FLAGS(TX509DataParams, TX509DataParam)
Q_DECLARE_OPERATORS_FOR_FLAGS(TX509DataParams)

struct TnvSignDataXML {
    bool FIsLoaded = false;
    TnvXMLSignKind SignKind = TnvXMLSignKind::sgkUnknown;
    TnvSignCertificate SignCertificate;
    TSignXMLReferences SignXMLReferences;
    TXMLSignatureType SignatureType = TXMLSignatureType::xstEnveloped;
    TXMLCanonicalizationMethod CanonicalizationMethod = TXMLCanonicalizationMethod::xcmCanon;
    TXMLSignatureMethodType SignatureMethodType = TXMLSignatureMethodType::xmtSig;
    TXMLSignatureMethod SignatureMethod = TXMLSignatureMethod::xsmRSA_SHA1;
    TXMLMACMethod MACMethod = TXMLMACMethod::xmmHMAC_SHA1;
    TXMLDigestMethod DigestMethod = TXMLDigestMethod::xdmSHA1;
    QString TransformChain; // Comma text of "EnvelopedSignature" and "C14N"; other items are skipped.
    QString KeyName;
    bool IncludeKey = false;
    bool IncludeKeyValue = false;
    TXMLSignatureCompliance SignatureCompliance = TXMLSignatureCompliance::xscDSig;
    bool RemoveSignatureNamespacePrefix = false;
    TX509DataParams IncludeDataParams;
    bool FormatElement = false; // Indents a XAdES signature; takes the Id off the reference of any other.
    TXAdESForm XAdESForm = TXAdESForm::xafBasic;

    void Clear() { *this = {}; }

    // The Croatian and the Slovenian fiscal service, and Slovenian electronic invoices.
    void LoadFiskalHR(TnvSignCertificate certificate, TSignXMLReferences references = {});
    void LoadFiskalSI(TnvSignCertificate certificate, TSignXMLReferences references = {});
    void LoadESlogSI(TnvSignCertificate certificate, TSignXMLReferences references);
};

} // namespace korvale
