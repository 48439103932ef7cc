// What signing an invoice and posting it cost beyond the work that cannot be avoided.

#include "Ratio.h"

#include "fiscal/service/SOAPFiskal.h"
#include "fiscal/signing/XMLSigner.h"
#include "fiscal/xml/XMLBase.h"
#include "platform/Handle.h"
#include "taxservice/TaxService.h"
#include "taxservice/TrustedAuthority.h"

#include <benchmark/benchmark.h>
#include <xmlsec/xmlsec.h>

#include <xmlsec/openssl/app.h>
#include <xmlsec/xmldsig.h>
#include <xmlsec/xmltree.h>

#include <QRegularExpression>

namespace korvale::bench {

using namespace fixtures;

namespace {

// RequireCertificate comes right after loading, so that a certificate that cannot be used shows
// here and not in the middle of a measurement.
TnvSignCertificate CompanyCertificate()
{
    TnvSignCertificate certificate;
    certificate.LoadBytes(TTestCertificate::Company().Pkcs12(), TTestCertificate::PassPhrase.toString());
    certificate.RequireCertificate();
    return certificate;
}

QString InvoiceText()
{
    TnvXMLBase invoice(uR"(<fu:InvoiceRequest xmlns:fu="http://www.fu.gov.si/"/>)"_s);
    // The amounts fit together: 22% of 54.68 is 12.03, and the two add up to 66.71. The notes hold
    // letters outside ASCII, so the signed text has characters of more than one byte in UTF-8.
    const std::pair<QStringView, QStringView> values[] = {
        {u"Header.MessageID", TTaxService::MessageId},
        {u"Header.DateTime", u"2016-03-05T08:07:07"},
        {u"Invoice.TaxNumber", u"12345678"},
        {u"Invoice.IssueDateTime", u"2016-03-05T08:07:06"},
        {u"Invoice.NumberingStructure", u"B"},
        {u"Invoice.InvoiceIdentifier.BusinessPremiseID", u"TRGOVINA1"},
        {u"Invoice.InvoiceIdentifier.ElectronicDeviceID", u"BLAG2"},
        {u"Invoice.InvoiceIdentifier.InvoiceNumber", u"145"},
        {u"Invoice.InvoiceAmount", u"66.71"},
        {u"Invoice.PaymentAmount", u"66.71"},
        {u"Invoice.TaxesPerSeller.VAT.TaxRate", u"22.00"},
        {u"Invoice.TaxesPerSeller.VAT.TaxableAmount", u"54.68"},
        {u"Invoice.TaxesPerSeller.VAT.TaxAmount", u"12.03"},
        {u"Invoice.OperatorTaxNumber", u"87654321"},
        {u"Invoice.ProtectedID", u"a7e5f55e1dbb48b799268e1a6d8618a3"},
        {u"Invoice.SpecialNotes", u"Čebelji vosek, šest žlic"},
    };
    for (const auto& [path, value] : values)
        invoice.ValueWrite(path.toString(), value.toString());
    return invoice.XMLText();
}

// Loads the certificate and works out the signing references. Both benchmarks call it before their
// loops, so neither is charged for it.
TnvSignDataXML InvoiceSignData()
{
    constexpr auto variant = TNationalVariant::nvSlovenian;
    TnvSignDataXML signData;
    signData.LoadFiskalSI(
        CompanyCertificate(), SigningReferences(TWSAction::hwaRacuniRequest, WithPresets({}, variant), variant));
    return signData;
}

void SignInvoice(benchmark::State& state)
{
    const TnvSignDataXML signData = InvoiceSignData();
    const QString text = InvoiceText();
    for ([[maybe_unused]] auto iteration : state) {
        // Parsed anew in each pass, so that every signature starts from an unsigned invoice and
        // the time includes parsing, as it does in BareXmlSec.
        TnvXMLBase invoice(text);
        benchmark::DoNotOptimize(NewXMLSigner()->Sign(invoice, signData));
    }
}

// Parses the finished envelope with its signature still blank, signs it and writes it out.
void BareXmlSec(benchmark::State& state)
{
    TnvXMLBase invoice(InvoiceText());
    // Empties the computed values but keeps their tags: <DigestValue>abc=</DigestValue> becomes
    // <DigestValue></DigestValue>. Everything up to the next tag goes, line breaks included. Only
    // tags without a namespace prefix match.
    const QRegularExpression computedValues(u"(<(?:Digest|Signature)Value>)[^<]+"_s);
    // Starting from our own signed envelope gives xmlsec the same document, references and
    // algorithms to work on, so the ratio shows only what is added around it.
    const QByteArray blank =
        NewXMLSigner()->Sign(invoice, InvoiceSignData()).replace(computedValues, u"\\1"_s).toUtf8();
    // The key is read from its file once; the passes work with copies.
    const THandle<xmlSecKey, xmlSecKeyDestroy> key(xmlSecOpenSSLAppKeyLoad(
        qUtf8Printable(TTestCertificate::Company().KeyFile()), xmlSecKeyDataFormatPem, nullptr, nullptr, nullptr));
    const xmlChar* identifiers[] = {BAD_CAST "Id", nullptr};

    for ([[maybe_unused]] auto iteration : state) {
        const TXmlDoc document(xmlReadMemory(blank.constData(), static_cast<int>(blank.size()), nullptr, nullptr, 0));
        xmlNode* root = xmlDocGetRootElement(document.get());
        // Without a DTD, libxml2 does not know that Id identifies an element. Registering it lets
        // a reference within the document find the element that it names.
        xmlSecAddIDs(document.get(), root, identifiers);
        const THandle<xmlSecDSigCtx, xmlSecDSigCtxDestroy> signer(xmlSecDSigCtxCreate(nullptr));
        // The context destroys its key along with itself, so it gets a duplicate and the original
        // remains for the next pass.
        signer->signKey = xmlSecKeyDuplicate(key.get());
        if (xmlSecDSigCtxSign(signer.get(), xmlSecFindNode(root, xmlSecNodeSignature, xmlSecDSigNs)) < 0)
            state.SkipWithError("xmlsec did not sign");
        xmlChar* text = nullptr;
        int size = 0;
        xmlDocDumpMemory(document.get(), &text, &size);
        // xmlDocDumpMemory allocates the text and leaves it to the caller to free; otherwise each
        // pass would leak an envelope.
        xmlFree(text);
    }
}

// Counts connections as well as time: the count after the first post is the baseline for the count
// after all of them.
void Posts(benchmark::State& state)
{
    const TTrustedAuthority trust;
    const TScopedEnvironment country("KORVALE_COUNTRY", "1");
    const TTaxService service(TTaxAuthority::Slovenian);
    TFiskalServerRec server;
    server.URL = service.Url();
    TSOAPFiskal client(nullptr, server, CompanyCertificate());
    // The first post is made outside the loop, so that the cost of connecting is not timed.
    client.EchoRequest();
    state.counters["after one"] = service.ConnectionCount();
    for ([[maybe_unused]] auto iteration : state) {
        if (!client.EchoRequest())
            state.SkipWithError("The service did not answer");
    }
    state.counters["after all"] = service.ConnectionCount();
}

BENCHMARK(SignInvoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareXmlSec)->Unit(benchmark::kMicrosecond);
BENCHMARK(Posts)->Unit(benchmark::kMicrosecond);

// If bare xmlsec takes 1,000 us, signing may take 1,300 us.
const TRatio Signing{"Signing an invoice / bare xmlsec", {"SignInvoice"}, {"BareXmlSec"}, AtMost(1.3)};
// A limit of 1 allows no connection beyond those of the first post. One new connection for each of
// 500 further posts would give 501 against 1.
const TRatio Connections{
    "Connections after many posts / after one", {"Posts", "after all"}, {"Posts", "after one"}, AtMost(1)};

} // namespace

} // namespace korvale::bench
