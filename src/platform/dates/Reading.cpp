/*
 * Reads dates and times from text, following the given format settings or the ISO form. A TScanner
 * moves through the trimmed text: TakeDate consumes the date and leaves the scanner where a time
 * may start, and ReadTime must then use up the rest. Helpers that may have to give up work on a
 * copy of the scanner and store it back on success. Combined rejects invalid parts, and the StrTo
 * functions raise EConvertError where their Try forms give nothing.
 */
#include "platform/Clock.h"
#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/Scanner.h"
#include "platform/Text.h"

namespace korvale {

namespace {

// Enough for a year; hours, minutes and seconds are held to it as well.
constexpr qsizetype MaxDigits = 4;

TDateTime Required(std::optional<TDateTime> value, QStringView text, QStringView kind)
{
    if (!value)
        throw EConvertError(u"'%1' is not a valid %2"_s.arg(text, kind));
    return *value;
}

// The digits of the next number; empty if there is none, or it is too long to belong to a date.
QStringView TakeNumber(TScanner& scanner)
{
    // On failure the caller's scanner stays where it was, before the blanks.
    TScanner ahead = scanner;
    ahead.SkipBlanks();
    const QStringView digits = ahead.TakeDigits();
    if (digits.isEmpty() || digits.size() > MaxDigits)
        return {};
    scanner = ahead;
    return digits;
}

bool SkipSeparator(TScanner& scanner, QChar separator)
{
    // The blanks are consumed even if no separator follows, which brings the scanner to the time
    // in "1.5.2024 10:30".
    scanner.SkipBlanks();
    return scanner.Skip(separator);
}

// "d", "m" and "y" in the order in which the mask has them.
QString DateOrder(const QString& mask)
{
    QString order;
    // Appending "dmy" guarantees all three letters even if the mask lacks one, so indexOf in
    // TakeDate finds each. "m/d/yy" gives "mdy".
    for (const QChar letter : mask.toLower() + u"dmy"_s) {
        if (QStringView(u"dmy").contains(letter) && !order.contains(letter))
            order += letter;
    }
    return order;
}

// One or two digits fall into the hundred years that start TwoDigitYearCenturyWindow years ago. In
// 2030 with a window of 50 that is 1980 to 2079: "85" gives 1985, and "29" gives 1929, which is
// too early and becomes 2029. A window of 0 keeps the current century.
int FullYear(QStringView digits, const TFormatSettings& settings)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    const int firstYear = Today().Date().year() - settings.TwoDigitYearCenturyWindow;
    const int inSameCentury = firstYear / 100 * 100 + year;
    return settings.TwoDigitYearCenturyWindow > 0 && inSameCentury < firstYear ? inSameCentury + 100 : inSameCentury;
}

QList<QStringView> TakeDateNumbers(TScanner& scanner, const TFormatSettings& settings)
{
    QList<QStringView> numbers;
    do {
        TScanner ahead = scanner;
        const QStringView number = TakeNumber(ahead);
        // A number before a time separator is an hour: in "1.5. 10:30" the 10 is left for
        // ReadTime. With equal separators the two cannot be told apart, and the number counts as
        // part of the date.
        const bool isHour = settings.TimeSeparator != settings.DateSeparator && ahead.Peek() == settings.TimeSeparator;
        if (number.isEmpty() || isHour)
            break;
        numbers.append(number);
        // The separator is skipped before the count is checked, so a closing one, as in
        // "1.5.2024.", is consumed too.
        scanner = ahead;
    } while (SkipSeparator(scanner, settings.DateSeparator) && numbers.size() < 3);
    return numbers;
}

QDate TakeDate(TScanner& scanner, const TFormatSettings& settings)
{
    const QList<QStringView> numbers = TakeDateNumbers(scanner, settings);
    if (numbers.size() < 2)
        return {};
    QString order = DateOrder(settings.ShortDateFormat);
    // Two numbers are day and month in the mask's order, and the year is the current one.
    if (numbers.size() == 2)
        order.remove(u'y');
    const int year = numbers.size() == 2 ? Today().Date().year() : FullYear(numbers[order.indexOf(u'y')], settings);
    return {year, numbers[order.indexOf(u'm')].toInt(), numbers[order.indexOf(u'd')].toInt()};
}

// The hours that AM or PM adds to a twelve-hour reading.
std::optional<int> TakeHalfOfDay(TScanner& scanner, const TFormatSettings& settings)
{
    scanner.SkipBlanks();
    if (scanner.Skip(settings.TimeAMString) || scanner.Skip(u"AM"))
        return 0;
    if (scanner.Skip(settings.TimePMString) || scanner.Skip(u"PM"))
        return 12;
    return std::nullopt;
}

// The whole of the remaining text.
QTime ReadTime(TScanner scanner, const TFormatSettings& settings)
{
    // Minutes and seconds that are not given stay 0, so "10" reads as 10:00:00. A separator
    // without a number after it makes the reading fail.
    int parts[3] = {};
    int count = 0;
    do {
        const QStringView number = TakeNumber(scanner);
        if (number.isEmpty())
            return {};
        parts[count++] = number.toInt();
    } while (count < 3 && SkipSeparator(scanner, settings.TimeSeparator));

    int millisecond = 0;
    // The digits are a decimal fraction, padded or cut to three: ".5" is 500 milliseconds and
    // ".1234" is 123.
    if (count == 3 && (scanner.Skip(settings.DecimalSeparator) || scanner.Skip(u'.')))
        millisecond = scanner.TakeDigits().toString().leftJustified(3, u'0', true).toInt();

    if (const auto offset = TakeHalfOfDay(scanner, settings)) {
        if (parts[0] < 1 || parts[0] > 12)
            return {};
        // Twelve counts as 0 before the offset is added: 12 AM gives 0, 12 PM gives 12 and 1 PM
        // gives 13.
        parts[0] = parts[0] % 12 + *offset;
    }
    // Left-over text makes the time invalid, as do parts out of range, such as hour 25.
    return scanner.AtEnd() ? QTime(parts[0], parts[1], parts[2], millisecond) : QTime();
}

std::optional<TDateTime> Combined(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return TDateTime::From(date, time);
}

} // namespace

std::optional<TDateTime> TryStrToDate(QStringView text, const TFormatSettings& settings)
{
    TScanner scanner(TrimmedView(text));
    const QDate date = TakeDate(scanner, settings);
    // Text after the date, even a valid time, means failure here.
    return scanner.AtEnd() ? Combined(date, QTime(0, 0)) : std::nullopt;
}

std::optional<TDateTime> TryStrToTime(QStringView text, const TFormatSettings& settings)
{
    // A time alone gets the date of a default TDateTime.
    return Combined(TDateTime().Date(), ReadTime(TScanner(TrimmedView(text)), settings));
}

// Once a valid date has been read, the rest must be a time or absent. Only without such a date is
// the whole text tried as a time.
std::optional<TDateTime> TryStrToDateTime(QStringView text, const TFormatSettings& settings)
{
    TScanner scanner(TrimmedView(text));
    if (const QDate date = TakeDate(scanner, settings); date.isValid())
        return Combined(date, scanner.AtEnd() ? QTime(0, 0) : ReadTime(scanner, settings));

    // A bare number is not taken for an hour here.
    return text.contains(settings.TimeSeparator) ? TryStrToTime(text, settings) : std::nullopt;
}

std::optional<TDateTime> TryIsoToDateTime(QStringView text)
{
    constexpr qsizetype dateLength = 10;
    TScanner scanner(TrimmedView(text));
    const QStringView dateText = scanner.Take(dateLength);
    // Two hyphens in the first ten characters mark the ISO form; other texts are left to the
    // caller's next attempt.
    if (dateText.count(u'-') != 2)
        return std::nullopt;
    const QDate date = QDate::fromString(dateText, Qt::ISODate);
    if (scanner.AtEnd())
        return Combined(date, QTime(0, 0));
    if (!scanner.Skip(u'T') && !scanner.Skip(u' '))
        return std::nullopt;
    // Invariant settings keep the reading independent of the user's separators. A date that did
    // not parse is rejected by Combined.
    return Combined(date, ReadTime(scanner, InvariantFormatSettings()));
}

TDateTime StrToDate(QStringView text, const TFormatSettings& settings)
{
    return Required(TryStrToDate(text, settings), text, u"date");
}

TDateTime StrToTime(QStringView text, const TFormatSettings& settings)
{
    return Required(TryStrToTime(text, settings), text, u"time");
}

TDateTime StrToDateTime(QStringView text, const TFormatSettings& settings)
{
    return Required(TryStrToDateTime(text, settings), text, u"date and time");
}

} // namespace korvale
