#pragma once

// Rounding with ties to even, whatever mode and precision the host has set the processor to.

#include <QtGlobal>

namespace korvale {

// These raise EConvertError for what is no number or does not fit 64 bits.
qint64 Round(double value);
qint64 Trunc(double value);

// Round(value * 10^decimals), the product being formed in 80-bit precision. Decimals run from 0 to 18.
qint64 RoundScaled(double value, int decimals);

// RoundScaled divided by 10^decimals again. At two decimals 1.005 gives 1.00, 0.125 gives 0.12 and 0.135 gives 0.14.
double RoundToDecimals(int decimals, double value);

} // namespace korvale
