/*
 * Runs tables of inputs and expected results through the rounding, formatting and parsing
 * functions for numbers and currency. The Rounding tests need no locale and work on scaled
 * integers, while the Numbers tests run under the format settings held by their fixture. Two tie
 * rules appear side by side: RoundScaled and the currency parser go to the even neighbour, the
 * masks go away from zero.
 */
#include "fixtures/ScopedSettings.h"
#include "platform/Exception.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Variant.h"

#include <gmock/gmock.h>

#include <cfenv>
#include <cmath>
#include <random>

namespace korvale {

namespace {

// The member holds the settings for the length of each test; the expected texts rely on its
// decimal comma and its dot between thousands.
class Numbers : public testing::Test {
    fixtures::TScopedFormatSettings FSlovenian;
};

TEST(Rounding, GoesByTheExactValueAndTiesToEvenInAnyProcessorMode)
{
    // The exact binary value decides. 1.005 is stored slightly below its decimal text and gives
    // 100, 0.135 slightly above and gives 14. 0.125 and 0.375 are stored exactly, so they are true
    // ties and go to the even 12 and 38.
    const std::pair<double, qint64> rows[] = {{1.005, 100}, {0.135, 14}, {0.125, 12}, {0.375, 38}, {-0.125, -12},
        {2.675, 267}, {99.999, 10000}, {0.005, 1}, {0.015, 1}, {0, 0}, {1e-300, 0}, {1e15, 100'000'000'000'000'000}};
    // Nearest comes last, so the process is left in its default rounding mode for the tests that
    // follow.
    for (const int mode : {FE_UPWARD, FE_TONEAREST}) {
        std::fesetround(mode);
        for (const auto& [value, cents] : rows)
            EXPECT_EQ(RoundScaled(value, 2), cents) << value;
    }
    EXPECT_EQ(RoundToDecimals(2, 0.135), 0.14);
    // A small negative value that rounds to nothing must not keep its sign, or a text made from it
    // could read "-0".
    EXPECT_FALSE(std::signbit(RoundToDecimals(2, -0.001)));
    // 1e17 with two decimals would be 1e19, above the largest qint64 of about 9.2e18.
    for (const double value : {double(NAN), double(INFINITY), 1e17, -1e300})
        EXPECT_THROW(RoundToDecimals(2, value), EConvertError) << value;
}

TEST(Rounding, AgreesWithTheProcessorsExtendedPrecision)
{
    // The comparison relies on a 64-bit mantissa; where long double is narrower or wider the
    // expected values would not fit this check.
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "This processor has no 80-bit type";
    // A fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(1);
    long double scale = 1;
    for (int decimals = 0; decimals <= 18; ++decimals, scale *= 10) {
        for (int i = 0; i < 20'000; ++i) {
            // A random integer plus one half, divided by the scale, lands next to a tie at this
            // number of decimals. Shifting by 2 to 61 bits varies the magnitude and keeps the
            // scaled result within qint64.
            const auto nearTie = static_cast<double>(((random() >> (2 + random() % 60)) + 0.5L) / scale);
            ASSERT_EQ(RoundScaled(nearTie, decimals), std::llrint(nearTie * scale)) << nearTie << ' ' << decimals;
        }
    }
}

TEST_F(Numbers, GeneralFormHasFifteenDigits)
{
    // Fifteen digits hide the binary noise of 0.1 + 0.2. 999999999999999 still fits in plain form,
    // while 1e15 would need a sixteenth digit and takes an exponent.
    const std::pair<double, QStringView> rows[] = {{0, u"0"}, {-0.0, u"0"}, {12.5, u"12,5"}, {-1234, u"-1234"},
        {0.1 + 0.2, u"0,3"}, {2.0 / 3, u"0,666666666666667"}, {0.9999999999999999, u"1"}, {0.0001, u"0,0001"},
        {0.000015, u"1,5E-5"}, {999999999999999, u"999999999999999"}, {1e15, u"1E15"},
        {1234567890123456789.0, u"1,23456789012346E18"}, {NAN, u"NAN"}, {-INFINITY, u"-INF"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(FloatToStr(value), text.toString());
}

TEST_F(Numbers, MasksPlaceDigitsSignsAndText)
{
    // Surplus digits go before the first placeholder, so 123456 under "00-00" gives "1234-56". An
    // empty negative section falls back to the first one with a minus, and 1e20 leaves the mask
    // for the general form. Ties go away from zero: 2.5 gives 3.
    const std::tuple<QStringView, double, QStringView> rows[] = {
        {u"#,##0.00", 1234567.891, u"1.234.567,89"},
        {u"#,##0.00", -999.999, u"-1.000,00"},
        {u"#,##0.00", -0.001, u"0,00"},
        {u"#,##0", 123, u"123"},
        {u"0", 2.5, u"3"},
        {u"0", 0.5, u"1"},
        {u"000", 7, u"007"},
        {u"#.##", 0.5, u",5"},
        {u"#.##", 0, u""},
        {u"0.0##", 1.25, u"1,25"},
        {u"0.##", 3, u"3"},
        {u".00", 12.3, u"12,30"},
        {u"00-00", 123456, u"1234-56"},
        {u"'#;' 0.0 \"kg\"", 1.26, u"#; 1,3 kg"},
        {u"0.00;(0.00);'none'", -1, u"(1,00)"},
        {u"0.00;(0.00);'none'", 0, u"none"},
        {u"0.00;;'none'", -1, u"-1,00"},
        {u"0.000E+00", 1234, u"1,234E+03"},
        {u"0.0E+00", 9.99, u"1,0E+01"},
        {u"#.###E-0", 0.5, u"5E-1"},
        {u"#.###E-0", 0, u"0E0"},
        {u"0.000E+00", 0, u"0,000E+00"},
        {u"", 1.5, u"1,5"},
        {u"", 0, u"0"},
        {u"0.00", 1e20, u"1E20"},
    };
    for (const auto& [mask, value, text] : rows)
        EXPECT_EQ(FormatFloat(mask, value), text.toString()) << qPrintable(mask.toString());
}

TEST_F(Numbers, CurrencyKeepsAllNineteenDigits)
{
    // The lowest amount has no positive counterpart in qint64, so neither writing nor parsing may
    // work by negating it.
    const auto lowest = TCurrency::FromScaled(std::numeric_limits<qint64>::min());
    EXPECT_EQ(CurrToStr(lowest), u"-922337203685477,5808"_s);
    EXPECT_EQ(StrToCurr(u"-922337203685477,5808"), lowest);
    // 10'050 stands for 1.0050, a tie at two decimals that the mask takes up to 1,01.
    EXPECT_EQ(FormatCurr(u"#,##0.00", TCurrency::FromScaled(10'050)), u"1,01"_s);

    // Parsing sends ties at the fourth decimal to the even side: 0,00005 gives 0 and 0,00015 gives
    // 2.
    const std::pair<QStringView, qint64> rows[] = {
        {u"0,00005", 0}, {u"0,00015", 2}, {u"-0,000051", -1}, {u"1,5E2", 1'500'000}, {u"1E-30", 0}};
    for (const auto& [text, scaled] : rows)
        EXPECT_EQ(StrToCurr(text).Scaled(), scaled);
    // The highest amount ends in 5807; the last digit 6 rounds this text up to 5808, one step too
    // far.
    EXPECT_THROW(StrToCurr(u"922337203685477,58076"), EConvertError);
}

TEST_F(Numbers, ParsersTakeOnlyWholeValidTexts)
{
    // Eight hexadecimal digits fill all 32 bits, so $FFFFFFFF is read as -1; $100000000 below
    // needs a 33rd bit and is refused.
    const std::pair<QStringView, int> integers[] = {{u" 12", 12}, {u"+7", 7}, {u"$1F", 31}, {u"-0x10", -16},
        {u"$FFFFFFFF", -1}, {u"-2147483648", std::numeric_limits<int>::min()}};
    for (const auto& [text, value] : integers)
        EXPECT_EQ(TryStrToInt(text), value);
    for (const auto* text : {u"", u"-", u"$", u"12a", u"1 ", u"1,0", u"+-1", u"2147483648", u"$100000000"})
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << qPrintable(QString::fromUtf16(text));
    EXPECT_EQ(StrToInt64(u"9223372036854775807"), std::numeric_limits<qint64>::max());

    const std::pair<QStringView, double> floats[] = {{u" -1,1 ", -1.1}, {u",5", 0.5}, {u"5,", 5}, {u"1e-3", 0.001}};
    for (const auto& [text, value] : floats)
        EXPECT_EQ(TryStrToFloat(text), value);
    // A dot is refused even between thousands, so "1.000,5" is an error and not 1000.5.
    for (const auto* text : {u"", u",", u"1.5", u"1.000,5", u"1e", u"1e999", u"NAN", u"1 2"})
        EXPECT_THROW(StrToFloat(text), EConvertError) << qPrintable(QString::fromUtf16(text));
}

TEST_F(Numbers, FormatTakesIndexesWidthsAndPrecisions)
{
    // An index moves the position for what follows: after %0:s the plain %s takes argument 1. Its
    // text "%s" is inserted as it is and not read as a pattern again.
    EXPECT_EQ(Format(u"%1:s %0:s %s %%", u"a", u"%s"_s), u"%s a %s %"_s);
    // Precision counts digits without the sign, hence -007. Each star takes an argument, so 4 and
    // 2 make "abc" into two characters in a width of four.
    EXPECT_EQ(Format(u"[%5d|%-5s|%.3d|%*.*s]", 42, u'x', -7, 4, 2, u"abc"), u"[   42|x    |-007|  ab]"_s);
    EXPECT_EQ(Format(u"%x %u %d", 255, -1, qint64(1) << 40), u"FF 4294967295 1099511627776"_s);
    EXPECT_EQ(Format(u"%8.2f|%n|%g|%.3e", 3.14159, 1234.5, 0.5, 1234.0), u"    3,14|1.234,50|0,5|1,23E+003"_s);
    EXPECT_EQ(Format(u"%m", TCurrency(-1234.5)), u"-1.234,50 €"_s);
    for (const auto* pattern : {u"%s %s", u"%1:s", u"%d", u"%f", u"%q", u"100%", u"%99999999999s"})
        EXPECT_THROW(Format(pattern, u"text"), EConvertError) << qPrintable(QString::fromUtf16(pattern));
}

} // namespace

} // namespace korvale
