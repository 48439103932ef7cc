/*
 * Finds the result type of a binary operator and then computes its value. ArithmeticType() must
 * come first: it refuses operators that the common type lacks, and Calculate() relies on that, as
 * its helpers do not check again. Calculate() works in the type's family, where a result may be
 * too large or too long for the type, and has Convert() bring it to the final type.
 */
#include "database/engine/values/Arithmetic.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Conversion.h"
#include "database/engine/values/Decimal.h"
#include "database/engine/values/Timestamp.h"

namespace korvale::testdb {
namespace {

using enum TTypeKind;

QStringView OperatorsOf(const TSqlType& type)
{
    if (IsLegacyLargeObject(type))
        return {};
    switch (FamilyOf(type)) {
    case TFamily::Integer:
        // Bits have the bitwise operators but no arithmetic.
        return type.Kind == Bit ? QStringView(u"&|^") : QStringView(u"+-*/%&|^");
    case TFamily::Float:
        return u"+-*/";
    case TFamily::Decimal:
        return u"+-*/%";
    case TFamily::Timestamp:
        return type.Kind == DateTime || type.Kind == SmallDateTime ? QStringView(u"+-") : QStringView();
    case TFamily::Text:
    case TFamily::Binary:
        return u"+";
    default:
        return {};
    }
}

// Sizes the result so that digits are kept where possible. For decimal(5,2) and decimal(4,1), `*`
// asks for (10,3); `/` takes scale max(6, 2+4+1) = 7 and precision 5-2+1+7 = 11.
TSqlType DecimalResult(char16_t operation, const TSqlType& a, const TSqlType& b)
{
    if (operation == u'*')
        return DecimalType(a.Precision + b.Precision + 1, a.Scale + b.Scale);
    if (operation == u'/') {
        const int scale = std::max(6, a.Scale + b.Precision + 1);
        return DecimalType(a.Precision - a.Scale + b.Scale + scale, scale);
    }
    const TSqlType common = CommonType(a, b);
    // One more digit makes room for a carry, up to the largest precision; the scale stays that of
    // the common type.
    return DecimalType(std::min(common.Precision + 1, MaxPrecision), common.Scale);
}

TSqlType ConcatenationType(const TSqlType& common, const TSqlType& a, const TSqlType& b)
{
    const TTypeKind kind = FamilyOf(common) == TFamily::Binary ? VarBinary : IsUnicode(common) ? NVarChar : VarChar;
    if (IsUnbounded(common))
        return {kind, MaxLength};
    // varchar(10) + nvarchar(20) gives nvarchar(30), and varchar(5000) + varchar(5000) stops at
    // 8000. The result is of variable length even for operands of fixed length.
    return {kind, std::min(a.Length + b.Length, kind == NVarChar ? 4000 : 8000)};
}

template <typename TNumber>
TNumber Divisor(TNumber value)
{
    if (value == 0)
        errors::DivideByZero.Raise();
    return value;
}

template <typename TNumber>
TNumber BasicOperation(char16_t operation, TNumber a, TNumber b)
{
    // Divisor() runs only when the division is chosen, so a zero on the right of `+` is no error.
    // Any operator other than `+`, `-` and `*` ends up as a division here.
    return operation == u'+' ? a + b : operation == u'-' ? a - b : operation == u'*' ? a * b : a / Divisor(b);
}

// The operands come from 64-bit values, so 128 bits hold even the largest product, at most 2^126.
// Division drops the fraction: 7 / 2 is 3.
Int128 IntegerOperation(char16_t operation, Int128 a, Int128 b)
{
    switch (operation) {
    case u'%':
        return a % Divisor(b);
    case u'&':
        return a & b;
    case u'|':
        return a | b;
    case u'^':
        return a ^ b;
    default:
        return BasicOperation(operation, a, b);
    }
}

TDecimal DecimalOperation(char16_t operation, const TDecimal& a, const TDecimal& b, int scale)
{
    if (operation == u'+' || operation == u'-')
        return Add(a, {operation == u'+' ? b.Unscaled : -b.Unscaled, b.Scale});
    if (operation == u'*')
        return Multiply(a, b);
    // Called just for its error on zero; both `/` and `%` need it.
    Divisor(b.Unscaled);
    return operation == u'/' ? Divide(a, b, scale) : Remainder(a, b);
}

TValue Unfitted(char16_t operation, const TValue& left, const TValue& right, const TSqlType& type)
{
    using std::get;
    switch (FamilyOf(type)) {
    case TFamily::Integer:
        // The exact result travels as a decimal because it may not fit the integer type yet:
        // 2000000000 + 2000000000 reaches Convert() as 4000000000, not as a wrapped number.
        return TDecimal{IntegerOperation(operation, get<std::int64_t>(left), get<std::int64_t>(right))};
    case TFamily::Float:
        return BasicOperation(operation, get<double>(left), get<double>(right));
    case TFamily::Decimal:
        return DecimalOperation(operation, get<TDecimal>(left), get<TDecimal>(right), AsDecimalType(type).Scale);
    case TFamily::Timestamp:
        // Both operands are timestamps by now, so a sum adds two tick totals.
        return FromTotalTicks(
            BasicOperation(operation, TotalTicks(get<TTimestamp>(left)), TotalTicks(get<TTimestamp>(right))));
    case TFamily::Binary:
        return get<QByteArray>(left) + get<QByteArray>(right);
    default:
        return get<QString>(left) + get<QString>(right);
    }
}

} // namespace

TSqlType ArithmeticType(char16_t operation, const TSqlType& left, const TSqlType& right)
{
    const TSqlType common = CommonType(left, right);
    if (!OperatorsOf(common).contains(QChar(operation)))
        errors::OperandType.Raise(NameOf(common), QChar(operation));
    if (common.Kind == Decimal) {
        // Numeric operands keep their own precision and scale, from which DecimalResult() sizes
        // the result. Others, such as text, have none and take the common type.
        const auto exact = [&](const TSqlType& type) { return IsNumeric(type) ? AsDecimalType(type) : common; };
        return DecimalResult(operation, exact(left), exact(right));
    }
    // A length marks text and binary types, for which OperatorsOf() has let through only `+`.
    return common.Length != 0 ? ConcatenationType(common, left, right) : common;
}

TValue Calculate(char16_t operation, const TValue& left, const TValue& right, const TSqlType& type)
{
    return Convert(Unfitted(operation, left, right, type), type, type);
}

} // namespace korvale::testdb
