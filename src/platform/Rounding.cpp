#include "platform/Rounding.h"

#include "platform/Exception.h"
#include "platform/Literals.h"

#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

// The 80-bit product is worked out in integers: long double has that precision only on some processors, and there
// only while the host leaves the control word alone.

namespace korvale {

namespace {

constexpr int MaxDecimals = 18;
constexpr int DoubleBits = std::numeric_limits<double>::digits;

// Significand * 2^Exponent.
struct TBinary {
    quint64 Significand;
    int Exponent;
};

[[noreturn]] void RaiseOutOfRange(double value)
{
    throw EConvertError(u"The number %1 is out of range"_s.arg(value));
}

quint64 Power(quint64 base, int exponent)
{
    quint64 result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// `dropped` holds the bits below `kept`, aligned to the top.
bool RoundsUp(quint64 kept, quint64 dropped)
{
    constexpr quint64 half = quint64(1) << 63;
    return dropped > half || (dropped == half && (kept & 1) != 0);
}

// The product rounded to a 64-bit significand. Both factors are below 2^53.
TBinary Multiply(quint64 left, quint64 right)
{
    constexpr quint64 lowHalf = 0xFFFF'FFFF;
    const quint64 bottom = (left & lowHalf) * (right & lowHalf);
    const quint64 middle = (left >> 32) * (right & lowHalf) + (left & lowHalf) * (right >> 32) + (bottom >> 32);
    const quint64 high = (left >> 32) * (right >> 32) + (middle >> 32);
    const quint64 low = (middle << 32) | (bottom & lowHalf);
    if (high == 0)
        return {low, 0};

    const int excess = 64 - std::countl_zero(high);
    const quint64 kept = (high << (64 - excess)) | (low >> excess);
    if (!RoundsUp(kept, low << (64 - excess)))
        return {kept, excess};
    return kept + 1 == 0 ? TBinary{quint64(1) << 63, excess + 1} : TBinary{kept + 1, excess};
}

std::optional<quint64> NearestInteger(TBinary number)
{
    const int fractionBits = -number.Exponent;
    if (fractionBits <= 0) {
        if (number.Exponent >= std::countl_zero(number.Significand))
            return std::nullopt;
        return number.Significand << number.Exponent;
    }
    if (fractionBits > 64)
        return 0;
    const quint64 whole = fractionBits == 64 ? 0 : number.Significand >> fractionBits;
    return whole + (RoundsUp(whole, number.Significand << (64 - fractionBits)) ? 1 : 0);
}

} // namespace

qint64 Round(double value)
{
    return RoundScaled(value, 0);
}

qint64 Trunc(double value)
{
    return Round(std::trunc(value));
}

qint64 RoundScaled(double value, int decimals)
{
    if (decimals < 0 || decimals > MaxDecimals)
        throw EArgumentException(u"Cannot round to %1 decimals"_s.arg(decimals));
    if (!std::isfinite(value))
        RaiseOutOfRange(value);

    int exponent = 0;
    const double fraction = std::frexp(std::abs(value), &exponent);
    TBinary product = Multiply(static_cast<quint64>(std::ldexp(fraction, DoubleBits)), Power(5, decimals));
    product.Exponent += exponent - DoubleBits + decimals;

    const std::optional<quint64> magnitude = NearestInteger(product);
    if (!magnitude || !std::in_range<qint64>(*magnitude))
        RaiseOutOfRange(value);
    return value < 0 ? -static_cast<qint64>(*magnitude) : static_cast<qint64>(*magnitude);
}

double RoundToDecimals(int decimals, double value)
{
    const qint64 scaled = RoundScaled(value, decimals);
    return static_cast<double>(scaled) / static_cast<double>(Power(10, decimals));
}

} // namespace korvale
