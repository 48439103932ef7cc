/*
 * Checks the text that is signed for an invoice, the mark derived from its signature and the
 * digits printed in the QR code. The expected results must not depend on the computer: locale
 * settings and the floating-point rounding mode are changed on purpose, and only the time
 * separator may show through. Marks are compared with a reference from the test certificate, and
 * the digits with fixed strings. Bad input raises in the mark's text but comes back as an error
 * beside partial digits in the QR code.
 */
#include "fiscal/mark/ProtectiveMark.h"
#include "fiscal/mark/QrDigits.h"

#include "fiscal/Support.h"
#include "fixtures/ScopedSettings.h"

#include <cfenv>
#include <cmath>

namespace korvale {

using namespace fixtures;

namespace {

TEST(ProtectiveMark, JoinsTheInvoicesFields)
{
    const TScopedFormatSettings slovenian;
    TInvoiceFields invoice{u"12345678"_s, EncodeDateTime(2016, 3, 5, 8, 7, 6), u"42"_s, u"PP1"_s, u"B2"_s, 1234.5};
    // The fields follow each other with nothing between them: tax number, date and time, 42, PP1,
    // B2 and the amount.
    EXPECT_EQ(MarkText(invoice), u"1234567805.03.2016 08:07:0642PP1B21234.50"_s);
    invoice.WithTaxNumber = false;
    EXPECT_EQ(MarkText(invoice), u"05.03.2016 08:07:0642PP1B21234.50"_s);

    invoice.IssuedAt = TDateTime(NAN);
    EXPECT_THROW(MarkText(invoice), EConvertError);
    EXPECT_THROW(FormatZoiAmount(2, NAN), EConvertError);
    EXPECT_THROW(FormatZoiAmount(2, INFINITY), EConvertError);
}

// The time is written with the locale's separator, as on the system that printed the invoice; the amount always has
// a point, and the QR digits have no separators at all.
TEST(ProtectiveMark, TakesOnlyTheTimeSeparatorFromTheLocale)
{
    TFormatSettings dotted = TFormatSettings::Slovenian();
    dotted.TimeSeparator = u'.';
    dotted.DecimalSeparator = u',';
    dotted.DateSeparator = u'-';
    const TScopedFormatSettings locale(dotted);
    const TDateTime issuedAt = EncodeDateTime(2016, 3, 5, 8, 7, 6);
    EXPECT_EQ(MarkText({u"12345678"_s, issuedAt, u"42"_s, u"PP1"_s, u"B2"_s, 1234.5}),
        u"1234567805.03.2016 08.07.0642PP1B21234.50"_s);
    // The mark is a hexadecimal number, so ff becomes 255, padded to 39 digits. The tax number and
    // the time as 160305080706 follow. The last digit is the sum of the others modulo 10: 12 + 36
    // + 36 = 84 gives 4.
    EXPECT_EQ(QrDigits(u"12345678"_s, issuedAt, u"ff"_s).Digits, QString(36, u'0') + u"255123456781603050807064"_s);
}

TEST(ProtectiveMark, WritesAmountsTheSameInEveryRoundingMode)
{
    const TScopedFormatSettings slovenian;
    // What counts is the value the double really holds: 1.005 lies just below the tie and gives
    // 1.00, 0.135 just above and gives 0.14. Exact ties go to the even digit, so 0.125 becomes
    // 0.12 and 0.375 becomes 0.38. A negative amount that rounds to zero loses its sign.
    const std::pair<double, const char*> cases[] = {{7, "7.00"}, {0.1, "0.10"}, {-0.5, "-0.50"}, {3.14159, "3.14"},
        {99.999, "100.00"}, {1.005, "1.00"}, {0.135, "0.14"}, {0.125, "0.12"}, {0.375, "0.38"}, {2.675, "2.67"},
        {0.015, "0.01"}, {-0.001, "0.00"}, {1234567890123.45, "1234567890123.45"}};
    // The nearest mode comes last, which leaves the usual rounding in force for the tests that
    // follow.
    for (const int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO, FE_TONEAREST}) {
        std::fesetround(mode);
        for (const auto& [amount, expected] : cases)
            EXPECT_EQ(FormatZoiAmount(2, amount), QLatin1StringView(expected)) << "mode " << mode;
    }
}

TEST(ProtectiveMark, MatchesWhatOpenSslAloneDerives)
{
    // Between them these signatures hold dozens of the bytes that the code page alters.
    const TnvSignCertificate certificate = CompanyCertificate();
    for (int number = 1; number <= 6; ++number) {
        const QString text = u"1234567805.03.2016 08:07:06%1TRŽNICAč112.50"_s.arg(number);
        EXPECT_EQ(ProtectiveMark(text, certificate), TTestCertificate::Company().ReferenceMark(text));
    }
    // A letter that the code page lacks is signed as a question mark.
    EXPECT_EQ(ProtectiveMark(u"Ж"_s, certificate), TTestCertificate::Company().ReferenceMark(u"?"_s));
}

TEST(QrDigits, BuildsThePublishedExample)
{
    const TDateTime issuedAt = EncodeDateTime(2015, 8, 15, 10, 13, 32);
    // The case of the hexadecimal letters must make no difference.
    for (const QString& mark : {u"a7e5f55e1dbb48b799268e1a6d8618a3"_s, u"A7E5F55E1DBB48B799268E1A6D8618A3"_s}) {
        const TQrDigits result = QrDigits(u"12345678"_s, issuedAt, mark);
        EXPECT_EQ(result.Digits, u"223175087923687075112234402528973166755123456781508151013321"_s);
        EXPECT_EQ(result.Error, QString());
    }
}

TEST(QrDigits, KeepsWhatWasBuiltBeforeAnError)
{
    const TDateTime issuedAt = EncodeDateTime(2016, 3, 5, 8, 7, 6);
    const QString mark = u"000000000000000000000000000000ff"_s;
    const QString padded = QString(36, u'0') + u"255"_s;
    // Each case stops at its first bad part. Letters in the tax number only prevent the final
    // check digit, a time that is no number ends the digits after the tax number, and a bad or
    // empty mark leaves nothing.
    const std::pair<TQrDigits, QString> cases[] = {
        {QrDigits(u"SI123"_s, issuedAt, mark), padded + u"SI123160305080706"_s},
        {QrDigits(u"123"_s, TDateTime(NAN), mark), padded + u"123"_s},
        {QrDigits(u"123"_s, issuedAt, u"fg"_s), {}},
        {QrDigits(u"123"_s, issuedAt, {}), {}},
    };
    for (const auto& [result, expected] : cases) {
        EXPECT_EQ(result.Digits, expected);
        EXPECT_NE(result.Error, QString());
    }
}

} // namespace

} // namespace korvale
