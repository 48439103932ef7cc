/*
 * Covers date values held as doubles, their checks, and their writing and reading as text. The
 * fixture fixes both the format settings and the clock, so defaults such as a missing year or the
 * century of a short one come out the same on any day.
 */
#include "fixtures/ManualClock.h"
#include "fixtures/ScopedSettings.h"
#include "platform/DateTimeText.h"
#include "platform/Exception.h"

#include <QLocale>

#include <gmock/gmock.h>

#include <cmath>

namespace korvale {

namespace {

class Dates : public testing::Test {
protected:
    static QString Iso(std::optional<TDateTime> value)
    {
        // No value gives an empty string, so a text that couldn't be read fails the comparison
        // without ending the test.
        return value ? value->ToQDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz") : QString();
    }

    fixtures::TScopedFormatSettings FSlovenian;
    fixtures::TManualClock FClock{EncodeDateTime(2016, 3, 5, 8, 7, 6)};
};

TEST_F(Dates, DecodeAsOleAutomationValues)
{
    // The whole part counts days from 1899-12-30 and the fraction adds time forwards, even below
    // zero: -1.25 is one day back and then 06:00. Hence -0.5 is noon of day zero, and
    // -1.9999999999 rounds up to its midnight.
    const std::pair<double, QStringView> rows[] = {
        {0, u"1899-12-30 00:00:00.000"},
        {5.875, u"1900-01-04 21:00:00.000"},
        {-1.25, u"1899-12-29 06:00:00.000"},
        {-0.5, u"1899-12-30 12:00:00.000"},
        {42434.3382638888, u"2016-03-05 08:07:06.000"},
        {42434.9999999999, u"2016-03-06 00:00:00.000"},
        {-1.9999999999, u"1899-12-30 00:00:00.000"},
        {-693593.5, u"0001-01-01 12:00:00.000"},
        {2958465.5, u"9999-12-31 12:00:00.000"},
    };
    for (const auto& [value, text] : rows)
        EXPECT_EQ(Iso(TDateTime(value)), text.toString());
    EXPECT_EQ(EncodeDateTime(1899, 12, 29, 6, 0, 0).Value(), -1.25);
    // Stepping back a day over zero keeps the time of 06:00, which plain subtraction, giving
    // -0.75, would turn into 18:00.
    EXPECT_EQ(TDateTime(0.25).AddDays(-1).Value(), -1.25);
}

TEST_F(Dates, EverySecondOfADaySurvivesTheDouble)
{
    // Most fractions of a day have no exact double, so the time must be rounded; cutting it off
    // could land a millisecond short. ASSERT stops at the first miss instead of reporting
    // thousands.
    for (int second = 0; second < 86'400; ++second)
        ASSERT_EQ(TDateTime(42434 + second / 86'400.0).Time().msecsSinceStartOfDay(), second * 1000);
}

TEST_F(Dates, ImpossibleValuesRaise)
{
    // 2958465.999999999 lies within the last day but rounds up to the one after 9999-12-31, so it
    // must fail too.
    for (const double value : {double(NAN), double(INFINITY), 2958466.0, 2958465.999999999, -693594.0})
        EXPECT_THROW(DateToStr(TDateTime(value)), EConvertError) << value;
    EXPECT_THROW(EncodeDate(2015, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0), EConvertError);
}

TEST_F(Dates, MasksWriteEachField)
{
    // "mm" after an hour means minutes, elsewhere the month. The am/pm mark sets the 12-hour clock
    // for the "h" before it, while the "hh" behind it still writes 20. An empty mask uses the
    // default format.
    const std::pair<QStringView, QStringView> rows[] = {
        {u"dd.mm.yyyy hh:nn:ss", u"05.03.2016 20:07:06"},
        {u"yymmddhhnnss", u"160305200706"},
        {u"YYYYMMDDHHMMSS", u"20160305200706"},
        {u"YYYY-MM-DD hh:mm:ss.zzz", u"2016-03-05 20:07:06.009"},
        {u"ddmmyyyy_hhnnss", u"05032016_200706"},
        {u"d/m/yy'/T'h\":\"n", u"5.3.16/T20:7"},
        {u"dddd, d. mmmm", u"sobota, 5. marec"},
        {u"h:nn AM/pm, hh", u"8:07 pm, 20"},
        {u"", u"5.03.2016 20:07:06"},
    };
    for (const auto& [mask, text] : rows)
        EXPECT_EQ(FormatDateTime(mask, EncodeDateTime(2016, 3, 5, 20, 7, 6, 9)), text.toString());
    // At midnight the time is left out.
    EXPECT_EQ(DateTimeToStr(Today()), u"5.03.2016"_s);
}

TEST_F(Dates, TextsAreReadInTheLocalesOrder)
{
    // Short years fall in the hundred that begins 50 years before the clock's 2016: 65 is 2065 and
    // 66 is 1966. A missing year is the clock's, and a time alone falls on day zero.
    const std::pair<QStringView, QStringView> rows[] = {
        {u"12.3.2016", u"2016-03-12 00:00:00.000"},
        {u" 12. 3. 2016. 8:07 ", u"2016-03-12 08:07:00.000"},
        {u"1.2.65 08:07:06,5", u"2065-02-01 08:07:06.500"},
        {u"1.2.66", u"1966-02-01 00:00:00.000"},
        {u"1.2. 12:30 AM", u"2016-02-01 00:30:00.000"},
        {u"8:07", u"1899-12-30 08:07:00.000"},
    };
    for (const auto& [text, read] : rows)
        EXPECT_EQ(Iso(TryStrToDateTime(text)), read.toString());
    for (const auto* text : {u"", u"12", u"201603%", u"30.2.2016", u"1.1.0000", u"1.2.2016 24:00", u"1.2.2016x", u"8:"})
        EXPECT_THROW(StrToDateTime(text), EConvertError) << qPrintable(QString::fromUtf16(text));
    EXPECT_THROW(StrToDate(u"1.2.2016 8:00"), EConvertError);
    EXPECT_EQ(Iso(TryIsoToDateTime(u"2016-03-05T08:07:06.123")), u"2016-03-05 08:07:06.123"_s);
}

TEST_F(Dates, EachLocaleReadsWhatItWrites)
{
    // Both 5 and 3 can be a month, so a mix-up of their order would read as 3 May and fail the
    // comparison. There are no milliseconds that the text could lose.
    const TDateTime value = EncodeDateTime(2016, 3, 5, 20, 7, 6);
    for (const auto* name : {u"C", u"sl_SI", u"hr_HR", u"en_US", u"de_DE", u"hu_HU", u"sv_SE", u"fi_FI", u"ja_JP"}) {
        const auto settings = TFormatSettings::FromLocale(QLocale(QStringView(name)));
        const QString text = DateTimeToStr(value, settings);
        EXPECT_EQ(TryStrToDateTime(text, settings), value) << qPrintable(text);
    }
}

TEST_F(Dates, TheInstalledClockIsTheOneRead)
{
    const qint64 start = MonotonicMSecs();
    FClock.Advance(std::chrono::hours(24));
    // One advance moves both the monotonic count and the calendar time.
    EXPECT_EQ(MonotonicMSecs() - start, MSecsPerDay);
    EXPECT_EQ(Iso(Now()), u"2016-03-06 08:07:06.000"_s);
}

} // namespace

} // namespace korvale
