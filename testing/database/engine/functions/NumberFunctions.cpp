/*
 * Computes the numeric functions, keeping integers and decimals exact and using floating point
 * only for float arguments, powers, roots and random numbers. Exact makes that choice for Sign,
 * Abs, ToWhole and Round: it yields a decimal, or nothing when the value is a float. The result
 * type is worked out separately from the argument types, and the caller fits the value to it.
 */
#include "database/engine/functions/BuiltIns.h"
#include "database/engine/values/Conversion.h"
#include "database/engine/values/Decimal.h"

#include <QRandomGenerator>

#include <cmath>

namespace korvale::testdb {
namespace {

// Small integer types need the wider result: abs of the smallint -32768 is 32768, which a smallint
// cannot hold.
TSqlType Widened(TTypes types)
{
    return FamilyOf(types[0]) == TFamily::Integer ? CommonType(types[0], IntType) : types[0];
}

// A decimal(5,2) becomes decimal(5,0). The digits freed from the scale leave room for a carry, as
// when 999.99 goes up to 1000.
TSqlType Whole(TTypes types)
{
    return types[0].Kind == TTypeKind::Decimal ? DecimalType(types[0].Precision, 0) : Widened(types);
}

TSqlType Unlimited(TTypes types)
{
    return types[0].Kind == TTypeKind::Decimal ? DecimalType(MaxPrecision, types[0].Scale) : Widened(types);
}

// Nothing for a float.
std::optional<TDecimal> Exact(TCall call)
{
    if (FamilyOf(call.Types[0]) == TFamily::Float)
        return std::nullopt;
    return FamilyOf(call.Types[0]) == TFamily::Integer ? TDecimal{call.Integer(0)} : std::get<TDecimal>(call.Values[0]);
}

std::int64_t Sign(TCall call)
{
    const std::optional<TDecimal> exact = Exact(call);
    // ToWhole and Abs rely on the comparison being exactly -1, 0 or 1. The default decimal stands
    // for zero.
    return exact ? CompareDecimals(*exact, {}) : (call.Float(0) > 0) - (call.Float(0) < 0);
}

TValue Abs(TCall call)
{
    const std::optional<TDecimal> exact = Exact(call);
    return exact ? TValue(Multiply(*exact, {Sign(call)})) : std::abs(call.Float(0));
}

// Up for 1, down for -1.
template <int Direction>
TValue ToWhole(TCall call)
{
    const std::optional<TDecimal> exact = Exact(call);
    if (!exact)
        return Direction > 0 ? std::ceil(call.Float(0)) : std::floor(call.Float(0));
    const TDecimal whole{WholePart(*exact)};
    // For 2.5 the whole part is 2 and the comparison gives 1, so ceiling adds 1 and returns 3,
    // while floor keeps 2. A value that is already whole compares as 0 and stays.
    return CompareDecimals(*exact, whole) == Direction ? Add(whole, {Direction}) : whole;
}

TValue Round(TCall call)
{
    const auto digits = int(std::clamp<std::int64_t>(call.Integer(1), -18, 18));
    const bool truncates = call.Integer(2, 0) != 0;
    if (const std::optional<TDecimal> exact = Exact(call)) {
        if (digits >= exact->Scale)
            return *exact;
        // Rounds or truncates at the wanted digit, then restores the old scale: 123.456 at 1 digit
        // is 123.500 rounded and 123.400 truncated.
        return Rescale(truncates ? Divide(*exact, {1}, digits) : Rescale(*exact, digits), exact->Scale);
    }
    // Negative digits make the factor a fraction: for -2, 1234 becomes 12.34, then 12, then 1200.
    const long double factor = std::pow(10.0L, digits);
    const long double scaled = call.Float(0) * factor;
    return double((truncates ? std::trunc(scaled) : std::round(scaled)) / factor);
}

TValue Power(TCall call)
{
    // The base keeps its own numeric type when bound, so it is converted here; the exponent
    // already arrives as a float.
    return std::pow(std::get<double>(Convert(call.Values[0], call.Types[0], FloatType)), call.Float(1));
}

constexpr TBuiltIn Functions[] = {
    {u"abs", "n", Widened, Abs},
    {u"sign", "n", Widened, [](TCall c) -> TValue { return Sign(c); }},
    {u"ceiling", "n", Whole, ToWhole<1>},
    {u"floor", "n", Whole, ToWhole<-1>},
    {u"round", "niI", Widened, Round},
    {u"power", "nf", Unlimited, Power},
    {u"sqrt", "f", Returns<FloatType>, [](TCall c) -> TValue { return std::sqrt(c.Float(0)); }},
    {u"rand", "", Returns<FloatType>, [](TCall) -> TValue { return QRandomGenerator::system()->generateDouble(); }},
};

} // namespace

std::span<const TBuiltIn> NumberFunctions()
{
    return Functions;
}

} // namespace korvale::testdb
