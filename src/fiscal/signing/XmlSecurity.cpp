/*
 * Connects the prepared signature tree to xmlsec, which resolves the references, computes the
 * digests and signs with the certificate's private key. The library is started once, on the first
 * signature. Identifiers must be registered before signing, because a reference such as "#abc" is
 * looked up among the document's known IDs. Failures of the C libraries are turned into exceptions
 * here, and exceptions from the callback into C error codes.
 */
#include "fiscal/signing/XmlSecurity.h"

#include "fiscal/xml/LibXml.h"

#include <xmlsec/xmlsec.h>

#include <xmlsec/keyinfo.h>
#include <xmlsec/openssl/crypto.h>
#include <xmlsec/openssl/evp.h>
#include <xmlsec/xmldsig.h>

#include <mutex>

namespace korvale {

namespace {

// Leaves out xmlSecOpenSSLAppInit, which would configure OpenSSL for the whole process.
void StartXmlSec()
{
    // A valid list of transforms shows that xmlsec is already initialised in this process, and its
    // setup is then left alone.
    const bool startedByHost = xmlSecPtrListIsValid(xmlSecTransformIdsGet());
    if (startedByHost)
        return;

    const xmlExternalEntityLoader loader = xmlGetExternalEntityLoader();
    const bool started = xmlSecInit() == 0 && xmlSecOpenSSLInit() == 0;
    xmlSetExternalEntityLoader(loader); // xmlSecInit installs one that no schema import or DTD gets past.
    if (!started)
        RaiseCryptoError(u"The XML security library cannot be started"_s);
}

// Each step of this chain takes over the result of the one before when it succeeds.
xmlSecKey* NewSigningKey(const TX509Certificate& certificate)
{
    EVP_PKEY* privateKey = certificate.PrivateKey();
    // Adopting the key takes over one reference. The extra one taken here leaves the certificate
    // its own, and is given back below if the adoption fails.
    EVP_PKEY_up_ref(privateKey);
    THandle<xmlSecKeyData, xmlSecKeyDataDestroy> data(xmlSecOpenSSLEvpKeyAdopt(privateKey));
    if (!data)
        EVP_PKEY_free(privateKey);

    THandle<xmlSecKey, xmlSecKeyDestroy> key(xmlSecKeyCreate());
    if (!data || !key || xmlSecKeySetValue(key.get(), data.get()) < 0)
        RaiseCryptoError(u"The private key cannot be used for an XML signature"_s);
    // The key now owns the data, so freeing both would release it twice.
    std::ignore = data.release();
    return key.release();
}

// An exception must not travel through the C frames of xmlsec; the negative result makes the
// signing fail instead.
int CallAfterDigests(xmlSecTransformCtx* context)
{
    try {
        (*static_cast<std::function<void()>*>(context->userData))();
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace

void RegisterIdentifier(const TXMLNode& element, const QString& value)
{
    const TXmlScope scope;
    const TXmlText identifier(value);
    xmlDoc* document = element.Handle()->doc;
    for (xmlAttr* attribute = element.Handle()->properties; attribute; attribute = attribute->next) {
        if (TakeFromXml(xmlNodeListGetString(document, attribute->children, 1)) != value)
            continue;
        // An attribute that is already registered is accepted as it is. xmlAddID gives null when
        // the identifier belongs to another attribute, and the loop then goes on; if no attribute
        // can be used, the exception follows.
        if (xmlGetID(document, identifier) == attribute || xmlAddID(nullptr, document, identifier, attribute))
            return;
    }
    throw EXmlError(u"'%1' does not identify the element '%2' that is to be signed."_s.arg(value, element.NodeName()));
}

void ComputeSignature(
    const TXMLNode& signature, const TX509Certificate& certificate, std::function<void()> afterDigests)
{
    const TXmlScope xmlScope;
    const TCryptoScope cryptoScope;
    static std::once_flag started;
    // If the start raises, the flag stays unset and the next signature tries again.
    std::call_once(started, StartXmlSec);

    const THandle<xmlSecDSigCtx, xmlSecDSigCtxDestroy> signer(xmlSecDSigCtxCreate(nullptr));
    if (!signer)
        RaiseCryptoError(u"The XML signer cannot be created"_s);
    signer->signKey = NewSigningKey(certificate); // The signer frees it.
    // Allows an empty URI and "#id", so a reference cannot make xmlsec load a file or a network
    // address.
    signer->enabledReferenceUris = xmlSecTransformUriTypeEmpty | xmlSecTransformUriTypeSameDocument;
    // The pointer leads to this function's own parameter, which lives until signing is over.
    signer->transformCtx.userData = &afterDigests;
    signer->transformCtx.preExecCallback = CallAfterDigests;
    // The key information is complete already; allowing only the key's name, which it lacks, keeps xmlsec out of it.
    xmlSecPtrListAdd(&signer->keyInfoWriteCtx.enabledKeyData, const_cast<_xmlSecKeyDataKlass*>(xmlSecKeyDataNameId));

    if (xmlSecDSigCtxSign(signer.get(), signature.Handle()) < 0) {
        // TXmlScope cleared the last error on entry, so a message found here does not stem from
        // earlier work.
        const xmlError* cause = xmlGetLastError();
        const QString detail = cause && cause->message ? u": "_s + QString::fromUtf8(cause->message).trimmed() : u""_s;
        RaiseCryptoError(u"The XML signature cannot be made"_s + detail);
    }
}

} // namespace korvale
