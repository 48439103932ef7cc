/*
 * Rounds, parses and prints dates and times, kept as whole days from 1900-01-01 plus ticks within
 * the day. ParseTimestamp reads text and passes the result to FitTimestamp, which rounds to the
 * type's resolution, carries a full day over and checks the range. TimestampText goes the other
 * way and takes its layout from the Styles table. Both rely on ticks between zero and one day,
 * also for dates before 1900, which FromTotalTicks ensures.
 */
#include "database/engine/values/Timestamp.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Conversion.h"
#include "database/engine/values/Decimal.h"

#include <QLocale>
#include <QRegularExpression>

namespace korvale::testdb {
namespace {

using enum TTypeKind;

constexpr std::int64_t JulianDayOf1900 = 2415021;
constexpr int TickDigits = 7;

// A style below 100 is the one 100 above it with a two-digit year, unless it is listed itself.
struct TStyle {
    int Number;
    const char16_t* Date;
    const char16_t* Separator; // before the time; null for a date alone
    const char16_t* Fraction; // before the fraction of a second; null for none
};

// An empty date with an empty separator prints the time alone. 20, 21 and 23 have rows of their
// own because they print a four-digit year.
constexpr TStyle Styles[] = {{101, u"MM/dd/yyyy", {}, {}}, {102, u"yyyy.MM.dd", {}, {}}, {103, u"dd/MM/yyyy", {}, {}},
    {104, u"dd.MM.yyyy", {}, {}}, {105, u"dd-MM-yyyy", {}, {}}, {106, u"dd MMM yyyy", {}, {}}, {108, u"", u"", {}},
    {110, u"MM-dd-yyyy", {}, {}}, {111, u"yyyy/MM/dd", {}, {}}, {112, u"yyyyMMdd", {}, {}}, {114, u"", u"", u":"},
    {120, u"yyyy-MM-dd", u" ", {}}, {20, u"yyyy-MM-dd", u" ", {}}, {121, u"yyyy-MM-dd", u" ", u"."},
    {21, u"yyyy-MM-dd", u" ", u"."}, {23, u"yyyy-MM-dd", {}, {}}, {126, u"yyyy-MM-dd", u"T", u"."}};

const TStyle& StyleNumbered(int number)
{
    for (const TStyle& style : Styles) {
        // Style 1 finds row 101 this way. Styles 0 and 100 have no row, since TimestampText
        // handles them before it looks here.
        if (style.Number == number || (number < 20 && style.Number == number + 100))
            return style;
    }
    errors::BadStyle.Raise(QString::number(number));
}

// Rounds half up and expects ticks that are not negative. The result can be a whole day, which
// FitTimestamp carries.
std::int64_t RoundTo(std::int64_t ticks, std::int64_t unit)
{
    return (ticks + unit / 2) / unit * unit;
}

std::int64_t RoundedTicks(std::int64_t ticks, const TSqlType& type)
{
    switch (type.Kind) {
    case Date:
        return 0;
    case SmallDateTime:
        return RoundTo(ticks, TicksPerMinute);
    case DateTime: // counts three-hundredths of a second
        // Three ticks' worth of 100'000 make one count. For 0.005 s, 50'000 ticks give 200'000 /
        // 100'000 = 2 counts, and 200'001 / 3 = 66'667 ticks, printed as .007. The added 1 makes
        // the division by 3 round to the nearest tick.
        return ((ticks * 3 + 50'000) / 100'000 * 100'000 + 1) / 3;
    default:
        return RoundTo(ticks, std::int64_t(PowerOfTen(TickDigits - type.Scale)));
    }
}

bool IsClassic(const TSqlType& type)
{
    return type.Kind == DateTime || type.Kind == SmallDateTime;
}

// Short years pivot at 50: 49 is 2049 and 50 is 1950.
int FullYear(const QString& digits)
{
    const int year = digits.toInt();
    return digits.size() > 2 ? year : year + (year < 50 ? 2000 : 1900);
}

// Relies on the pattern in ParseTimestamp, which lets through either digits alone or three parts.
// Numbers that form no date give an invalid QDate, which the caller must check.
QDate ParseDate(const QString& text, int style)
{
    static const QRegularExpression separator(u"[-./]"_s);
    // A time without a date falls on 1900-01-01.
    if (text.isEmpty())
        return DateOf({});
    QStringList parts = text.split(separator);
    if (parts.size() == 1 && text.size() == 4)
        return {text.toInt(), 1, 1};
    // Month and day are the last four digits, so the year may have two or four: 240105 is
    // 2024-01-05.
    if (parts.size() == 1)
        return {FullYear(text.chopped(4)), text.right(4).left(2).toInt(), text.right(2).toInt()};
    // A leading four-digit year settles the order whatever the style. Otherwise the month comes
    // first, except in styles 3 to 5 and 103 to 105, where the swap puts the day second.
    if (parts[0].size() == 4)
        return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
    if (style % 100 >= 3 && style % 100 <= 5)
        parts.swapItemsAt(0, 1);
    return {FullYear(parts[2]), parts[0].toInt(), parts[1].toInt()};
}

// The value must already be fitted to the type. Otherwise the fraction could round up to a full
// second, which nothing here carries into the seconds.
QString TimeText(std::int64_t ticks, const TSqlType& type, const char16_t* fractionMark)
{
    const int digits = IsClassic(type) ? 3 : type.Scale;
    const auto unit = std::int64_t(PowerOfTen(TickDigits - digits));
    QString text = QTime::fromMSecsSinceStartOfDay(int(ticks / TicksPerMillisecond)).toString(u"HH:mm:ss");
    if (fractionMark && digits > 0) {
        text += QStringView(fractionMark);
        text += QString::number(RoundTo(ticks % TTimestamp::TicksPerSecond, unit) / unit).rightJustified(digits, u'0');
    }
    return text;
}

// "Jan  5 2024  8:07AM"
QString ClassicText(const TTimestamp& value)
{
    const QDate date = DateOf(value);
    const auto hour = int(value.Ticks / TicksPerHour);
    // Hours 0 and 12 both print as 12, and 13 as 1. Seconds are dropped, not rounded.
    return u"%1 %2 %3 %4:%5%6"_s.arg(QLocale::c().monthName(date.month(), QLocale::ShortFormat))
        .arg(date.day(), 2)
        .arg(date.year())
        .arg((hour + 11) % 12 + 1, 2)
        .arg(value.Ticks / TicksPerMinute % 60, 2, 10, QChar(u'0'))
        .arg(hour < 12 ? u"AM" : u"PM");
}

} // namespace

std::int64_t TotalTicks(const TTimestamp& value)
{
    return value.Days * TicksPerDay + value.Ticks;
}

TTimestamp FromTotalTicks(std::int64_t ticks)
{
    // In C++ the remainder of a negative number is negative, so a day is added and the remainder
    // taken again. One tick before 1900 becomes day -1 with the last tick of that day.
    const std::int64_t inDay = (ticks % TicksPerDay + TicksPerDay) % TicksPerDay;
    return {int((ticks - inDay) / TicksPerDay), inDay};
}

QDate DateOf(const TTimestamp& value)
{
    return QDate::fromJulianDay(JulianDayOf1900 + value.Days);
}

TTimestamp MakeTimestamp(QDate date, std::int64_t ticks)
{
    return {int(date.toJulianDay() - JulianDayOf1900), ticks};
}

TTimestamp FitTimestamp(const TTimestamp& value, const TSqlType& from, const TSqlType& to)
{
    // Rounding may reach midnight: 23:59:59.999 as datetime becomes 00:00 of the next day. The
    // trip through total ticks moves that into Days.
    const TTimestamp fitted = FromTotalTicks(TotalTicks({value.Days, RoundedTicks(value.Ticks, to)}));
    // A time has no day to carry into, so it wraps round to 00:00.
    if (to.Kind == Time)
        return {0, fitted.Ticks};
    const QDate first(to.Kind == SmallDateTime ? 1900 : to.Kind == DateTime ? 1753 : 1, 1, 1);
    const QDate last = to.Kind == SmallDateTime ? QDate(2079, 6, 6) : QDate(9999, 12, 31);
    // Tested after rounding, so a smalldatetime of 2079-06-06 23:59:30 is out of range.
    if (DateOf(fitted) < first || DateOf(fitted) > last)
        errors::DateRange.Raise(NameOf(from), NameOf(to));
    return fitted;
}

TTimestamp ParseTimestamp(const QString& text, const TSqlType& type, int style)
{
    // Date and time are both optional, so blank text matches and yields midnight on 1900-01-01. A
    // fraction needs seconds before it.
    static const QRegularExpression form(
        uR"(^\s*(\d{8}|\d{6}|\d{4}|\d{1,4}[-./]\d\d?[-./]\d{1,4})?(?:(?:^|\s+|T)(\d\d?):(\d\d?)(?::(\d\d?)(?:\.(\d{1,7}))?)?)?\s*$)"_s);
    const QRegularExpressionMatch match = form.match(text);
    const QString fraction = match.captured(5);
    // The classic types accept no more than three digits of fraction, although datetime2 and time
    // take seven.
    if (!match.hasMatch() || (IsClassic(type) && fraction.size() > 3))
        errors::BadDate.Raise();
    const QDate date = ParseDate(match.captured(1), style);
    const QTime time(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    if (!date.isValid() || !time.isValid())
        (IsClassic(type) ? errors::DateRange : errors::BadDate).Raise(u"varchar"_s, NameOf(type));
    // Padding on the right turns the fraction into ticks: "5" becomes 5000000, half a second.
    const std::int64_t ticks =
        time.msecsSinceStartOfDay() * TicksPerMillisecond + fraction.leftJustified(TickDigits, u'0').toInt();
    return FitTimestamp(MakeTimestamp(date, ticks), {VarChar}, type);
}

QString TimestampText(const TTimestamp& value, const TSqlType& type, int style)
{
    if (style == 0 || style == 100 || (style == NoStyle && IsClassic(type)))
        return ClassicText(value);
    const TStyle& form = StyleNumbered(style == NoStyle ? 121 : style);
    QString mask = QString::fromUtf16(form.Date);
    // NoStyle is below 20 as well and must be excluded, or the default layout would lose its
    // century.
    if (style != NoStyle && style < 20)
        mask.replace(u"yyyy"_s, u"yy"_s);
    if (type.Kind == Time)
        return TimeText(value.Ticks, type, form.Fraction);
    const QString date = mask.isEmpty() ? QString() : QLocale::c().toString(DateOf(value), mask);
    if (!form.Separator || type.Kind == Date)
        return date;
    // Style 126 leaves out a fraction of zero, where 121 prints it.
    const bool dropsFraction = style == 126 && value.Ticks % TTimestamp::TicksPerSecond == 0;
    return date + QString::fromUtf16(form.Separator)
        + TimeText(value.Ticks, type, dropsFraction ? nullptr : form.Fraction);
}

} // namespace korvale::testdb
