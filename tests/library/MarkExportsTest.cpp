/*
 * Calls the library's exported functions and compares their marks with reference marks made
 * separately. A failing call returns an empty text and leaves its reason in LastError, while a
 * successful one leaves that empty, so most tests check the two together. The fixture logs in
 * first, and the tests then change the certificate, the stored rows, the environment or the
 * server's answers. The QR code needs none of this and is tested without the fixture.
 */
#include "fixtures/EveryFault.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/Tool.h"
#include "library/Support.h"
#include "platform/Files.h"

#include <QtEndian>

#include <cfenv>
#include <limits>

namespace korvale {

namespace {

using namespace fixtures;
using testing::HasSubstr;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class MarkExports : public TCompanyTest {
protected:
    MarkExports() { LogIn(); }

    static QString Mark(KorvaleDate date = March5, double amount = 12.5)
    {
        return Text(CalcZoi(u"12345678", date, u"42", u"TRGOVINA1", u"BLAG1", amount, 1));
    }

    // The bytes go into the script as a hexadecimal literal. There is no condition, so every
    // stored certificate is replaced.
    void StoreCertificate(const QByteArray& bytes)
    {
        Server.RunScript(u"update tSV_Certificates set acCertificate = 0x"_s + QString::fromLatin1(bytes.toHex()));
    }

    static QByteArray CertificatePem() { return ReadWholeFile(TSampleCompany::FilePath(u"certificate.pem"_s)); }
};

TEST_F(MarkExports, MarksEqualThoseOfOpenSsl)
{
    // As a double, 1.005 lies just below its decimal value and rounds down, while 0.135 lies just
    // above and rounds up.
    EXPECT_EQ(Mark(March5, 1.005), ExpectedMark(42, u"1.00"));
    EXPECT_EQ(Mark(March5, 0.135), ExpectedMark(42, u"0.14"));
    // With 0 as the last argument the tax number is left out of the signed text, and a null device
    // adds nothing to it.
    EXPECT_EQ(Text(CalcZoi(u"12345678", March5, u"7", u"TRŽNICA", nullptr, -0.5, 0)),
        TSampleCompany::ReferenceMark(u"05.03.2016 08:07:067TRŽNICA-0.50"_s));

    EXPECT_EQ(Text(CalcZoiFromKey(DeletedKey, March5, 12.5)), ExpectedMark(43));
    EXPECT_EQ(Text(CalcZoiFromKey(StoredKey, 42398.5, 7)), // Before the upgrade, so without the tax number.
        TSampleCompany::ReferenceMark(u"29.01.2016 12:00:0042TRGOVINA1BLAG17.00"_s));
}

// Texts come from the database without their trailing blanks, and the marks already printed were made of them so.
TEST_F(MarkExports, StoredTextsAreSignedWithoutTheirTrailingBlanks)
{
    Server.RunScript(
        u"update tTK_SetSubj set acCode = acCode + '  ' "
        "update tSV_SetDocType set acWorkPlace = acWorkPlace + ' ', acFiscalDevice = ' ' + acFiscalDevice + ' '"_s);
    EXPECT_EQ(Text(GetTaxnumber(nullptr)), u"12345678"_s);
    // Only trailing blanks go. The one in front of the device is kept and is signed as well.
    EXPECT_EQ(Text(GetWorkplace(StoredKey)) + u'/' + Text(GetDevice(StoredKey)), u"TRGOVINA1/ BLAG1"_s);
    EXPECT_EQ(Text(CalcZoiFromKey(StoredKey, March5, 12.5)),
        TSampleCompany::ReferenceMark(u"1234567805.03.2016 08:07:0642TRGOVINA1 BLAG112.50"_s));
}

TEST_F(MarkExports, TheCertificateIsReadAnewEachTimeAndMayBeCompressed)
{
    EXPECT_EQ(Mark(), ExpectedMark(42));
    StoreCertificate("no certificate");
    EXPECT_EQ(Mark(), QString());
    EXPECT_THAT(LastError(), HasSubstr("not a DER, PEM or PKCS#12 certificate"));

    // The key is appended in encrypted form, with the pass phrase handed to openssl on its
    // standard input.
    const QByteArray pem = CertificatePem()
        + ToolOutput(u"openssl"_s,
            {u"pkey"_s, u"-in"_s, TSampleCompany::FilePath(u"key.pem"_s), u"-aes128"_s, u"-passout"_s, u"stdin"_s},
            TSampleCompany::PassPhrase.toUtf8() + '\n');
    // The header has 16 bytes: an 8-byte tag, then the unpacked size in little-endian order at
    // offset 8.
    QByteArray header = "PKZ#900Z"_ba + QByteArray(8, '\0');
    qToLittleEndian<qint32>(pem.size(), header.data() + 8);
    // qCompress puts a 4-byte length of its own before the zlib data, which has to be cut off
    // here.
    StoreCertificate(header + qCompress(pem).sliced(4));
    EXPECT_EQ(Mark(), ExpectedMark(42));
}

TEST_F(MarkExports, WhatCannotBeSignedGivesAnErrorAndNoMark)
{
    // A mark that should not exist becomes the text "a mark", which matches none of the expected
    // errors.
    const auto errorOf = [](const QString& mark) { return mark.isEmpty() ? LastError() : "a mark"; };
    EXPECT_THAT(errorOf(Mark(NaN)), HasSubstr("date"));
    EXPECT_THAT(errorOf(Mark(March5, NaN)), HasSubstr("out of range"));
    {
        const TScopedEnvironment key("KORVALE_PASSPHRASE_KEY", "Another key");
        EXPECT_THAT(errorOf(Mark()), HasSubstr("pass phrase"));
    }
    // This stores the certificate without its key. The steps build on each other, as the stored
    // changes are not undone within the test.
    StoreCertificate(CertificatePem());
    EXPECT_THAT(errorOf(Mark()), HasSubstr("private key"));
    Server.RunScript(u"update tSV_Certificates set anUserId = 5"_s);
    EXPECT_THAT(errorOf(Mark()), HasSubstr("no certificate"));
}

// The fiscal client that signs follows the served country, but the mark is the same for both.
TEST_F(MarkExports, AreTheSameInEitherCountryAndRefusedInAnother)
{
    for (const char* country : {"1", "2"}) {
        const TScopedEnvironment served("KORVALE_COUNTRY", country);
        EXPECT_EQ(Mark(), ExpectedMark(42)) << country;
        EXPECT_EQ(Text(CalcZoiFromKey(DeletedKey, March5, 12.5)), ExpectedMark(43)) << country;
    }
    // A country that is not supported must give an error and not fall back to one of the other
    // two.
    const TScopedEnvironment unknown("KORVALE_COUNTRY", "3");
    EXPECT_EQ(Mark(), QString());
    EXPECT_THAT(LastError(), HasSubstr("KORVALE_COUNTRY"));
}

TEST_F(MarkExports, AFaultInAnyQueryEndsTheCall)
{
    GetTaxnumber(nullptr);
    // The fault hits the first query, then the second, and so on to the fifth. Each must end the
    // call with the server's message and no mark.
    for (int query = 0; query < 5; ++query) {
        Server.Fail({.Skip = query}, 229, u"Permission denied"_s);
        EXPECT_EQ(Text(CalcZoiFromKey(StoredKey, March5, 12.5)), QString()) << query;
        EXPECT_THAT(LastError(), HasSubstr("Permission denied"));
    }
}

TEST_F(MarkExports, SurviveAFaultAtEveryRequestFromTheLoginOn)
{
    const auto startAnew = [this] {
        FinalizeLibrary();
        LogIn();
    };
    // A deleted document's number takes the most queries, and a fault must not pass for a missing neighbour.
    const auto mark = [] {
        // An empty mark is turned into an exception, so that the helper sees the failure.
        const QString result = Text(CalcZoiFromKey(DeletedKey, March5, 12.5));
        if (result.isEmpty())
            throw Exception(Text(GetLastErrorText()));
        // A call that succeeds must also clear the error left by the failed one before it.
        EXPECT_EQ(LastError(), "");
        return result;
    };
    ExpectToSurviveEveryFault(Server, {startAnew, mark, ExpectedMark(43)});
}

TEST_F(MarkExports, OnlyAPredictedNumberIsAskedFor)
{
    using enum TPromptOutcome;
    TFakeUserInterface user;
    CalcZoiFromKey(StoredKey, March5, 12.5);
    CalcZoiFromKey(DeletedKey, March5, 12.5);
    EXPECT_TRUE(user.Prompts.isEmpty());

    // "0077" is read as 77. An empty answer and a cancelled prompt both give number 0 without an
    // error, even if text had been typed. Text that is no integer, or a prompt that cannot be
    // shown, gives an error and no mark.
    const std::tuple<TPromptResult, QString, const char*> answers[] = {
        {{poConfirmed, u"0077"_s}, ExpectedMark(77), "^$"},
        {{poConfirmed, {}}, ExpectedMark(0), "^$"},
        {{poCancelled, u"77"_s}, ExpectedMark(0), "^$"},
        {{poConfirmed, u"7x"_s}, {}, "7x"},
        {{poNoWindow, {}}, {}, "1632000000900.*no window"},
    };
    for (const auto& [answer, mark, error] : answers) {
        user.PromptAnswer = answer;
        EXPECT_EQ(Text(CalcZoiFromKey(UnknownKey, March5, 12.5)), mark);
        EXPECT_THAT(LastError(), testing::ContainsRegex(error));
    }
    EXPECT_THAT(user.Prompts,
        testing::Each(testing::FieldsAre(u"Fisc number"_s, u"Enter document fiscal number (integer)"_s, QString())));
}

TEST_F(MarkExports, TheHostsFloatingPointModeNeitherMattersNorChanges)
{
    std::fenv_t before;
    std::fegetenv(&before);
    // The flags are cleared before the traps are enabled, so that no old exception is left
    // standing.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_UPWARD);
    feenableexcept(FE_ALL_EXCEPT);
    const KorvaleText mark = CalcZoiFromKey(StoredKey, March5, 1.005);
    IsDocVersion(NaN, nullptr);
    // The state is read before anything else can do arithmetic with the traps on, and the old
    // environment is restored before the checks run.
    const std::tuple after(fegetexcept(), std::fegetround(), std::fetestexcept(FE_ALL_EXCEPT));
    std::fesetenv(&before);

    EXPECT_EQ(after, std::tuple(FE_ALL_EXCEPT, FE_UPWARD, 0));
    // Rounding upward would have made 1.01 of this amount.
    EXPECT_EQ(Text(mark), ExpectedMark(42, u"1.00"));
}

TEST(QrExport, NeedsNoInitAndKeepsAPartialResultWithItsError)
{
    // Day 42231 is 15 August 2015, and the fraction adds 10:13:32, which appears in the code as
    // 150815101332.
    constexpr KorvaleDate issuedAt = 42231 + (10 * 3600 + 13 * 60 + 32) / 86400.0;
    constexpr auto mark = u"a7e5f55e1dbb48b799268e1a6d8618a3";
    // The hexadecimal mark as a decimal number of 39 digits.
    const QString markDigits = u"223175087923687075112234402528973166755"_s;

    // The letters spoil only the check digit: the parts before it are returned together with the
    // error.
    EXPECT_EQ(Text(CalcQRBarcode(u"SI123456", issuedAt, mark)), markDigits + u"SI123456150815101332"_s);
    EXPECT_THAT(LastError(), HasSubstr("not a decimal digit"));
    // Without a valid date the result ends after the tax number.
    EXPECT_EQ(Text(CalcQRBarcode(u"12345678", NaN, mark)), markDigits + u"12345678"_s);
    EXPECT_THAT(LastError(), HasSubstr("date"));
    EXPECT_EQ(Text(CalcQRBarcode(nullptr, issuedAt, nullptr)), QString());
    EXPECT_NE(LastError(), "");
    // The last digit is the sum of all the others modulo 10: 165 for the mark, 36 for the tax
    // number and 30 for the time make 231, hence 1.
    EXPECT_EQ(Text(CalcQRBarcode(u"12345678", issuedAt, mark)), markDigits + u"123456781508151013321"_s);
    EXPECT_EQ(LastError(), "");
}

} // namespace

} // namespace korvale
