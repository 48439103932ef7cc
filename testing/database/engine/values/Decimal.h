#pragma once

// Exact arithmetic on numbers of up to 38 digits. What does not fit is an overflow error.

#include "database/Value.h"

#include <optional>

namespace korvale::testdb {

Int128 PowerOfTen(int exponent);
int DigitCount(Int128 value);

// Digits with an optional sign and point. Nothing if the text is no such number, or too long.
std::optional<TDecimal> ParseDecimal(QStringView text);
QString DecimalText(const TDecimal& value);

// Rounds half away from zero.
TDecimal Rescale(const TDecimal& value, int scale);
Int128 WholePart(const TDecimal& value);
int CompareDecimals(const TDecimal& a, const TDecimal& b);

TDecimal Add(const TDecimal& a, const TDecimal& b);
TDecimal Multiply(const TDecimal& a, const TDecimal& b);
// Cuts the quotient off at `scale`. These two need a divisor other than zero.
TDecimal Divide(const TDecimal& a, const TDecimal& b, int scale);
TDecimal Remainder(const TDecimal& a, const TDecimal& b);

} // namespace korvale::testdb
