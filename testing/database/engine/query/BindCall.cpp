/*
 * Translates function calls in a parsed query into SQL text paired with a result type. BindCall
 * picks the route: aggregates, ranking functions and NULL handling become SQL directly, while
 * built-in and user functions are wrapped as callbacks that run for the query. Each route checks
 * its argument count and converts arguments before building the call. Aggregates also read and
 * update flags in the innermost name scope, so binding order matters there.
 */
#include "database/engine/Errors.h"
#include "database/engine/functions/BuiltIns.h"
#include "database/engine/query/Binder.h"
#include "database/engine/values/Conversion.h"

namespace korvale::testdb {
namespace {

bool IsOneOf(const QString& name, std::initializer_list<QStringView> names)
{
    return std::ranges::any_of(names, [&](QStringView each) { return SameName(name, each); });
}

void RequireArguments(const QString& function, std::size_t count, std::size_t least, std::size_t most)
{
    // The message quotes the limit that was broken, the least for too few arguments and the most
    // for too many.
    if (count < least || count > most)
        errors::ArgumentCount.Raise(function, QString::number(count < least ? least : most));
}

TSqlType SumType(const TSqlType& type, bool average)
{
    if (!IsNumeric(type) || type.Kind == TTypeKind::Bit)
        errors::OperandType.Raise(NameOf(type), average ? u"avg"_s : u"sum"_s);
    // Sums get the full precision because many rows can outgrow the column's own. Averages keep at
    // least 6 decimals: decimal(5,2) averages with scale 6.
    if (type.Kind == TTypeKind::Decimal)
        return DecimalType(MaxPrecision, average ? std::max(type.Scale, 6) : type.Scale);
    // Integers are widened to at least int, and averages of them stay integers.
    return FamilyOf(type) == TFamily::Float ? FloatType
        : IsMoney(type)                     ? TSqlType{TTypeKind::Money}
                                            : CommonType(type, IntType);
}

} // namespace

bool TBinder::IsAggregate(const TExpression& expression)
{
    return expression.Kind == TExpressionKind::Call
        && IsOneOf(expression.Object.Text(), {u"count", u"count_big", u"min", u"max", u"sum", u"avg"});
}

TBound TBinder::BindCall(const TExpression& call)
{
    const QString name = call.Object.Text().toLower();
    // Must come before the window check, since aggregates may carry an OVER clause too and
    // BindAggregate handles it. After that, only ranking functions with an ORDER BY may have one.
    if (IsAggregate(call))
        return BindAggregate(call);
    if (call.Window) {
        if (!IsOneOf(name, {u"row_number", u"rank", u"dense_rank"}) || call.Window->OrderBy.empty())
            errors::Unsupported.Raise(u"This OVER clause for "_s + name);
        return {name + u"()"_s + BindWindow(*call.Window), BigIntType};
    }
    // A schema marks a user function, so built-in names are looked up only when no schema is
    // written.
    if (!call.Object.Schema.isEmpty())
        return BindFunction(call);
    if (IsOneOf(name, {u"isnull", u"coalesce", u"nullif"}))
        return BindNullHandling(name, BindAll(call.Operands));
    return BindBuiltIn(call);
}

TBound TBinder::BindBuiltIn(const TExpression& call)
{
    const QString name = call.Object.Name;
    const TBuiltIn* builtIn = FindBuiltIn(name);
    // Values such as @@rowcount arrive here as calls, so an unknown name starting with @ is
    // reported as a variable.
    if (!builtIn)
        (name.startsWith(u'@') ? errors::UndeclaredVariable : errors::UnknownBuiltIn).Raise(name);
    const std::string_view kinds = builtIn->Arguments;
    // Lowercase letters are required arguments and capitals optional ones. The count check also
    // keeps the indexing of kinds below within range.
    const auto required = std::ranges::count_if(kinds, [](char kind) { return std::islower(kind); });
    RequireArguments(name, call.Operands.size(), required, kinds.size());

    std::vector<TBound> arguments;
    std::vector<TSqlType> types;
    for (const TExpressionPtr& operand : call.Operands) {
        arguments.push_back(BindBuiltInArgument(char(std::tolower(kinds[arguments.size()])), *operand));
        // Records the type after conversion, so ResultType and Compute see what the function
        // really receives.
        types.push_back(arguments.back().Type);
    }
    const TSqlType type = builtIn->ResultType(types);
    // The callback runs after this function has returned, so it holds its own copies of the types
    // that TInvocation refers to. It reaches the environment through the binder, which must
    // therefore still exist when the query runs.
    const auto compute = [this, builtIn, types, type](TValues values) {
        const TValue result = builtIn->Compute({values, types, type, FEnvironment});
        // Converting from the type to itself fits the value to the declared length, precision or
        // range.
        return Convert(result, type, type);
    };
    using enum TCallMode;
    // Volatile takes precedence over the NULL rule. A function that does not take NULL leaves that
    // case to the call mode and need not test for it.
    return Call(arguments, type, compute, builtIn->Volatile ? Volatile : builtIn->TakesNull ? Always : NullOnNull);
}

TBound TBinder::BindBuiltInArgument(char kind, const TExpression& argument)
{
    // Must come before Bind, which would treat a word like day as an ordinary expression. The name
    // becomes its index as a constant.
    if (kind == 'p')
        return Constant(DatePartNumber(argument.Text), IntType);
    const TBound value = Bind(argument);
    switch (kind) {
    case 's':
        return CoerceToText(value);
    case 'i':
        return CoerceFamily(value, BigIntType);
    case 'f':
        return CoerceFamily(value, FloatType);
    case 'd':
        return CoerceFamily(value, DateTimeType);
    case 'n':
        // Numbers keep their type so that decimals stay exact; anything else is converted to
        // float.
        return IsNumeric(value.Type) ? value : Coerce(value, FloatType);
    case 'b':
        return FamilyOf(value.Type) == TFamily::Binary ? value : CoerceToText(value);
    default:
        return value;
    }
}

TBound TBinder::BindNullHandling(const QString& name, std::vector<TBound> arguments)
{
    RequireArguments(name, arguments.size(), 2, name == u"coalesce" ? 100 : 2);
    const TBound first = arguments[0];
    if (name == u"nullif") {
        const QString equal = BindComparison(u"="_s, first, arguments[1]).Sql;
        // Both texts are passed in one arg call, so a %1 or %2 inside the first cannot be mistaken
        // for a placeholder.
        return {u"CASE WHEN %1 THEN NULL ELSE %2 END"_s.arg(equal, first.Sql), first.Type};
    }
    // isnull takes the type of its first argument, coalesce one common to all. An untyped first
    // argument tells isnull nothing, so it then follows coalesce.
    const TSqlType type = name == u"isnull" && !first.Untyped ? first.Type : TypeOfAll(arguments);
    for (TBound& argument : arguments)
        argument = Coerce(argument, type);
    // The result can be NULL only if every argument can.
    return {u"coalesce(%1)"_s.arg(List(arguments)), type, std::ranges::all_of(arguments, &TBound::Nullable)};
}

TBound TBinder::BindAggregate(const TExpression& call)
{
    const QString name = call.Object.Name.toLower();
    RequireArguments(name, call.Operands.size(), 1, 1);
    if (FNames.Scopes.empty() || !FNames.Scopes.back().AllowsAggregates)
        errors::MisplacedAggregate.Raise(name);
    const bool counts = name.startsWith(u"count");
    // While the operand is bound, a plain aggregate forbids others inside it, so sum(max(x)) is
    // rejected. With OVER they are allowed, because the window works on rows that are already
    // grouped. The flag was true on entry, so it is set back to true, before BindWindow binds the
    // window's own expressions.
    FNames.Scopes.back().AllowsAggregates = call.Window != nullptr;
    const bool allRows = counts && call.Operands[0]->Kind == TExpressionKind::Star;
    const TBound value = allRows ? TBound{u"*"_s} : Bind(*call.Operands[0]);
    FNames.Scopes.back().AllowsAggregates = true;
    // A windowed aggregate does not by itself turn the query into a grouped one.
    FNames.Scopes.back().HasAggregates |= !call.Window;

    const QString arguments = (call.Distinct ? u"(DISTINCT %1)"_s : u"(%1)"_s).arg(Compared(value))
        + (call.Window ? BindWindow(*call.Window) : QString());
    // count and count_big run the same SQL count and differ only in result type.
    if (counts)
        return {u"count"_s + arguments, name == u"count" ? IntType : BigIntType};
    if (name == u"sum" || name == u"avg") {
        if (call.Window && FamilyOf(value.Type) == TFamily::Decimal)
            errors::Unsupported.Raise(u"A sum of decimals with OVER"_s);
        return BindSum(value, arguments, name == u"avg");
    }
    if (value.Type.Kind == TTypeKind::Bit)
        errors::OperandType.Raise(u"bit"_s, name);
    return {name + arguments, value.Type};
}

TBound TBinder::BindSum(const TBound& value, const QString& arguments, bool average)
{
    const TSqlType type = SumType(value.Type, average);
    const TBound sum{(FamilyOf(type) == TFamily::Decimal ? u"decimal_sum"_s : u"sum"_s) + arguments, type};
    // Passes the total through a conversion to its own type, which applies the type's limits
    // before any division.
    const TBound fitted = Call({sum}, type, [type](TValues v) { return Convert(v[0], type, type); });
    // Sum and count share the same argument text, including DISTINCT and OVER, so they cover the
    // same values. count skips NULL: for 1, NULL and 3 the average is 4 / 2 = 2.
    return average ? Coerce(BindArithmetic(u'/', fitted, {u"count"_s + arguments, IntType}), type) : fitted;
}

QString TBinder::BindWindow(const TWindow& window)
{
    QStringList partition;
    for (const TBound& value : BindAll(window.PartitionBy))
        partition += Compared(value);
    QStringList order;
    for (const TOrderItem& item : window.OrderBy)
        order += Compared(Bind(*item.Value)) + (item.Descending ? u" DESC"_s : QString());
    // The leading space lets callers append the clause directly. Either part may be empty, which
    // leaves a window over all rows.
    return u" OVER (%1 %2)"_s.arg(partition.isEmpty() ? QString() : u"PARTITION BY "_s + partition.join(u','),
        order.isEmpty() ? QString() : u"ORDER BY "_s + order.join(u','));
}

TBound TBinder::BindFunction(const TExpression& call)
{
    const TObject object = FEnvironment.FindObject(call.Object);
    if (!object || object.Kind() != TObjectKind::ScalarFunction)
        errors::UnknownFunction.Raise(call.Object.Text());
    // Captures the routine itself, since the local object is gone by the time the call runs. The
    // Always mode also runs the function for NULL arguments, leaving their handling to its body.
    const auto compute = [this, function = object.Routine](
                             TValues v) { return FEnvironment.CallFunction(*function, v); };
    return Call(BindArguments(*object.Routine, call.Operands), object.Routine->Returns, compute, TCallMode::Always);
}

std::vector<TBound> TBinder::BindArguments(const TRoutine& function, const TExpressions& arguments)
{
    // Arguments cannot be left off even if the parameter has a default; the caller has to write
    // DEFAULT in that place.
    if (arguments.size() != function.Parameters.size())
        errors::FunctionArguments.Raise(function.Object.Name);
    std::vector<TBound> values;
    for (const TParameter& parameter : function.Parameters) {
        // The number of values bound so far is also the index of the next argument.
        const TExpression& argument = *arguments[values.size()];
        const bool defaulted = argument.Kind == TExpressionKind::Default && parameter.Default;
        values.push_back(Coerce(Bind(defaulted ? *parameter.Default : argument), parameter.Type));
    }
    return values;
}

} // namespace korvale::testdb
