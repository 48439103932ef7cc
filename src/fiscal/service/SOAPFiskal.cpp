/*
 * Signs, archives and posts fiscal requests, and turns the answer or a failure into a response.
 * The constructor fixes the national variant, which then selects the signing preset, the transport
 * and the form of the SOAPAction header. Invoices and business premises are signed first; echo
 * requests and ready files go straight to the common sending step. That step serialises the
 * envelope, archives it, posts it and reads the answer. Each transport is created at its first
 * post and kept for later ones.
 */
#include "fiscal/service/SOAPFiskal.h"

#include "common/DeploymentSettings.h"
#include "common/net/HTTPSClientHelper.h"
#include "common/net/Ping.h"
#include "fiscal/mark/ProtectiveMark.h"
#include "fiscal/service/AnswerReader.h"
#include "fiscal/service/RequestArchive.h"
#include "fiscal/service/SOAPFiskalAsync.h"
#include "fiscal/signing/XMLSigner.h"
#include "fiscal/xml/XMLBase.h"
#include "fiscal/xml/XmlEncoding.h"
#include "fiscal/xml/XmlNamespaces.h"
#include "platform/Clock.h"
#include "platform/DateTimeText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <QFile>

namespace korvale {

using enum TWSAction;

namespace {

constexpr char ContentType[] = "text/xml; charset=UTF-8";
constexpr char SoapActionHeader[] = "SOAPAction";

QString EchoText()
{
    const TDateTime now = Now();
    // Both parts come from one reading of the clock, so they cannot fall on different sides of
    // midnight. In the time format nn stands for minutes, because mm is the month: seven past two
    // in the afternoon gives 14:07:00.
    return u"Date(YYYY-MM-DD): %1 / Time(hh:mm:ss): %2"_s.arg(
        FormatDateTime(u"yyyy-mm-dd", now), FormatDateTime(u"hh:nn:ss", now));
}

TnvSignCertificate FiscalCertificate()
{
    constexpr int group = 100;
    constexpr int subgroup = 102;
    TnvSignCertificate certificate;
    // The result is ignored on purpose of the design: without a row the record stays empty, and
    // RequireCertificate raises when something has to be signed.
    certificate.LoadFromDBGroup(group, subgroup, 0);
    return certificate;
}

} // namespace

TSOAPFiskal::TSOAPFiskal(QObject* owner, const TFiskalServerRec& server)
    : TSOAPFiskal(owner, server, FiscalCertificate())
{
}

// FVariant is declared before FServer in the class and so is initialised first. WithPresets
// depends on that order.
TSOAPFiskal::TSOAPFiskal(QObject* owner, const TFiskalServerRec& server, TnvSignCertificate certificate)
    : QObject(owner)
    , FVariant(ServedVariant())
    , FServer(WithPresets(server, FVariant))
    , FSignCertificate(std::move(certificate))
{
}

TSOAPFiskal::~TSOAPFiskal()
{
    // The file that the server record names is deleted together with this object, so nothing else
    // may rely on it afterwards.
    if (!FServer.SignCertFileName.isEmpty())
        QFile::remove(FServer.SignCertFileName);
}

void TSOAPFiskal::AddStoreFolderForSentdata(bool backup, const QString& folder)
{
    FStoreFolderForSentdata = backup ? folder : QString();
}

bool TSOAPFiskal::EchoRequest()
{
    TnvXMLBase envelope(u"1.0"_s, TnvXMLEncode::encUTF8);
    envelope.SetAutoMultiply(false);
    envelope.DeclareNamespace(FServer.PathEnvelope, u"soapenv"_s, SoapEnvelopeNamespace);
    envelope.DeclareNamespace(FServer.PathEnvelope, FServer.ServerAddrAttibute, FServer.ServerAddr);
    if (IsSlovenian())
        envelope.DeclareNamespace(FServer.PathEnvelope, u"xd"_s, XmlDSigNamespace);
    const QString text = EchoText();
    envelope.NodeNameSpace(FServer.PathInEnvelope + u".EchoRequest"_s, FServer.ServerAddrAttibute, FServer.ServerAddr)
        .SetText(text);

    // The echo is sent unsigned and without a time-out of its own.
    const TFiskalResponse response = Send(hwaEchoRequest, envelope.XMLD());
    const QVariant echo = TnvXMLBase(response.DataString).ValueRead(FServer.PathInEnvelope + u".EchoResponse"_s);
    // The service must return the same text, compared without regard to case, and the response
    // must carry no error.
    return !response.IsError() && SameText(VarToStr(echo), text);
}

TFiskalResponse TSOAPFiskal::RacuniRequest(TnvXMLBase& invoice, int timeout)
{
    // The request is signed while the arguments are evaluated, before Send enters its try block.
    // That is why a signing error reaches the caller as an exception and not as an error in the
    // response.
    return Send(hwaRacuniRequest, SignRequest(hwaRacuniRequest, invoice), timeout);
}

TFiskalResponse TSOAPFiskal::PoslovniProstorRequest(TnvXMLBase& premise, bool isMobile)
{
    // A mobile premise differs only in the action that selects the signing references. The action
    // passed to Send, and with it the archive and the SOAPAction header, is the same for both
    // kinds.
    const TWSAction signedAs = isMobile ? hwaPoslovniProstorMobileRequest : hwaPoslovniProstorRequest;
    return Send(hwaPoslovniProstorRequest, SignRequest(signedAs, premise));
}

TFiskalResponse TSOAPFiskal::SendFile(TWSAction action, const QString& fileName)
{
    return Send(action, TnvXMLBase(fileName, false).XMLD());
}

bool TSOAPFiskal::Ping() const
{
    constexpr int timeoutMSecs = 200;
    // The second host is tried only if the first does not answer, so the two time-outs can add up
    // to 400 ms.
    return PingHost(DeploymentSetting(TDeploymentSetting::dsFirstPingHost), timeoutMSecs)
        || PingHost(DeploymentSetting(TDeploymentSetting::dsSecondPingHost), timeoutMSecs);
}

QString TSOAPFiskal::ZastitniKod(const QString& text) const
{
    return ProtectiveMark(text, FSignCertificate);
}

QString TSOAPFiskal::Sign(const QString& text) const
{
    return MarkDigest(text, FSignCertificate);
}

TXMLDocument TSOAPFiskal::SignRequest(TWSAction action, TnvXMLBase& request) const
{
    const TSignXMLReferences references = SigningReferences(action, FServer, FVariant);
    TnvSignDataXML signData;
    if (IsSlovenian())
        signData.LoadFiskalSI(FSignCertificate, references);
    else
        signData.LoadFiskalHR(FSignCertificate, references);
    // The signer returns text. It is parsed again so that Send can serialise signed requests and
    // ready files in the same way.
    return TXMLDocument::FromText(NewXMLSigner()->Sign(request, signData));
}

TFiskalResponse TSOAPFiskal::Send(TWSAction action, const TXMLDocument& envelope, int timeout)
{
    try {
        // UTF-8 is what the content type announces; a signature does not depend on the encoding.
        const QByteArray request = envelope.Bytes(Utf8EncodingName.toString());
        // Archiving comes before the post, so a request is kept even if the network fails. An
        // exception raised here prevents the post and ends up in the response.
        ArchiveRequest(FStoreFolderForSentdata, action, request);
        // The time-out argument reaches only the Croatian post; the Slovenian one goes by the
        // server record alone.
        const THttpResponse answer =
            IsSlovenian() ? PostSlovenian(action, request) : PostCroatian(action, request, timeout);
        return ReadAnswer(answer, action, FServer, FVariant);
    } catch (const std::exception& error) {
        TFiskalResponse response;
        response.AddError(ExceptionMessage(error));
        return response;
    }
}

THttpResponse TSOAPFiskal::PostSlovenian(TWSAction action, const QByteArray& request)
{
    TnvHTTPSClientHelper& helper = ClientHelper();
    // The client is reused, so the header is replaced for each action. The action stands here
    // without quotation marks, while the Croatian post adds them.
    helper.Client().Options().Headers = {{SoapActionHeader, SoapAction(action, FVariant)}};
    // The watchdog is destroyed when this method is left, by return or by exception. Its
    // destructor joins the thread, so it cannot cancel a later post on the same helper. With a
    // time-out of 0 or less there is no watchdog.
    std::optional<TSOAPFiskalAsync> watchdog;
    if (FServer.Timeout > 0)
        watchdog.emplace(helper, std::chrono::seconds(FServer.Timeout));
    return helper.Client().Post(FServer.URL, request);
}

THttpResponse TSOAPFiskal::PostCroatian(TWSAction action, const QByteArray& request, int timeout)
{
    if (!FRIO) {
        FRIO = std::make_unique<THttpsClient>();
        FRIO->Options().ContentType = ContentType;
    }
    constexpr int longestServerTimeout = 24;
    // The server's time-out wins if it lies from 1 to 24. With 10 in the record and 30 as the
    // argument the result is 10; with 25 in the record it is 30. A result of 0 leaves the client's
    // option as it is.
    const int seconds = FServer.Timeout >= 1 && FServer.Timeout <= longestServerTimeout ? FServer.Timeout : timeout;
    if (seconds > 0)
        FRIO->Options().Timeout = std::chrono::seconds(seconds);
    FRIO->Options().Headers = {{SoapActionHeader, '"' + SoapAction(action, FVariant) + '"'}};
    return FRIO->Post(FServer.URL, request);
}

TnvHTTPSClientHelper& TSOAPFiskal::ClientHelper()
{
    if (FClientHelper)
        return *FClientHelper;

    // Without a certificate this raises before anything is created. Since the call comes from
    // within Send, the error lands in the response.
    const auto certificate = FSignCertificate.RequireCertificate();
    auto helper = std::make_unique<TnvHTTPSClientHelper>();
    helper->AddClientCertificate({certificate->ChainToPem(), certificate->PrivateKeyToPem()});
    THttpsOptions& options = helper->Client().Options();
    options.UseCompression = true;
    options.ContentType = ContentType;
    options.Accept = "text/xml";
    // The helper is stored only once it is fully set up. If a step above raises, the field stays
    // null and the next post starts afresh.
    FClientHelper = std::move(helper);
    return *FClientHelper;
}

} // namespace korvale
