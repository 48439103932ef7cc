#include "database/engine/Errors.h"
#include "database/engine/query/Binder.h"
#include "database/engine/values/Arithmetic.h"
#include "database/engine/values/Collation.h"
#include "database/engine/values/Conversion.h"
#include "database/engine/values/Decimal.h"

#include <QVarLengthArray>

namespace korvale::testdb {
namespace {

// Beside a decimal, an integer literal counts only the digits that it has.
TSqlType OperandType(const TBound& operand, const TBound& other)
{
    const auto* integer = operand.Constant ? std::get_if<std::int64_t>(&*operand.Constant) : nullptr;
    if (operand.Untyped)
        return other.Type;
    return integer && other.Type.Kind == TTypeKind::Decimal ? DecimalType(DigitCount(*integer), 0) : operand.Type;
}

QString LiteralPrefix(const QString& pattern, const QString& escape)
{
    const QString special = u"%_["_s + escape;
    const auto end = std::ranges::find_if(pattern, [&](QChar c) { return special.contains(c); });
    return pattern.left(end - pattern.begin());
}

} // namespace

TBinder::TBinder(IEnvironment& environment)
    : FEnvironment(environment)
{
}

TBound TBinder::Bind(const TExpression& expression)
{
    using enum TExpressionKind;
    const auto operand = [&](int index) { return Bind(*expression.Operands[index]); };
    switch (expression.Kind) {
    case Literal: {
        TBound literal = Constant(expression.Value, expression.Type);
        literal.Nullable = false;
        return literal;
    }
    case Null:
        return {.Sql = u"NULL"_s, .Untyped = true, .Constant = TValue()};
    case Column:
        return BindColumn(expression);
    case Variable:
        return BindVariable(expression);
    case Arithmetic:
        return BindArithmetic(expression.Text[0].unicode(), operand(0), operand(1));
    case Negation:
        return BindNegation(operand(0));
    case TExpressionKind::Call:
        return BindCall(expression);
    case Cast:
        return BindCast(expression);
    case Case:
        return BindCase(expression);
    case Subquery:
        return BindSubquery(*expression.Query);
    case Comparison:
        return BindComparison(expression.Text, operand(0), operand(1));
    case Logical: {
        // Without needless parentheses, a long chain does not overflow SQLite's parser.
        const bool chained = expression.Operands[0]->Kind == Logical && expression.Operands[0]->Text == expression.Text;
        const QString left = operand(0).Sql;
        return {u"(%1 %2 %3)"_s.arg(chained ? left.mid(1).chopped(1) : left, expression.Text, operand(1).Sql)};
    }
    case Not:
        return {u"(NOT %1)"_s.arg(operand(0).Sql)};
    case TExpressionKind::IsNull:
        return {u"(%1 IS NULL)"_s.arg(operand(0).Sql)};
    case Like:
        return BindLike(expression);
    case In:
        return BindIn(expression);
    case Exists:
        return {u"EXISTS (%1)"_s.arg(Bind(*expression.Query).Sql)};
    default:
        errors::Syntax.Raise(expression.Kind == Star ? u"*"_s : u"DEFAULT"_s);
    }
}

std::vector<TBound> TBinder::BindAll(const TExpressions& expressions)
{
    std::vector<TBound> values;
    for (const TExpressionPtr& expression : expressions)
        values.push_back(Bind(*expression));
    return values;
}

TBound TBinder::Constant(const TValue& value, const TSqlType& type)
{
    FProgram.Constants.push_back(value);
    return {.Sql = u'?' + QString::number(FProgram.Constants.size()), .Type = type, .Constant = value};
}

QString TBinder::List(const std::vector<TBound>& values)
{
    QStringList texts;
    for (const TBound& value : values)
        texts += value.Sql;
    return texts.join(u", ");
}

TBound TBinder::Call(std::vector<TBound> arguments, const TSqlType& type, TCompute compute, TCallMode mode)
{
    if (mode == TCallMode::NullOnNull) {
        compute = [inner = std::move(compute)](TValues values) {
            return std::any_of(values.begin(), values.end(), IsNull) ? TValue() : inner(values);
        };
    }
    AbsorbFirstArgument(arguments, compute);
    const std::size_t number = FProgram.Callbacks.size();
    FProgram.Callbacks.push_back({{}, std::move(compute)});
    for (const TBound& argument : arguments)
        FProgram.Callbacks.back().ArgumentTypes.push_back(argument.Type);
    const QString list = QString::number(number) + (arguments.empty() ? QString() : u", "_s + List(arguments));
    if (mode == TCallMode::Volatile)
        return {u"tsql_volatile(%1)"_s.arg(list), type};
    const QString sql = u"tsql(%1)"_s.arg(list);
    FCallSites.insert(sql, {std::move(arguments), number});
    return {sql, type};
}

// Makes one call of f(g(a, b), c), because SQLite's parser has no room for twenty nested ones, as in a + b + c...
void TBinder::AbsorbFirstArgument(std::vector<TBound>& arguments, TCompute& compute) const
{
    constexpr std::size_t MaxArguments = 120;
    const auto site = arguments.empty() ? FCallSites.end() : FCallSites.find(arguments[0].Sql);
    if (site == FCallSites.end() || site->Arguments.size() + arguments.size() > MaxArguments)
        return;
    arguments.erase(arguments.begin());
    arguments.insert(arguments.begin(), site->Arguments.begin(), site->Arguments.end());
    compute = [this, inner = site->Callback, count = site->Arguments.size(), outer = std::move(compute)](TValues v) {
        QVarLengthArray<TValue, 4> values{FProgram.Callbacks[inner].Compute(v.first(count))};
        values.append(v.data() + count, qsizetype(v.size() - count));
        return outer({values.data(), std::size_t(values.size())});
    };
}

TBound TBinder::Coerce(const TBound& value, const TSqlType& type)
{
    if (value.Untyped)
        return {value.Sql, type};
    if (value.Type == type)
        return value;
    RequireConvertible(value.Type, type, false);
    TBound converted = Call({value}, type, [from = value.Type, type](TValues v) { return Convert(v[0], from, type); });
    converted.Nullable = value.Nullable;
    return converted;
}

// Leaves a column as it is where it can, so that its index stays of use.
TBound TBinder::CoerceFamily(const TBound& value, const TSqlType& type)
{
    return !value.Untyped && FamilyOf(value.Type) == FamilyOf(type) ? value : Coerce(value, type);
}

TBound TBinder::CoerceToText(const TBound& value)
{
    return CoerceFamily(value, {TTypeKind::VarChar, value.Type.Length != 0 ? value.Type.Length : 41});
}

TSqlType TBinder::TypeOfAll(const std::vector<TBound>& values)
{
    std::optional<TSqlType> type;
    for (const TBound& value : values) {
        if (!value.Untyped)
            type = type ? CommonType(*type, value.Type) : value.Type;
    }
    return type.value_or(IntType);
}

QString TBinder::Compared(const TBound& value)
{
    if (IsLegacyLargeObject(value.Type))
        errors::LegacyComparison.Raise();
    return value.Sql + CollateClause(value.Type);
}

TBound TBinder::BindVariable(const TExpression& variable)
{
    const QString name = variable.Text;
    if (FNames.Parameters.contains(name))
        return FNames.Parameters.value(name);
    if (!FAssignedVariables.contains(name))
        return Constant(FEnvironment.Variable(name), variable.Type);
    // "select @list = @list + name from ..." sees the value that the row before left.
    return Call(
        {}, variable.Type, [this, name](TValues) { return FEnvironment.Variable(name); }, TCallMode::Volatile);
}

TBound TBinder::BindArithmetic(char16_t operation, TBound left, TBound right)
{
    const TSqlType type = ArithmeticType(operation, OperandType(left, right), OperandType(right, left));
    const TSqlType common = TypeOfAll({left, right});
    return Call({CoerceFamily(left, common), CoerceFamily(right, common)}, type,
        [operation, type](TValues v) { return Calculate(operation, v[0], v[1], type); });
}

TBound TBinder::BindNegation(const TBound& value)
{
    if (!IsNumeric(value.Type))
        errors::OperandType.Raise(NameOf(value.Type), u"minus"_s);
    const TSqlType type =
        FamilyOf(value.Type) == TFamily::Integer ? CommonType(value.Type, {TTypeKind::SmallInt}) : value.Type;
    return Call({value}, type, [type, zero = Convert(std::int64_t{0}, IntType, type)](TValues v) {
        return Calculate(u'-', zero, v[0], type);
    });
}

TBound TBinder::BindCast(const TExpression& cast)
{
    std::vector<TBound> arguments = BindAll(cast.Operands);
    if (!arguments[0].Untyped)
        RequireConvertible(arguments[0].Type, cast.Type, true);
    if (arguments.size() > 1)
        arguments[1] = Coerce(arguments[1], IntType);
    return Call(
        arguments, cast.Type, [from = arguments[0].Type, to = cast.Type, tries = cast.Text == u"try"](TValues v) {
            try {
                return Convert(v[0], from, to, v.size() > 1 ? int(std::get<std::int64_t>(v[1])) : NoStyle);
            } catch (const ESqlError&) {
                if (!tries)
                    throw;
                return TValue();
            }
        });
}

TBound TBinder::BindCase(const TExpression& choice)
{
    const std::vector<TBound> parts = BindAll(choice.Operands);
    std::vector<TBound> results{parts.back()};
    for (std::size_t index = 1; index < parts.size(); index += 2)
        results.push_back(parts[index]);
    const TSqlType type = TypeOfAll(results);
    QString sql = u"CASE"_s;
    for (std::size_t index = 1; index < parts.size(); index += 2)
        sql += u" WHEN %1 THEN %2"_s.arg(parts[index - 1].Sql, Coerce(parts[index], type).Sql);
    sql += u" ELSE %1 END"_s.arg(Coerce(parts.back(), type).Sql);
    return {sql, type, std::ranges::any_of(results, &TBound::Nullable)};
}

TBound TBinder::BindComparison(const QString& operation, const TBound& left, const TBound& right)
{
    const TSqlType type = TypeOfAll({left, right});
    return {u"(%1 %2 %3)"_s.arg(Compared(CoerceFamily(left, type)), operation, Compared(CoerceFamily(right, type)))};
}

TBound TBinder::BindLike(const TExpression& like)
{
    std::vector<TBound> operands = BindAll(like.Operands);
    for (TBound& operand : operands)
        operand = CoerceToText(operand);
    const TBound match = Call(operands, BitType, [](TValues v) {
        const QString escape = v.size() > 2 ? std::get<QString>(v[2]) : QString();
        return std::int64_t{
            MatchesLike(std::get<QString>(v[0]), std::get<QString>(v[1]), escape.isEmpty() ? QChar() : escape[0])};
    });

    // The fixed start of a pattern is a range that an index can find.
    const auto known = [&](std::size_t index) {
        return operands[index].Constant ? std::get_if<QString>(&*operands[index].Constant) : nullptr;
    };
    if (!operands[0].Table || !known(1) || !known(operands.size() - 1) || IsLegacyLargeObject(operands[0].Type))
        return match;
    const QString prefix = LiteralPrefix(*known(1), operands.size() > 2 ? *known(2) : QString());
    if (prefix.isEmpty())
        return match;
    return {u"(%1 BETWEEN %2 AND %3 AND %4)"_s.arg(Compared(operands[0]), Constant(prefix, LongTextType).Sql,
        Constant(prefix + LastCharacter, LongTextType).Sql, match.Sql)};
}

TBound TBinder::BindIn(const TExpression& in)
{
    std::vector<TBound> values = BindAll(in.Operands);
    QString from;
    if (in.Query) {
        const TBoundSelect select = Wrap(BindSingleColumn(*in.Query));
        values.push_back(select.Items[0].Value);
        from = select.Clauses;
    }
    const TSqlType type = TypeOfAll(values);
    for (TBound& value : values)
        value = CoerceFamily(value, type);
    const QString members = List({values.begin() + 1, values.end()});
    return {u"(%1 IN (%2))"_s.arg(Compared(values[0]), in.Query ? u"SELECT "_s + members + from : members)};
}

TBoundQuery TBinder::BindSingleColumn(const TQuery& query)
{
    TBoundQuery bound = Bind(query);
    if (bound.Columns.size() != 1)
        errors::SubqueryWidth.Raise();
    return bound;
}

TBound TBinder::BindSubquery(const TQuery& query)
{
    const TBoundQuery bound = BindSingleColumn(query);
    const TSqlType type = bound.Columns[0].Value.Type;
    const auto only = [](TValues v) {
        if (std::get<std::int64_t>(v[1]) > 1)
            errors::SubqueryRows.Raise();
        return v[0];
    };
    const TBound value = Call({{u"max(c0)"_s, type}, {u"count(*)"_s}}, type, only, TCallMode::Always);
    return {u"(SELECT %1 FROM (%2))"_s.arg(value.Sql, bound.Sql), type};
}

} // namespace korvale::testdb
