#pragma once

// Dates and times as OLE automation values: days since 30 December 1899, the time of day as the fraction.
// Before that day the whole part counts back while the fraction still counts forward: -1.25 is 29 December, 06:00.

#include <QDateTime>
#include <QVariant>

#include <compare>

namespace korvale {

inline constexpr qint64 MSecsPerDay = 86'400'000;

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr explicit TDateTime(double oleValue)
        : FValue(oleValue)
    {
    }

    // The wall-clock reading; time zones play no part. An invalid argument raises EConvertError.
    static TDateTime From(QDate date, QTime time = QTime(0, 0));
    static TDateTime From(QTime time);
    static TDateTime From(const QDateTime& dateTime);
    static TDateTime FromMSecs(qint64 sinceDayZero);

    constexpr double Value() const { return FValue; }

    // A number within the years 1 to 9999. What decodes any other value raises EConvertError.
    bool IsValid() const;

    // Decoding rounds to the millisecond first, so that 08:07:06 never reads as 08:07:05.
    qint64 ToMSecs() const;
    QDate Date() const;
    QTime Time() const;
    QDateTime ToQDateTime() const; // In UTC, where every reading exists exactly once.

    TDateTime AddDays(qint64 days) const;
    TDateTime AddMSecs(qint64 milliseconds) const;

    operator QVariant() const;
    friend constexpr auto operator<=>(
        TDateTime, TDateTime) = default; // NOLINT(modernize-use-nullptr): a defaulted comparison

private:
    double FValue = 0;
};

// These raise EConvertError for a day or a time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond = 0);

TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);
bool HasTimePart(TDateTime value);

// Negative when `to` is the earlier one.
qint64 MSecsBetween(TDateTime from, TDateTime to);

QDebug operator<<(QDebug debug, TDateTime value);

} // namespace korvale

Q_DECLARE_TYPEINFO(korvale::TDateTime, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(korvale::TDateTime)
