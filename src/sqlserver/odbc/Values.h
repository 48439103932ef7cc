#pragma once

// Dates and decimals between the driver's forms and ours.

#include "platform/Currency.h"
#include "platform/DateTime.h"
#include "sqlserver/odbc/Api.h"

#include <string_view>

namespace korvale::odbc {

/// To the nearest millisecond of the same second.
TDateTime DateTimeOf(const SQL_TIMESTAMP_STRUCT& timestamp);
TDateTime TimeOfDayOf(const SQL_TIMESTAMP_STRUCT& timestamp);
SQL_TIMESTAMP_STRUCT TimestampOf(TDateTime value);

/// Room for the text of any decimal.
inline constexpr int DecimalTextSize = 48;

/// Of a decimal as drivers write it: "-12.5000", ".25".
TCurrency CurrencyOf(std::string_view decimal);
double FloatOf(std::string_view decimal);
QByteArray DecimalOf(TCurrency amount);

} // namespace korvale::odbc
