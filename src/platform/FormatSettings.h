#pragma once

// How numbers, dates and times are written. A default-constructed record is the invariant form:
// a decimal point, "MM/dd/yyyy" and English names.

#include "platform/Literals.h"

#include <QStringList>

QT_FORWARD_DECLARE_CLASS(QLocale)

namespace korvale {

struct TFormatSettings {
    static TFormatSettings Invariant() { return {}; }
    static TFormatSettings Slovenian();
    static TFormatSettings FromLocale(const QLocale& locale);
    static TFormatSettings UserDefault();

    QChar ThousandSeparator = u',';
    QChar DecimalSeparator = u'.';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QChar ListSeparator = u',';

    QString CurrencyString = u"¤"_s;
    int CurrencyFormat = 0; // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int NegCurrFormat = 0; // The sixteen patterns of Windows: 0 "($1)", 1 "-$1", 8 "-1 $" and so on.
    int CurrencyDecimals = 2;

    // Masks of FormatDateTime, in which "/" and ":" stand for the two separators.
    QString ShortDateFormat = u"MM/dd/yyyy"_s;
    QString LongDateFormat = u"dddd, dd MMMM yyyy"_s;
    QString ShortTimeFormat = u"hh:nn"_s;
    QString LongTimeFormat = u"hh:nn:ss"_s;
    QString TimeAMString = u"AM"_s;
    QString TimePMString = u"PM"_s;

    // January and Sunday are at index 0.
    QStringList ShortMonthNames = u"Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec"_s.split(u' ');
    QStringList LongMonthNames =
        u"January February March April May June July August September October November December"_s.split(u' ');
    QStringList ShortDayNames = u"Sun Mon Tue Wed Thu Fri Sat"_s.split(u' ');
    QStringList LongDayNames = u"Sunday Monday Tuesday Wednesday Thursday Friday Saturday"_s.split(u' ');

    // A two-digit year is read into the hundred years that start this many years ago.
    int TwoDigitYearCenturyWindow = 50;
};

// The invariant record without the cost of making one.
const TFormatSettings& InvariantFormatSettings();

// The process's settings: the user's, until a host replaces them. Safe on any thread.
TFormatSettings FormatSettings();
void SetFormatSettings(const TFormatSettings& settings);

} // namespace korvale
