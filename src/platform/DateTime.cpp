/*
 * Converts between OLE date values and milliseconds since day zero, and calculates with the
 * milliseconds, which run evenly across that day. ToMSecs checks the range on the way in.
 * FromMSecs does not on the way back, so a sum can leave the range and raises only when it is
 * decoded.
 */
#include "platform/DateTime.h"

#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Rounding.h"

#include <QDebug>

#include <cmath>

namespace korvale {

namespace {

// The Julian day number of 30 December 1899.
constexpr qint64 JulianDayZero = 2'415'019;
constexpr qint64 FirstDay = -693'593; // 1 January 1
constexpr qint64 LastDay = 2'958'465; // 31 December 9999

// The day and the time are taken apart first, since the fraction of a negative value counts forward.
qint64 DecodeMSecs(double value)
{
    // For -1.25 the day is -1 and the fraction 0.25: -86,400,000 + 21,600,000 = -64,800,000.
    const double day = std::trunc(value);
    return static_cast<qint64>(day) * MSecsPerDay + Round(std::abs(value - day) * MSecsPerDay);
}

qint64 DayOf(qint64 milliseconds)
{
    // Division truncates toward zero, so a negative remainder takes one more day off: -64,800,000
    // gives 0, then -1.
    return milliseconds / MSecsPerDay - (milliseconds % MSecsPerDay < 0 ? 1 : 0);
}

qint64 TimeOfDay(qint64 milliseconds)
{
    // Never negative: -64,800,000 less day -1 leaves 21,600,000, which is 06:00.
    return milliseconds - DayOf(milliseconds) * MSecsPerDay;
}

} // namespace

TDateTime TDateTime::From(QDate date, QTime time)
{
    // An invalid date becomes a day just out of range, so the next test refuses it and its extreme
    // Julian day is never calculated with.
    const qint64 day = date.isValid() ? date.toJulianDay() - JulianDayZero : FirstDay - 1;
    if (day < FirstDay || day > LastDay)
        throw EConvertError(u"Invalid argument to date encode"_s);
    if (!time.isValid())
        throw EConvertError(u"Invalid argument to time encode"_s);
    return FromMSecs(day * MSecsPerDay + time.msecsSinceStartOfDay());
}

TDateTime TDateTime::From(QTime time)
{
    return From(QDate::fromJulianDay(JulianDayZero), time);
}

TDateTime TDateTime::From(const QDateTime& dateTime)
{
    return From(dateTime.date(), dateTime.time());
}

TDateTime TDateTime::FromMSecs(qint64 sinceDayZero)
{
    const auto day = static_cast<double>(DayOf(sinceDayZero));
    const double fraction = static_cast<double>(TimeOfDay(sinceDayZero)) / MSecsPerDay;
    // The reverse of DecodeMSecs: day -1 with fraction 0.25 gives -1.25, not -0.75.
    return TDateTime(day < 0 ? day - fraction : day + fraction);
}

bool TDateTime::IsValid() const
{
    // NaN fails the comparisons, and the range is tested before decoding so that the cast cannot
    // overflow. The last day needs decoding because its final half millisecond rounds up into the
    // year 10000.
    return FValue > FirstDay - 1 && FValue < LastDay + 1 && (FValue < LastDay || DayOf(DecodeMSecs(FValue)) == LastDay);
}

qint64 TDateTime::ToMSecs() const
{
    if (!IsValid())
        throw EConvertError(u"%1 is not a valid date and time"_s.arg(FValue));
    return DecodeMSecs(FValue);
}

QDate TDateTime::Date() const
{
    return QDate::fromJulianDay(JulianDayZero + DayOf(ToMSecs()));
}

QTime TDateTime::Time() const
{
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(TimeOfDay(ToMSecs())));
}

QDateTime TDateTime::ToQDateTime() const
{
    return {Date(), Time(), Qt::UTC};
}

TDateTime TDateTime::AddDays(qint64 days) const
{
    return AddMSecs(days * MSecsPerDay);
}

TDateTime TDateTime::AddMSecs(qint64 milliseconds) const
{
    // Adding a day to -1.25 gives 21,600,000 ms, which is 0.25; adding 1 to the value itself would
    // give -0.25.
    return FromMSecs(ToMSecs() + milliseconds);
}

TDateTime::operator QVariant() const
{
    return QVariant::fromValue(*this);
}

TDateTime EncodeDate(int year, int month, int day)
{
    return TDateTime::From(QDate(year, month, day));
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond)
{
    return TDateTime::From(QTime(hour, minute, second, millisecond));
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    return TDateTime::From(QDate(year, month, day), QTime(hour, minute, second, millisecond));
}

TDateTime DateOf(TDateTime value)
{
    return TDateTime::FromMSecs(DayOf(value.ToMSecs()) * MSecsPerDay);
}

TDateTime TimeOf(TDateTime value)
{
    return TDateTime::FromMSecs(TimeOfDay(value.ToMSecs()));
}

bool HasTimePart(TDateTime value)
{
    // Less than half a millisecond rounds away and does not count as a time.
    return TimeOfDay(value.ToMSecs()) != 0;
}

qint64 MSecsBetween(TDateTime from, TDateTime to)
{
    // Subtracting the values would be wrong across day zero: -1.25 and 0.25 are 1.5 apart but only
    // one day.
    return to.ToMSecs() - from.ToMSecs();
}

QDebug operator<<(QDebug debug, TDateTime value)
{
    // Decoding would raise here, so the bare number is printed.
    if (!value.IsValid())
        return debug << value.Value();
    return debug << qUtf8Printable(value.ToQDateTime().toString(u"yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace korvale
