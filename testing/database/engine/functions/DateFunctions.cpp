/*
 * Computes the date functions on timestamps held as days plus ticks within the day. During
 * binding, DatePartNumber turns the name of a part into its index in Parts; DateAdd, DateDiff and
 * DatePart later use that index to find how the part is counted. The table at the end ties each
 * SQL name to its argument letters, result type and function.
 */
#include "database/engine/Errors.h"
#include "database/engine/functions/BuiltIns.h"
#include "database/engine/values/Timestamp.h"
#include "platform/Clock.h"

#include <QDateTime>

namespace korvale::testdb {
namespace {

// A part is counted either in months or in ticks.
struct TDatePart {
    const char16_t* Names;
    int Months;
    std::int64_t Ticks;
    int (*OfDate)(QDate); // null for a part of the time
    // Read only where OfDate is null, to wrap the count: 24 for hours, 60 for minutes.
    int PerLargerPart = 0;
};

// Qt numbers Monday 1 and Sunday 7, so the remainder makes Sunday 1, Monday 2 and Saturday 7.
int Weekday(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

// The week formula starts week 2 on the first Sunday after 1 January. In a year that begins on a
// Saturday, day 1 gives (1 - 7 + 13) / 7 = 1 and day 2 gives (2 - 1 + 13) / 7 = 2.
constexpr TDatePart Parts[] = {
    {u"year yy yyyy", 12, 0, [](QDate d) { return d.year(); }},
    {u"quarter qq q", 3, 0, [](QDate d) { return (d.month() + 2) / 3; }},
    {u"month mm m", 1, 0, [](QDate d) { return d.month(); }},
    {u"week wk ww", 0, 7 * TicksPerDay, [](QDate d) { return (d.dayOfYear() - Weekday(d) + 13) / 7; }},
    {u"day dd d", 0, TicksPerDay, [](QDate d) { return d.day(); }},
    {u"dayofyear dy y", 0, TicksPerDay, [](QDate d) { return d.dayOfYear(); }},
    {u"weekday dw w", 0, TicksPerDay, Weekday},
    {u"hour hh", 0, TicksPerHour, nullptr, 24},
    {u"minute mi n", 0, TicksPerMinute, nullptr, 60},
    {u"second ss s", 0, TTimestamp::TicksPerSecond, nullptr, 60},
    {u"millisecond ms", 0, TicksPerMillisecond, nullptr, 1000},
};

// How many boundaries of the part lie before the moment. Weeks start on Sunday.
std::int64_t Boundaries(const TDatePart& part, const TTimestamp& moment)
{
    constexpr int SundayBeforeYearOne = -693596;
    const QDate date = DateOf(moment);
    // Months run on across years: December 2023 is 24287 and January 2024 is 24288, so the quarter
    // (8095, 8096) and the year (2023, 2024) both step there. Counting days from a Sunday makes
    // the division by seven days step on Sundays.
    return part.Months ? (date.year() * 12 + date.month() - 1) / part.Months
                       : TotalTicks({moment.Days - SundayBeforeYearOne, moment.Ticks}) / part.Ticks;
}

TValue DateAdd(TCall call)
{
    const TDatePart& part = Parts[call.Integer(0)];
    const TTimestamp& start = call.Timestamp(2);
    const std::int64_t count = call.Integer(1);
    // Bounds the count before it is multiplied below: 10000 for years, 40000 for quarters, 3652425
    // for days.
    const std::int64_t tenThousandYears = part.Months ? 120'000 / part.Months : 3'652'425 * TicksPerDay / part.Ticks;
    if (count > tenThousandYears || count < -tenThousandYears)
        errors::Overflow.Raise(NameOf(call.ResultType));
    // addMonths falls back to the last day of a shorter month, so 31 January plus one month ends
    // in February. The time of day is carried over unchanged.
    return part.Months ? MakeTimestamp(DateOf(start).addMonths(int(count) * part.Months), start.Ticks)
                       : FromTotalTicks(TotalTicks(start) + count * part.Ticks);
}

TValue DateDiff(TCall call)
{
    const TDatePart& part = Parts[call.Integer(0)];
    return Boundaries(part, call.Timestamp(2)) - Boundaries(part, call.Timestamp(1));
}

TValue DatePart(TCall call)
{
    const TDatePart& part = Parts[call.Integer(0)];
    const TTimestamp& moment = call.Timestamp(1);
    // At 13:45:30 the minute is 825 whole minutes since midnight, modulo 60, which is 45.
    return part.OfDate ? part.OfDate(DateOf(moment)) : moment.Ticks / part.Ticks % part.PerLargerPart;
}

TValue DateFromParts(TCall call)
{
    const QDate date(int(call.Integer(0)), int(call.Integer(1)), int(call.Integer(2)));
    if (!date.isValid())
        errors::DateRange.Raise(u"int"_s, u"date"_s);
    return MakeTimestamp(date);
}

TValue Moment(const QDateTime& moment)
{
    // QTime counts in milliseconds, so sysdatetime has no finer digits either.
    return MakeTimestamp(moment.date(), moment.time().msecsSinceStartOfDay() * TicksPerMillisecond);
}

TValue Now(TCall)
{
    return Moment(korvale::Now().ToQDateTime());
}

constexpr TBuiltIn Functions[] = {
    {u"getdate", "", Returns<DateTimeType>, Now},
    {u"current_timestamp", "", Returns<DateTimeType>, Now},
    {u"sysdatetime", "", Returns<TSqlType{TTypeKind::DateTime2, 0, 0, 7}>, Now},
    {u"getutcdate", "", Returns<DateTimeType>, [](TCall) { return Moment(QDateTime::currentDateTimeUtc()); }},
    {u"dateadd", "pid", [](TTypes types) { return types[2]; }, DateAdd},
    {u"datediff", "pdd", Returns<IntType>, DateDiff},
    {u"datepart", "pd", Returns<IntType>, DatePart},
    {u"datefromparts", "iii", Returns<TSqlType{TTypeKind::Date}>, DateFromParts},
    {u"year", "d", Returns<IntType>, [](TCall c) -> TValue { return std::int64_t{DateOf(c.Timestamp(0)).year()}; }},
    {u"month", "d", Returns<IntType>, [](TCall c) -> TValue { return std::int64_t{DateOf(c.Timestamp(0)).month()}; }},
    {u"day", "d", Returns<IntType>, [](TCall c) -> TValue { return std::int64_t{DateOf(c.Timestamp(0)).day()}; }},
};

} // namespace

std::int64_t DatePartNumber(const QString& name)
{
    // Whole words are compared, so y finds dayofyear and not year.
    for (const TDatePart& part : Parts) {
        if (QStringView(part.Names).split(u' ').contains(name))
            return &part - Parts;
    }
    errors::DatePartName.Raise(name);
}

std::span<const TBuiltIn> DateFunctions()
{
    return Functions;
}

} // namespace korvale::testdb
