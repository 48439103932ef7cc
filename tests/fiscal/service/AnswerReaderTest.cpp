/*
 * Feeds ready-made HTTP answers to the reader and checks what it makes of them for the Slovenian
 * and the Croatian service. An answer counts as a success only if the status, the XML and the
 * invoice identifier are all in order; anything else must yield an error text that says why. No
 * network is involved, so statuses, encodings and broken bodies can be combined freely.
 */
#include "fiscal/service/AnswerReader.h"

#include "platform/Windows1250.h"
#include "taxservice/TaxService.h"

#include <gtest/gtest.h>

namespace korvale {

using enum TNationalVariant;

namespace {

constexpr auto Envelope = fixtures::TTaxService::Envelope;

// Reads the answer as one to an invoice request, whatever it holds, with the presets of the same
// country.
TFiskalResponse InvoiceAnswer(TNationalVariant variant, const THttpResponse& answer)
{
    return ReadAnswer(answer, TWSAction::hwaRacuniRequest, WithPresets({}, variant), variant);
}

TEST(AnswerReader, CollectsEveryCroatianError)
{
    const QString error = u"<tns:Greska><tns:SifraGreske>%1</tns:SifraGreske><tns:PorukaGreske>%2</tns:PorukaGreske>"
                          "</tns:Greska>"_s;
    const QString body = u"<tns:RacunOdgovor><tns:Greske>%1%2</tns:Greske></tns:RacunOdgovor>"_s.arg(
        error.arg(u"s001", u"Prva"), error.arg(u"s002", u"Druga"));
    const TFiskalResponse response = InvoiceAnswer(nvCroatian, {200, {}, Envelope(body)});
    EXPECT_EQ(response.FError, u"s001: Prva"_s);
    // With true only the first error is given; with false they all are, separated by a carriage
    // return.
    EXPECT_EQ(response.Error(true, u";"_s), u"s001: Prva"_s);
    EXPECT_EQ(response.Error(false, u";"_s), u"s001: Prva\rs002: Druga"_s);
}

TEST(AnswerReader, DecodesAnswersByTheirRealEncoding)
{
    const QString text = QString::fromUtf8(Envelope(u"<fu:InvoiceResponse><fu:Error><fu:ErrorCode>S001</fu:ErrorCode>"
                                                    "<fu:ErrorMessage>Sporočilo &lt;š&gt;</fu:ErrorMessage></fu:Error>"
                                                    "</fu:InvoiceResponse>"_s));
    // The encodings contradict each other on purpose. In the second answer the byte order mark
    // outweighs the header, and in the fourth the XML declaration does, as the bytes are no valid
    // UTF-8. There š has to be changed from 9A to B9, while č is E8 in both code pages.
    const THttpResponse answers[] = {
        {200, {}, text.toUtf8()},
        {200, u"ISO-8859-1"_s, "\xEF\xBB\xBF" + text.toUtf8()},
        {500, u"windows-1250"_s, ToWindows1250(text)},
        {200, u"UTF-8"_s, "<?xml version='1.0' encoding='ISO-8859-2'?>" + ToWindows1250(text).replace('\x9A', '\xB9')},
    };
    for (const THttpResponse& answer : answers) {
        const TFiskalResponse response = InvoiceAnswer(nvSlovenian, answer);
        EXPECT_EQ(response.ErrorArray, QStringList{u"S001: Sporočilo <š>"_s});
        // Only the end is compared, because the last answer has a declaration in front of the
        // text.
        EXPECT_TRUE(response.DataString.endsWith(text));
    }
}

TEST(AnswerReader, TakesNothingButASuccessForOne)
{
    // Holds the answers of both countries side by side, so that one table of cases serves both
    // readers.
    const QString both = u"<fu:InvoiceResponse>%1</fu:InvoiceResponse><tns:RacunOdgovor>%2</tns:RacunOdgovor>"_s;
    const QByteArray success =
        Envelope(both.arg(u"<fu:UniqueInvoiceID>1</fu:UniqueInvoiceID>", u"<tns:Jir>1</tns:Jir>"));
    // A good body doesn't make up for status 503, and one missing character at the end spoils the
    // XML. An echo answer is well formed but belongs to another request.
    const std::pair<THttpResponse, QString> cases[] = {
        {{500, {}, Envelope(u"<soap:Fault><faultcode>c</faultcode><faultstring>Why</faultstring></soap:Fault>"_s)},
            u"c: Why"_s},
        {{503, {}, success}, u"HTTP status 503"_s},
        {{302, {}, ""}, u"HTTP status 302"_s},
        {{200, {}, ""}, u"not the fiscal service's"_s},
        {{200, {}, "<html><body><p>Log in</p></body></html>"}, u"not the fiscal service's"_s},
        {{200, {}, success.chopped(1)}, u"not the fiscal service's"_s},
        {{200, {}, Envelope(u"<fu:EchoResponse/>"_s)}, u"not the fiscal service's"_s},
        {{200, {}, Envelope(both.arg(u"", u""))}, u"no unique invoice identifier"_s},
    };
    for (const TNationalVariant variant : {nvSlovenian, nvCroatian}) {
        // Shows that the unspoilt answer is accepted, so the cases below fail for their own
        // faults.
        EXPECT_FALSE(InvoiceAnswer(variant, {200, {}, success}).IsError());
        for (const auto& [answer, expected] : cases) {
            const QString error = InvoiceAnswer(variant, answer).Error(false);
            EXPECT_TRUE(error.contains(expected)) << answer.Body.toStdString() << " gave " << error.toStdString();
        }
    }
    // An error element counts even when it has neither code nor message.
    EXPECT_TRUE(InvoiceAnswer(nvSlovenian, {200, {}, Envelope(both.arg(u"<fu:Error/>", u""))}).IsError());
}

} // namespace

} // namespace korvale
