/*
 * Does exact decimal arithmetic on a 128-bit integer, Unscaled, and the count of its digits after
 * the point, Scale. Operations on two numbers bring them to a shared scale or derive the new one
 * from both. Product, Sum and PowerOfTen turn overflow into an error, whereas ParseDecimal returns
 * nothing, so that its caller can choose the error.
 */
#include "database/engine/values/Decimal.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Types.h"

#include <array>

namespace korvale::testdb {
namespace {

// Holds ten to the power of 0 up to MaxPrecision, built at compile time, where an overflow would
// not compile.
constexpr auto Powers = [] {
    std::array<Int128, MaxPrecision + 1> powers{1};
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
        powers[exponent] = powers[exponent - 1] * 10;
    return powers;
}();

void RequireFit(bool fits)
{
    if (!fits)
        errors::Overflow.Raise(u"numeric"_s);
}

// Guards the 128-bit range, not a declared precision; ToDecimal checks that on the final result.
Int128 Product(Int128 a, Int128 b)
{
    Int128 product = 0;
    RequireFit(!__builtin_mul_overflow(a, b, &product));
    return product;
}

Int128 Sum(Int128 a, Int128 b)
{
    Int128 sum = 0;
    RequireFit(!__builtin_add_overflow(a, b, &sum));
    return sum;
}

// The lowest Int128 has no positive counterpart and must not be passed.
Int128 Magnitude(Int128 value)
{
    return value < 0 ? -value : value;
}

} // namespace

// The exponent must not be negative, as only the upper end is checked.
Int128 PowerOfTen(int exponent)
{
    RequireFit(exponent <= MaxPrecision);
    return Powers[exponent];
}

int DigitCount(Int128 value)
{
    // The index of the first power above the number equals its count of digits: for 999 that is
    // 1000, at index 3. Zero would give 0 and is raised to 1.
    return std::max(int(std::ranges::upper_bound(Powers, Magnitude(value)) - Powers.begin()), 1);
}

std::optional<TDecimal> ParseDecimal(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    TDecimal value;
    bool point = false;
    for (const QChar c : text) {
        const int digit = c.unicode() - u'0';
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (digit < 0 || digit > 9)
            return std::nullopt;
        // Below 10^37 there is room for one more digit. After that, digits behind the point are
        // dropped without rounding, but one before the point would change the magnitude, so the
        // text is refused. Leading zeros use up no room.
        if (value.Unscaled < Powers[MaxPrecision - 1] && value.Scale < MaxPrecision)
            value = {value.Unscaled * 10 + digit, value.Scale + point};
        else if (!point)
            return std::nullopt;
    }
    // Refuses a text without digits, such as a lone sign or point, while "5." and ".5" pass.
    if (text.size() == qsizetype(point))
        return std::nullopt;
    return TDecimal{negative ? -value.Unscaled : value.Unscaled, value.Scale};
}

QString DecimalText(const TDecimal& value)
{
    // Large enough for the scale of a product of two numbers at full scale: 77 digits, a point and
    // a sign.
    std::array<char, 2 * MaxPrecision + 4> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* first = end;
    Int128 rest = Magnitude(value.Unscaled);
    // Writes from the last digit backwards and goes on until one digit stands before the point, so
    // 5 at scale 2 gives "0.05" and zero still gives a digit.
    for (int written = 0; rest > 0 || written <= value.Scale; ++written, rest /= 10) {
        if (written == value.Scale && written > 0)
            *--first = '.';
        *--first = char('0' + int(rest % 10));
    }
    if (value.Unscaled < 0)
        *--first = '-';
    return QString::fromLatin1(first, end - first);
}

TDecimal Rescale(const TDecimal& value, int scale)
{
    if (scale == value.Scale)
        return value;
    if (scale > value.Scale)
        return {Product(value.Unscaled, PowerOfTen(scale - value.Scale)), scale};
    const Int128 divisor = PowerOfTen(value.Scale - scale);
    // Division cuts towards zero and the remainder keeps the sign, hence the magnitude. From -2.5
    // to scale 0, -25 / 10 is -2 with a remainder of -5, which moves the result to -3.
    const bool away = Magnitude(value.Unscaled % divisor) >= divisor / 2;
    return {value.Unscaled / divisor + (!away ? 0 : value.Unscaled < 0 ? -1 : 1), scale};
}

Int128 WholePart(const TDecimal& value)
{
    return value.Unscaled / PowerOfTen(value.Scale);
}

int CompareDecimals(const TDecimal& a, const TDecimal& b)
{
    const int scale = std::max(a.Scale, b.Scale);
    const auto parts = [scale](const TDecimal& value) {
        // Comparing whole parts first and fractions second avoids the overflow that Rescale could
        // raise for a large number beside one of high scale. Both parts carry the sign, so -1.5
        // sorts before -1.25 as (-1, -50) before (-1, -25).
        return std::pair(WholePart(value), value.Unscaled % Powers[value.Scale] * Powers[scale - value.Scale]);
    };
    const auto order = parts(a) <=> parts(b);
    return order < 0 ? -1 : order > 0;
}

TDecimal Add(const TDecimal& a, const TDecimal& b)
{
    const int scale = std::max(a.Scale, b.Scale);
    return {Sum(Rescale(a, scale).Unscaled, Rescale(b, scale).Unscaled), scale};
}

TDecimal Multiply(const TDecimal& a, const TDecimal& b)
{
    return {Product(a.Unscaled, b.Unscaled), a.Scale + b.Scale};
}

TDecimal Divide(const TDecimal& a, const TDecimal& b, int scale)
{
    // Long division: each turn brings down a zero and appends one digit, so 1 / 3 at scale 2 goes
    // 0, 3, 33. The starting scale may be negative, as in 100 / 0.25, which starts at 4 with scale
    // -2 and reaches 400. If it starts above the target, the last line cuts the surplus.
    TDecimal quotient{a.Unscaled / b.Unscaled, a.Scale - b.Scale};
    Int128 rest = a.Unscaled % b.Unscaled;
    for (; quotient.Scale < scale; ++quotient.Scale) {
        rest = Product(rest, 10);
        quotient.Unscaled = Sum(Product(quotient.Unscaled, 10), rest / b.Unscaled);
        rest %= b.Unscaled;
    }
    return {quotient.Unscaled / PowerOfTen(quotient.Scale - scale), scale};
}

// The result takes the sign of the dividend, as % does: -7 and 3 give -1.
TDecimal Remainder(const TDecimal& a, const TDecimal& b)
{
    const int scale = std::max(a.Scale, b.Scale);
    return {Rescale(a, scale).Unscaled % Rescale(b, scale).Unscaled, scale};
}

} // namespace korvale::testdb
