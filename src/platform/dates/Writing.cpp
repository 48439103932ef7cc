/*
 * Writes dates and times by a mask of letter runs, separators and quoted text. FormatDateTime sets
 * up a TDateTimeWriter for one value; its Write loops over the mask and has Next turn one piece at
 * a time into text. Specifiers that name a format from the settings call Write again with that
 * format as the mask, and a shared nesting count bounds this recursion. The remaining functions
 * are fixed masks.
 */
#include "platform/DateTimeText.h"
#include "platform/Scanner.h"

namespace korvale {

namespace {

// A mask can name one of the settings' formats, which is a mask in turn.
constexpr int MaxNesting = 2;

QString Padded(int number, qsizetype width)
{
    return QString::number(number).rightJustified(width, u'0');
}

// The scanner must stand at a quote, as AtQuote tells, since the first character is taken as the
// delimiter. An unclosed quote runs to the end of the mask.
QStringView TakeQuoted(TScanner& mask)
{
    const QChar quote = mask.Take(1).front();
    const QStringView text = mask.TakeWhile([quote](QChar c) { return c != quote; });
    mask.Skip(quote);
    return text;
}

bool AtQuote(const TScanner& mask)
{
    return mask.Peek() == u'"' || mask.Peek() == u'\'';
}

// Whether an AM/PM specifier comes before the next hour does.
bool TwelveHourClockFollows(TScanner mask)
{
    while (!mask.AtEnd() && mask.Peek().toLower() != u'h') {
        if (mask.Skip(u"am/pm") || mask.Skip(u"a/p") || mask.Skip(u"ampm"))
            return true;
        // Quoted text is passed over whole, so an "am/pm" or an h inside it has no effect.
        if (AtQuote(mask))
            TakeQuoted(mask);
        else
            mask.Take(1);
    }
    return false;
}

// Holds the settings by reference, so they must outlive the writer.
class TDateTimeWriter {
public:
    TDateTimeWriter(TDateTime value, const TFormatSettings& settings)
        : FDate(value.Date())
        , FTime(value.Time())
        , FSettings(settings)
    {
    }

    QString Write(QStringView maskText)
    {
        // The outer mask and two levels below it are written; anything deeper gives no text. This
        // ends the recursion when, say, ShortDateFormat itself contains "ddddd".
        if (FNesting > MaxNesting)
            return {};
        ++FNesting;
        QString text;
        QChar previousLetter;
        for (TScanner mask(maskText); !mask.AtEnd();) {
            // Read before Next moves the scanner on. Signs and quoted text do not replace the
            // previous letter, so in "hh:mm" the m still follows an h.
            const QChar letter = mask.Peek().toLower();
            text += Next(mask, previousLetter == u'h');
            if (letter.isLetter())
                previousLetter = letter;
        }
        --FNesting;
        return text;
    }

private:
    QString Next(TScanner& mask, bool afterHour)
    {
        if (AtQuote(mask))
            return TakeQuoted(mask).toString();
        if (mask.Skip(u'/'))
            return Separator(FSettings.DateSeparator);
        if (mask.Skip(u':'))
            return Separator(FSettings.TimeSeparator);
        // Checked before the single letters, or the m in "am/pm" would be read as a month.
        if (const auto text = HalfOfDay(mask))
            return *text;

        const QChar letter = mask.Peek().toLower();
        if (!QStringView(u"cdhmnstyz").contains(letter))
            return mask.Take(1).toString();
        const qsizetype count = mask.TakeWhile([letter](QChar c) { return c.toLower() == letter; }).size();
        // The scanner is already past this run of h, so the look-ahead stops at the next hour. The
        // formula maps 0 to 12, 12 to 12 and 13 to 1.
        if (letter == u'h' && TwelveHourClockFollows(mask))
            return Padded((FTime.hour() + 11) % 12 + 1, std::min<qsizetype>(count, 2));
        // One or two m after an hour mean minutes, as in "h:mm"; "mmm" remains a month name.
        return Field(letter == u'm' && afterHour && count <= 2 ? u'n' : letter.unicode(), count);
    }

    // A null separator is left out instead of being written as a U+0000 character.
    static QString Separator(QChar separator) { return separator.isNull() ? QString() : QString(separator); }

    std::optional<QString> HalfOfDay(TScanner& mask) const
    {
        // Kept before Skip moves on, because the result is cut from the mask and retains its
        // spelling: offset 3 of "am/pm" gives "pm".
        const QStringView spelling = mask.Rest();
        const bool morning = FTime.hour() < 12;
        if (mask.Skip(u"am/pm"))
            return spelling.sliced(morning ? 0 : 3, 2).toString();
        if (mask.Skip(u"a/p"))
            return spelling.sliced(morning ? 0 : 2, 1).toString();
        if (mask.Skip(u"ampm"))
            return morning ? FSettings.TimeAMString : FSettings.TimePMString;
        return std::nullopt;
    }

    QString Field(char16_t letter, qsizetype count)
    {
        const qsizetype width = std::min<qsizetype>(count, 2);
        switch (letter) {
        case u'y':
            // One y also gives two digits, and three give four: 2024 becomes "24" or "2024".
            return count <= 2 ? Padded(FDate.year() % 100, 2) : Padded(FDate.year(), 4);
        case u'm':
            return Month(count);
        case u'd':
            return Day(count);
        case u'h':
            return Padded(FTime.hour(), width);
        case u'n':
            return Padded(FTime.minute(), width);
        case u's':
            return Padded(FTime.second(), width);
        case u'z':
            // Pads without scaling: 5 milliseconds are "5" for "z" and "005" for "zzz".
            return Padded(FTime.msec(), std::min<qsizetype>(count, 3));
        case u't':
            return Write(count == 1 ? FSettings.ShortTimeFormat : FSettings.LongTimeFormat);
        // Next lets through just the letters in its list, so c is the one that remains.
        default:
            return DateAndTime();
        }
    }

    QString Month(qsizetype count) const
    {
        if (count <= 2)
            return Padded(FDate.month(), count);
        // value() gives an empty text if the list has no such entry.
        return (count == 3 ? FSettings.ShortMonthNames : FSettings.LongMonthNames).value(FDate.month() - 1);
    }

    QString Day(qsizetype count)
    {
        if (count <= 2)
            return Padded(FDate.day(), count);
        // Qt numbers Monday 1 to Sunday 7; the remainder makes Sunday 0, the first entry of the
        // name lists.
        if (count <= 4)
            return (count == 3 ? FSettings.ShortDayNames : FSettings.LongDayNames).value(FDate.dayOfWeek() % 7);
        // Five letters stand for the short date format, six or more for the long one.
        return Write(count == 5 ? FSettings.ShortDateFormat : FSettings.LongDateFormat);
    }

    QString DateAndTime()
    {
        const QString date = Write(FSettings.ShortDateFormat);
        // At midnight the time is left out, so a pure date shows no zeros.
        return FTime == QTime(0, 0) ? date : date + u' ' + Write(FSettings.LongTimeFormat);
    }

    QDate FDate;
    QTime FTime;
    const TFormatSettings& FSettings;
    int FNesting = 0;
};

} // namespace

QString FormatDateTime(QStringView mask, TDateTime value, const TFormatSettings& settings)
{
    // An empty mask means "c", the date followed by the time.
    return TDateTimeWriter(value, settings).Write(mask.isEmpty() ? QStringView(u"c") : mask);
}

QString DateToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(u"ddddd", value, settings);
}

QString TimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(u"tt", value, settings);
}

QString DateTimeToStr(TDateTime value, const TFormatSettings& settings)
{
    return FormatDateTime(u"c", value, settings);
}

} // namespace korvale
