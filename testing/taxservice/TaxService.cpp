/*
 * Plays the tax services of two countries behind one HTTPS server. Handle runs on the connections'
 * threads: it records each request, then takes the next queued answer or has RegularAnswer work
 * one out. The latter finds the operation in a table, checks the signature unless it is an echo,
 * and wraps the country's form of result in a SOAP envelope. FMutex guards the recorded requests
 * and the queued answers, which the owner's calls share with those threads.
 */
#include "taxservice/TaxService.h"

#include "fixtures/Certificates.h"
#include "platform/Literals.h"

#include <QXmlStreamReader>

namespace korvale::fixtures {

namespace {

constexpr QStringView SoapNamespace = u"http://schemas.xmlsoap.org/soap/envelope/";
constexpr QStringView SlovenianNamespace = u"http://www.fu.gov.si/";
constexpr QStringView CroatianNamespace = u"http://www.apis-it.hr/fin/2012/types/f73";

enum class TOperationKind { Echo, Invoice, Premise };

// A request matches when its namespace, SOAPAction header and element name all agree. Response
// already carries the prefix that Envelope declares.
struct TOperation {
    QStringView Namespace;
    const char* SoapAction;
    QStringView Request;
    QStringView Response;
    TOperationKind Kind;
};

using enum TOperationKind;
// The Croatian actions include their quotation marks, because the header's value is compared as it
// was sent.
constexpr TOperation Operations[] = {
    {SlovenianNamespace, "/echo", u"EchoRequest", u"fu:EchoResponse", Echo},
    {SlovenianNamespace, "/invoices", u"InvoiceRequest", u"fu:InvoiceResponse", Invoice},
    {SlovenianNamespace, "/invoices/register", u"BusinessPremiseRequest", u"fu:BusinessPremiseResponse", Premise},
    {CroatianNamespace, R"("EchoRequest")", u"EchoRequest", u"tns:EchoResponse", Echo},
    {CroatianNamespace, R"("RacuniRequest")", u"RacunZahtjev", u"tns:RacunOdgovor", Invoice},
    {CroatianNamespace, R"("PoslovniProstorRequest")", u"PoslovniProstorZahtjev", u"tns:PoslovniProstorOdgovor",
        Premise},
};

// The content goes in as markup, so plain text has to be escaped by the caller. Both values are
// filled in by one call to arg, so a "%1" inside the content is left alone.
QString Element(QStringView name, QStringView content)
{
    return u"<%1>%2</%1>"_s.arg(name, content);
}

// Leaves the reader at the request's element.
const TOperation* ReadOperation(QXmlStreamReader& reader, QStringView serviceNamespace, const QByteArray& soapAction)
{
    // Each step enters the first child of the element before, so a SOAP Header ahead of the Body
    // makes the request unknown.
    for (const QStringView name : {QStringView(u"Envelope"), QStringView(u"Body")}) {
        if (!reader.readNextStartElement() || reader.namespaceUri() != SoapNamespace || reader.name() != name)
            return nullptr;
    }
    if (!reader.readNextStartElement() || reader.namespaceUri() != serviceNamespace)
        return nullptr;
    for (const TOperation& operation : Operations) {
        if (operation.Namespace == serviceNamespace && operation.SoapAction == soapAction
            && operation.Request == reader.name())
            return &operation;
    }
    return nullptr;
}

// A failed signature yields an error in place of the invoice's identifier. A verified premise gets
// the bare header, as it has no identifier to return.
QString SlovenianResult(TOperationKind kind, bool verified)
{
    const QString header = Element(u"fu:Header",
        Element(u"fu:MessageID", TTaxService::MessageId) + Element(u"fu:DateTime", TTaxService::MessageTime));
    if (!verified) {
        return header
            + Element(u"fu:Error",
                Element(u"fu:ErrorCode", u"S003") + Element(u"fu:ErrorMessage", u"Digitalni podpis ni ustrezen"));
    }
    return kind == Invoice ? header + Element(u"fu:UniqueInvoiceID", TTaxService::InvoiceId) : header;
}

// The same three cases as SlovenianResult, with the error nested in a list element.
QString CroatianResult(TOperationKind kind, bool verified)
{
    const QString header = Element(u"tns:Zaglavlje",
        Element(u"tns:IdPoruke", TTaxService::MessageId) + Element(u"tns:DatumVrijeme", TTaxService::MessageTime));
    if (!verified) {
        const QString error =
            Element(u"tns:SifraGreske", u"s004") + Element(u"tns:PorukaGreske", u"Neispravan digitalni potpis.");
        return header + Element(u"tns:Greske", Element(u"tns:Greska", error));
    }
    return kind == Invoice ? header + Element(u"tns:Jir", TTaxService::InvoiceId) : header;
}

// An empty authority file means that no client certificate is demanded, so Croatian clients
// connect without one, while Slovenian ones fail in the handshake.
THttpsServerOptions ServerOptions(const TTaxServiceOptions& options)
{
    const bool demandsCertificate = options.Authority == TTaxAuthority::Slovenian;
    return {options.CertificateFile, options.KeyFile, demandsCertificate ? options.CompanyAuthorityFile : QString(),
        options.Port};
}

} // namespace

TTaxService::TTaxService(const TTaxServiceOptions& options)
    : FOptions(options)
    , FServer(ServerOptions(options), [this](const THttpsRequest& request) { return Handle(request); })
{
}

TTaxService::TTaxService(TTaxAuthority authority)
    : TTaxService(TTaxServiceOptions{authority, TTestCertificate::Server().CertificateFile(),
        TTestCertificate::Server().KeyFile(), TTestCertificate::Authority().CertificateFile()})
{
}

QList<THttpsRequest> TTaxService::Requests() const
{
    const std::lock_guard lock(FMutex);
    // Builds a separate list under the lock, which the caller can read while further requests
    // arrive.
    return {FRequests.begin(), FRequests.end()};
}

// Queued answers are used up in order, one for each request of whatever kind, before regular
// answers resume.
void TTaxService::AnswerNextWith(const THttpsAnswer& answer)
{
    const std::lock_guard lock(FMutex);
    FQueuedAnswers.append(answer);
}

void TTaxService::LeaveNextUnanswered()
{
    const std::lock_guard lock(FMutex);
    // An empty entry takes its turn in the queue like an answer, and makes the server write
    // nothing.
    FQueuedAnswers.append(std::nullopt);
}

QByteArray TTaxService::Envelope(const QString& body)
{
    // All three prefixes are declared whichever country answers, so one envelope fits both.
    return uR"(<soap:Envelope xmlns:soap="%1" xmlns:fu="%2" xmlns:tns="%3">%4</soap:Envelope>)"_s
        .arg(SoapNamespace, SlovenianNamespace, CroatianNamespace, Element(u"soap:Body", body))
        .toUtf8();
}

std::optional<THttpsAnswer> TTaxService::Handle(const THttpsRequest& request)
{
    {
        // Recorded before it is answered, so a client that has its answer finds the request in
        // Requests. The lock ends with this block, and connections can verify signatures at the
        // same time.
        const std::lock_guard lock(FMutex);
        FRequests.append(request);
        if (!FQueuedAnswers.isEmpty())
            return FQueuedAnswers.takeFirst();
    }
    return RegularAnswer(request);
}

THttpsAnswer TTaxService::RegularAnswer(const THttpsRequest& request) const
{
    const bool slovenian = FOptions.Authority == TTaxAuthority::Slovenian;
    QXmlStreamReader reader(request.Body);
    const TOperation* operation =
        ReadOperation(reader, slovenian ? SlovenianNamespace : CroatianNamespace, request.Headers.value("soapaction"));
    // An unknown operation, a wrong SOAPAction or another content type gets a SOAP fault with
    // status 500.
    if (!operation || !request.Headers.value("content-type").startsWith("text/xml")) {
        const QString fault = Element(u"faultcode", u"soap:Client") + Element(u"faultstring", u"Unknown operation");
        return {Envelope(Element(u"soap:Fault", fault)), 500};
    }
    // ReadOperation left the reader at the request's element, so its text can be read directly. It
    // arrives unescaped and is escaped again: "a&lt;b" is read as "a<b" and returned as "a&lt;b".
    if (operation->Kind == Echo)
        return {Envelope(Element(operation->Response, reader.readElementText().toHtmlEscaped()))};

    // Works on the bytes as received, not on the parsed document. A failure still gives status
    // 200, with the error inside the response.
    const bool verified = VerifyXmlSignature(
        request.Body, operation->Request, FOptions.CompanyAuthorityFile, request.ClientCertificatePem)
                              .Succeeded;
    const QString result = (slovenian ? SlovenianResult : CroatianResult)(operation->Kind, verified);
    return {Envelope(Element(operation->Response, result))};
}

} // namespace korvale::fixtures
