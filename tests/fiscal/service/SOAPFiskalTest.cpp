#include "fiscal/service/SOAPFiskal.h"

#include "fiscal/Support.h"
#include "fiscal/xml/XMLBase.h"
#include "fixtures/ManualClock.h"
#include "platform/Files.h"
#include "taxservice/TaxService.h"
#include "taxservice/TrustedAuthority.h"

#include <QDir>
#include <QElapsedTimer>

namespace korvale {

using namespace fixtures;
using testing::HasSubstr;

namespace {

class SOAPFiskalThreaded : public testing::TestWithParam<TTaxAuthority> {
protected:
    static bool IsSlovenian() { return GetParam() == TTaxAuthority::Slovenian; }

    // Builds a small request in the country's own namespace. The note has letters beyond ASCII, to
    // try the encoding, and a number that the archive test alters to spoil the signature.
    static std::unique_ptr<TnvXMLBase> Request(const QString& slovenianName, const QString& croatianName)
    {
        const QString text = IsSlovenian()
            ? uR"(<fu:%1 xmlns:fu="http://www.fu.gov.si/"/>)"_s.arg(slovenianName)
            : uR"(<tns:%1 xmlns:tns="http://www.apis-it.hr/fin/2012/types/f73"/>)"_s.arg(croatianName);
        auto document = std::make_unique<TnvXMLBase>(text);
        document->ValueWrite(u"Note"_s, u"čšž 100"_s);
        return document;
    }

    static auto Invoice() { return Request(u"InvoiceRequest"_s, u"RacunZahtjev"_s); }
    static auto Premise() { return Request(u"BusinessPremiseRequest"_s, u"PoslovniProstorZahtjev"_s); }

    static TFiskalServerRec Server(const TTaxService& service, int timeout = 0)
    {
        TFiskalServerRec server;
        server.URL = service.Url();
        server.Timeout = timeout;
        return server;
    }

    // The order of these members matters: each is built after those above it and destroyed before
    // them. The client needs the address of a running service, and the country has to be set
    // before anything reads it.
    TScopedEnvironment FCountry{"KORVALE_COUNTRY", QByteArray::number(static_cast<int>(GetParam()))};
    TScopedFormatSettings FFormats;
    TTrustedAuthority FTrust;
    TTaxService FService{GetParam()};
    TSOAPFiskal FClient{nullptr, Server(FService), CompanyCertificate()};
    QTemporaryDir FFolder;
};

// The names replace the numbers that the test framework would otherwise put at the end of each
// test's name.
INSTANTIATE_TEST_SUITE_P(Both, SOAPFiskalThreaded, testing::Values(TTaxAuthority::Slovenian, TTaxAuthority::Croatian),
    [](const auto& row) { return row.param == TTaxAuthority::Slovenian ? "Slovenian" : "Croatian"; });

TEST_P(SOAPFiskalThreaded, SendsEachKindOfRequestOverOneConnection)
{
    const TManualClock clock;
    EXPECT_TRUE(FClient.EchoRequest());

    const TFiskalResponse invoice = FClient.RacuniRequest(*Invoice(), 0);
    EXPECT_EQ(invoice.Error(false), QString());
    EXPECT_EQ(invoice.JIR, TTaxService::InvoiceId);
    // The Slovenian answer has no message id or time, so both fields must stay empty there.
    EXPECT_EQ(invoice.IdPoruke, IsSlovenian() ? QString() : TTaxService::MessageId.toString());
    EXPECT_EQ(invoice.DatumVrijeme, IsSlovenian() ? QString() : TTaxService::MessageTime.toString());

    EXPECT_EQ(FClient.PoslovniProstorRequest(*Premise(), false).Error(false), QString());
    // The echo, the invoice and the premise must share a connection, so one that was opened anew
    // for each request would show here.
    EXPECT_EQ(FService.ConnectionCount(), 1);
    // Stops the test if the count is wrong, as the next line takes an element of the list.
    ASSERT_EQ(FService.Requests().size(), 3);
    EXPECT_THAT(FService.Requests()[0].Body.toStdString(),
        HasSubstr(":EchoRequest>Date(YYYY-MM-DD): 2016-03-05 / Time(hh:mm:ss): 08:07:06<"));
}

TEST_P(SOAPFiskalThreaded, ArchivesWhatItSendsSoThatItCanBeSentAgain)
{
    const TManualClock clock;
    // A folder that doesn't exist must not keep the request from being sent.
    FClient.AddStoreFolderForSentdata(true, FFolder.filePath(u"missing"_s));
    EXPECT_TRUE(FClient.EchoRequest());
    FClient.AddStoreFolderForSentdata(true, FFolder.path());
    FClient.RacuniRequest(*Invoice(), 0);
    const QString archived = FFolder.filePath(u"RacuniRequest_20160305080706.XML"_s);
    const QByteArray sent = FService.Requests().last().Body;
    EXPECT_EQ(ReadWholeFile(archived), sent);
    // Archiving is still on, so this sends the file and stores it again. With the clock at a
    // standstill the name is taken, hence the _2 in the list at the end.
    EXPECT_EQ(FClient.SendFile(TWSAction::hwaRacuniRequest, archived).JIR, TTaxService::InvoiceId);

    FClient.AddStoreFolderForSentdata(false, FFolder.path());
    // The changed note no longer fits its signature. If the client signed the file anew, the
    // service would accept it, so the refusal proves that the content goes out as stored. The byte
    // order mark and the blank line in front must be dropped.
    WriteWholeFile(archived, "\xEF\xBB\xBF \n" + QByteArray(sent).replace(" 100<", " 101<"));
    EXPECT_EQ(FClient.SendFile(TWSAction::hwaRacuniRequest, archived).FError,
        IsSlovenian() ? u"S003: Digitalni podpis ni ustrezen"_s : u"s004: Neispravan digitalni potpis."_s);
    EXPECT_TRUE(FService.Requests().last().Body.startsWith("<?xml"));
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files),
        (QStringList{u"RacuniRequest_20160305080706.XML"_s, u"RacuniRequest_20160305080706_2.XML"_s}));
}

// A mobile premise is sent and archived as a premise; what cannot be signed is neither.
TEST_P(SOAPFiskalThreaded, RegistersAMobilePremiseOnlyInSlovenia)
{
    const TManualClock clock;
    FClient.AddStoreFolderForSentdata(true, FFolder.path());
    QStringList archived;
    if (IsSlovenian()) {
        EXPECT_EQ(FClient.PoslovniProstorRequest(*Premise(), true).Error(false), QString());
        archived = QStringList{u"PoslovniProstorRequest_20160305080706.XML"_s};
    } else {
        // The exception has to come before anything is archived or sent, so the folder and the
        // service's list both stay empty.
        EXPECT_THROW(FClient.PoslovniProstorRequest(*Premise(), true), EXmlError);
    }
    EXPECT_EQ(QDir(FFolder.path()).entryList(QDir::Files), archived);
    EXPECT_EQ(FService.Requests().size(), archived.size());
}

TEST_P(SOAPFiskalThreaded, RaisesBeforeSendingAndCollectsAfter)
{
    EXPECT_THAT([&] { FClient.SendFile(TWSAction::hwaEchoRequest, u"none.xml"_s); },
        RaisesWith("Datoteka none.xml ne obstaja!"));
    // The address is good here, so only the empty certificate can be the reason for the exception.
    TSOAPFiskal withoutCertificate(nullptr, Server(FService), {});
    EXPECT_THAT([&] { withoutCertificate.RacuniRequest(*Invoice(), 0); }, RaisesWith("no certificate"));
    EXPECT_EQ(FService.ConnectionCount(), 0);

    // A proper answer with a different text is not enough: the echo has to return what was sent.
    FService.AnswerNextWith({TTaxService::Envelope(u"<fu:EchoResponse>Something else</fu:EchoResponse>"_s)});
    EXPECT_FALSE(FClient.EchoRequest());
    // The byte E8 is č in the given code page, so the body must be decoded by the header even when
    // the status is an error.
    FService.AnswerNextWith({"Nedosegljivo \xE8", 503, "text/plain; charset=windows-1250"});
    const TFiskalResponse response = FClient.RacuniRequest(*Invoice(), 0);
    EXPECT_THAT(response.Error(true).toStdString(), HasSubstr("503"));
    EXPECT_EQ(response.DataString, u"Nedosegljivo č"_s);
}

TEST_P(SOAPFiskalThreaded, RefusesAServerFromAnUnknownRoot)
{
    // Removes the variable for the length of this test, which leaves the service's root unknown to
    // the client.
    const TScopedEnvironment systemRootsOnly("KORVALE_TRUSTED_ROOTS", std::nullopt);
    EXPECT_THAT(FClient.RacuniRequest(*Invoice(), 0).Error(true).toStdString(), HasSubstr("certificate"));
    EXPECT_FALSE(FClient.EchoRequest());
    // The connection fails before any request is handed over, so no invoice data reaches the
    // server.
    EXPECT_TRUE(FService.Requests().isEmpty());
}

// Each case would hang for an hour if the wrong time-out counted, and end at once if it were taken as milliseconds.
TEST_P(SOAPFiskalThreaded, CutsOffAServerThatDoesNotAnswer)
{
    // The first number is the server's time-out and the second the request's, both in seconds. In
    // Slovenia the server's must count even beside a longer one of the request; in Croatia the
    // shorter one wins from either side.
    QList<std::pair<int, int>> timeouts{{1, 3600}};
    if (!IsSlovenian())
        timeouts.append({3600, 1});
    for (const auto& [ofServer, ofRequest] : timeouts) {
        FService.LeaveNextUnanswered();
        // A client of its own, because the fixture's was made with a time-out of 0.
        TSOAPFiskal client(nullptr, Server(FService, ofServer), CompanyCertificate());
        QElapsedTimer waited;
        waited.start();
        EXPECT_THAT(client.RacuniRequest(*Invoice(), ofRequest).Error(true).toStdString(),
            testing::ContainsRegex(IsSlovenian() ? "cancelled" : "time(d )?out"));
        // Slightly less than a second, which leaves room for an imprecise timer but not for a
        // limit of one millisecond.
        EXPECT_GE(waited.elapsed(), 950);
    }
}

TEST_P(SOAPFiskalThreaded, DoesNotWaitOutATimeoutThatIsNotNeeded)
{
    TFiskalServerRec server = Server(FService, 3600);
    server.SignCertFileName = FFolder.filePath(u"certificate.p12"_s);
    WriteWholeFile(server.SignCertFileName, "temporary");
    // The client is a temporary and is destroyed at the end of this statement. It must neither
    // wait out the hour nor leave the certificate file behind.
    EXPECT_TRUE(TSOAPFiskal(nullptr, server, CompanyCertificate()).EchoRequest());
    EXPECT_FALSE(QFile::exists(server.SignCertFileName));
}

TEST(SOAPFiskal, MakesMarksAndServesOnlyAKnownCountry)
{
    const TSOAPFiskal client(nullptr, TFiskalServerRec::TestEndpoint(), CompanyCertificate());
    EXPECT_EQ(client.ZastitniKod(u"text"_s), TTestCertificate::Company().ReferenceMark(u"text"_s));

    const TScopedEnvironment country("KORVALE_COUNTRY", "3");
    // The number 3 stands for neither country, and the message has to name the variable to
    // correct.
    EXPECT_THAT([] { TSOAPFiskal(nullptr, {}, {}); }, RaisesWith("KORVALE_COUNTRY"));
}

} // namespace

} // namespace korvale
