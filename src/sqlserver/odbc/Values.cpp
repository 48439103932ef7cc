/*
 * Converts dates, times and decimals between ODBC's structures or text and the program's own value
 * types. Times pass through a count of milliseconds, and currency through a scaled integer with
 * four decimals, so no amount goes through floating point. The functions share no state.
 */
#include "sqlserver/odbc/Values.h"

#include <charconv>

namespace korvale::odbc {

namespace {

constexpr SQLUINTEGER NanosecondsPerMSec = 1'000'000;

qint64 MSecsOfDay(const SQL_TIMESTAMP_STRUCT& timestamp)
{
    const qint64 seconds = (timestamp.hour * 60 + timestamp.minute) * 60 + timestamp.second;
    // A fraction of 996,666,667 ns becomes 997. One of 999,600,000 would round to 1000 and carry
    // into the next second, or past midnight, so it stays at 999.
    return seconds * 1000 + std::min<qint64>((timestamp.fraction + NanosecondsPerMSec / 2) / NanosecondsPerMSec, 999);
}

} // namespace

TDateTime DateTimeOf(const SQL_TIMESTAMP_STRUCT& timestamp)
{
    using namespace std::chrono;
    constexpr sys_days dayZero = year(1899) / December / 30;
    const sys_days date = year(timestamp.year) / month(timestamp.month) / day(timestamp.day);
    return TDateTime::FromMSecs((date - dayZero).count() * MSecsPerDay + MSecsOfDay(timestamp));
}

TDateTime TimeOfDayOf(const SQL_TIMESTAMP_STRUCT& timestamp)
{
    return TDateTime::FromMSecs(MSecsOfDay(timestamp));
}

SQL_TIMESTAMP_STRUCT TimestampOf(TDateTime value)
{
    const QDate date = value.Date();
    const QTime time = value.Time();
    const auto part = [](int number) { return static_cast<SQLUSMALLINT>(number); };
    return {static_cast<SQLSMALLINT>(date.year()), part(date.month()), part(date.day()), part(time.hour()),
        part(time.minute()), part(time.second()), static_cast<SQLUINTEGER>(time.msec()) * NanosecondsPerMSec};
}

TCurrency CurrencyOf(std::string_view decimal)
{
    quint64 digits = 0;
    quint64 factor = TCurrency::Scale;
    bool inFraction = false;
    for (const char character : decimal) {
        if (character == '.') {
            inFraction = true;
        } else if (character >= '0' && character <= '9' && factor > 1) {
            digits = digits * 10 + static_cast<quint64>(character - '0');
            // Each decimal place uses up a factor of ten: "12.5" ends with digits 125 and factor
            // 1000, so 125000. Once the factor is 1, further digits are dropped, not rounded.
            factor /= inFraction ? 10 : 1;
        }
    }
    const quint64 magnitude = digits * factor;
    // Negating as unsigned also works for the lowest qint64, whose magnitude does not fit a
    // positive one.
    return TCurrency::FromScaled(static_cast<qint64>(decimal.starts_with('-') ? 0 - magnitude : magnitude));
}

double FloatOf(std::string_view decimal)
{
    double value = 0;
    // Text that does not parse leaves the 0.
    std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    return value;
}

QByteArray DecimalOf(TCurrency amount)
{
    const bool negative = amount.Scaled() < 0;
    const auto bits = static_cast<quint64>(amount.Scaled());
    // Five digits leave at least one before the point: 5 becomes "00005", then "0.0005".
    QByteArray text = QByteArray::number(negative ? 0 - bits : bits).rightJustified(5, '0');
    text.insert(text.size() - 4, '.');
    return negative ? text.prepend('-') : text;
}

} // namespace korvale::odbc
