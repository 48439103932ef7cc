#pragma once

// Dates and times to text and back. Writing a value that is not valid raises EConvertError.

#include "platform/DateTime.h"
#include "platform/FormatSettings.h"

#include <optional>

namespace korvale {

// The letters of a mask, in either case:
//   d dd ddd dddd   day, its short and long name     ddddd dddddd   short and long date
//   m mm mmm mmmm   month; minutes after an hour     yy yyyy        year
//   h hh n nn s ss  hours, minutes, seconds          z zzz          milliseconds
//   t tt            short and long time              c              as DateTimeToStr, like the empty mask
//   am/pm a/p ampm  the twelve-hour clock            / :            the date and the time separator
// Quoted text and every other character are copied.
QString FormatDateTime(QStringView mask, TDateTime value, const TFormatSettings& settings = FormatSettings());

QString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
QString TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// The short date, and the long time unless it is midnight.
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// A date is three numbers in the order of the short date format, or two in the current year. A time is hours, then
// optionally minutes, seconds, milliseconds and AM or PM. A date and time is either of them, or both.
std::optional<TDateTime> TryStrToDate(QStringView text, const TFormatSettings& settings = FormatSettings());
std::optional<TDateTime> TryStrToTime(QStringView text, const TFormatSettings& settings = FormatSettings());
std::optional<TDateTime> TryStrToDateTime(QStringView text, const TFormatSettings& settings = FormatSettings());

// "2016-03-05", optionally followed by "T" or a blank and "08:07:06.123".
std::optional<TDateTime> TryIsoToDateTime(QStringView text);

// These raise EConvertError.
TDateTime StrToDate(QStringView text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToTime(QStringView text, const TFormatSettings& settings = FormatSettings());
TDateTime StrToDateTime(QStringView text, const TFormatSettings& settings = FormatSettings());

} // namespace korvale
