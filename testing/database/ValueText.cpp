/*
 * Turns a value into text by letting std::visit pick the overload for the type that the variant
 * holds.
 */
#include "database/Server.h"

#include <QDate>
#include <QLocale>

namespace korvale::testdb {

namespace {

QString Text(std::monostate)
{
    return u"NULL"_s;
}

QString Text(std::int64_t number)
{
    return QString::number(number);
}

QString Text(double number)
{
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

QString Text(const TDecimal& number)
{
    QString text;
    // Produces at least Scale + 1 digits, so there is one before the point: 5 with Scale 2 becomes
    // "005" and then "0.05". The remainder of a negative number is negative, hence the abs on each
    // digit; the sign is added last.
    for (Int128 rest = number.Unscaled; rest != 0 || text.size() <= number.Scale; rest /= 10)
        text.prepend(QChar(u'0' + std::abs(int(rest % 10))));
    if (number.Scale > 0)
        text.insert(text.size() - number.Scale, u'.');
    return number.Unscaled < 0 ? u'-' + text : text;
}

QString Text(const TTimestamp& timestamp)
{
    constexpr std::int64_t ticksPerMillisecond = TTimestamp::TicksPerSecond / 1000;
    constexpr std::int64_t millisecondsPerDay = 86'400'000;
    // Rounds to the nearest millisecond, which can carry into the next day: 863,999,995,000 ticks
    // give 86,400,000 milliseconds, shown as midnight one day later.
    const std::int64_t milliseconds = (timestamp.Ticks + ticksPerMillisecond / 2) / ticksPerMillisecond;
    const QDate date = QDate(1900, 1, 1).addDays(timestamp.Days + milliseconds / millisecondsPerDay);
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(milliseconds % millisecondsPerDay));
    return date.toString(Qt::ISODate) + u' ' + time.toString(Qt::ISODateWithMs);
}

QString Text(const QString& text)
{
    return text;
}

QString Text(const QByteArray& bytes)
{
    return u"0x"_s + QString::fromLatin1(bytes.toHex().toUpper());
}

} // namespace

QString ValueText(const TValue& value)
{
    return std::visit([](const auto& held) { return Text(held); }, value);
}

} // namespace korvale::testdb
