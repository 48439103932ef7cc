/*
 * Derives the format record from a Qt locale and keeps the one that the whole process uses.
 * FromLocale starts from the invariant defaults and overwrites them group by group, rewriting Qt's
 * short date and time masks in the letters of FormatDateTime. The process's record is created from
 * the user's locale on first use; reading and replacing it both take its lock and copy the whole
 * record, so a caller never sees one half changed.
 */
#include "platform/FormatSettings.h"

#include <QGlobalStatic>
#include <QLocale>

#include <algorithm>
#include <mutex>

namespace korvale {

namespace {

struct TProcessSettings {
    std::mutex Lock;
    TFormatSettings Settings = TFormatSettings::UserDefault();
};

// Made on first use, and null again for the destructors that still format something at unload.
Q_GLOBAL_STATIC(TProcessSettings, ProcessSettings)

QChar FirstOr(const QString& text, QChar fallback)
{
    return text.isEmpty() ? fallback : text.front();
}

QChar SeparatorOf(const QString& mask, QChar fallback)
{
    // The first match wins: "d. MM. yy" gives a point.
    const auto found = std::ranges::find_if(mask, [](QChar c) { return QStringView(u"./-:").contains(c); });
    return found == mask.end() ? fallback : *found;
}

// The locale's order and padding, always with a four-digit year and nothing but separators between the numbers.
QString ShortDateMask(const QString& localeMask)
{
    QStringList parts;
    for (const QChar letter : localeMask) {
        if (!QStringView(u"dMy").contains(letter))
            continue;
        // The count covers the whole mask, so each repeated letter yields the same part and is
        // added once. "d. MM. yy" becomes "d", "MM", "yyyy" and then "d/MM/yyyy"; the slash stands
        // for DateSeparator.
        const QString part = letter == u'y' ? u"yyyy"_s : QString(localeMask.count(letter) > 1 ? 2 : 1, letter);
        if (!parts.contains(part))
            parts.append(part);
    }
    // A mask that lacks the day, month or year falls back to the invariant one.
    return parts.size() == 3 ? parts.join(u'/') : InvariantFormatSettings().ShortDateFormat;
}

void ReadTimeFormats(const QLocale& locale, TFormatSettings& settings)
{
    const QString mask = locale.timeFormat(QLocale::ShortFormat);
    // Qt may write the hour as "h" or "H"; only the padding is taken over. "h:mm AP" gives "h:nn
    // ampm", with "nn" for the minutes.
    const QString hour = mask.count(u'h', Qt::CaseInsensitive) > 1 ? u"hh"_s : u"h"_s;
    const QString suffix = mask.contains(u"ap", Qt::CaseInsensitive) ? u" ampm"_s : QString();
    settings.TimeSeparator = SeparatorOf(mask, u':');
    settings.ShortTimeFormat = hour + u":nn"_s + suffix;
    settings.LongTimeFormat = hour + u":nn:ss"_s + suffix;
    settings.TimeAMString = locale.amText();
    settings.TimePMString = locale.pmText();
}

void ReadCurrencyFormats(const QLocale& locale, TFormatSettings& settings)
{
    // The number 1 has no thousands groups, so a space in the sample can only stand beside the
    // symbol. A sample like "1 $" sets both flags: CurrencyFormat is 1 + 2 = 3, and the table
    // gives 8, "-1 $".
    const QString sample = locale.toCurrencyString(1, u"$"_s);
    const bool symbolLast = !sample.startsWith(u'$');
    const bool spaced = std::ranges::any_of(sample, [](QChar c) { return c.isSpace(); });
    // Indexed by CurrencyFormat; each entry keeps the symbol's place and spacing and puts the
    // minus first.
    constexpr int withLeadingMinus[] = {1, 5, 9, 8};
    settings.CurrencyString = locale.currencySymbol();
    settings.CurrencyFormat = (symbolLast ? 1 : 0) + (spaced ? 2 : 0);
    settings.NegCurrFormat = withLeadingMinus[settings.CurrencyFormat];
}

void ReadNames(const QLocale& locale, TFormatSettings& settings)
{
    for (int month = 1; month <= 12; ++month) {
        settings.ShortMonthNames[month - 1] = locale.standaloneMonthName(month, QLocale::ShortFormat);
        settings.LongMonthNames[month - 1] = locale.standaloneMonthName(month, QLocale::LongFormat);
    }
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // Qt counts Monday as 1 and Sunday as 7, so the remainder moves Sunday to index 0 and
        // leaves the others in place.
        settings.ShortDayNames[day % 7] = locale.dayName(day, QLocale::ShortFormat);
        settings.LongDayNames[day % 7] = locale.dayName(day, QLocale::LongFormat);
    }
}

} // namespace

TFormatSettings TFormatSettings::Slovenian()
{
    return FromLocale(QLocale(QLocale::Slovenian, QLocale::Slovenia));
}

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale)
{
    TFormatSettings settings;
    if (locale.language() == QLocale::C)
        return settings;

    settings.DecimalSeparator = FirstOr(locale.decimalPoint(), u'.');
    // A locale without a group separator gets the null character.
    settings.ThousandSeparator = FirstOr(locale.groupSeparator(), QChar());
    // A decimal comma cannot also separate list items, so such locales use a semicolon.
    settings.ListSeparator = settings.DecimalSeparator == u',' ? u';' : u',';
    settings.DateSeparator = SeparatorOf(locale.dateFormat(QLocale::ShortFormat), u'/');
    settings.ShortDateFormat = ShortDateMask(locale.dateFormat(QLocale::ShortFormat));
    settings.LongDateFormat = locale.dateFormat(QLocale::LongFormat);
    ReadTimeFormats(locale, settings);
    ReadCurrencyFormats(locale, settings);
    ReadNames(locale, settings);
    return settings;
}

TFormatSettings TFormatSettings::UserDefault()
{
    return FromLocale(QLocale::system());
}

const TFormatSettings& InvariantFormatSettings()
{
    static const TFormatSettings settings;
    return settings;
}

TFormatSettings FormatSettings()
{
    TProcessSettings* process = ProcessSettings();
    // Once the global is destroyed the invariant record is returned, and SetFormatSettings does
    // nothing.
    if (!process)
        return {};
    const std::lock_guard lock(process->Lock);
    // The copy is made before the lock is released.
    return process->Settings;
}

void SetFormatSettings(const TFormatSettings& settings)
{
    if (TProcessSettings* process = ProcessSettings()) {
        const std::lock_guard lock(process->Lock);
        process->Settings = settings;
    }
}

} // namespace korvale
