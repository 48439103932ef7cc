#pragma once

// A finite number as decimal digits, on which all number formats do their rounding.

#include "platform/Currency.h"

#include <QString>

namespace korvale {

// The value is 0.Digits * 10^Exponent. Digits has no zero at either end, and is empty for zero.
struct TDecimal {
    static TDecimal From(double value); // To 18 significant digits.
    static TDecimal From(TCurrency value);

    bool IsZero() const { return Digits.isEmpty(); }

    // Halves go away from zero. What rounds to zero loses its sign.
    TDecimal RoundedToDigits(int count) const;
    TDecimal RoundedToDecimals(int count) const { return RoundedToDigits(Exponent + count); }

    QString WholeDigits() const; // Empty below one.
    QString FractionDigits() const;

    QString Digits;
    int Exponent = 0;
    bool Negative = false;
};

// "NAN", "INF" or "-INF".
QString NonFiniteText(double value);

} // namespace korvale
