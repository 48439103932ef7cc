/*
 * Builds expression trees by recursive descent, with one method for each level of precedence: OR,
 * AND, NOT, predicates, sums, products, signs and primaries. Conditions and values travel through
 * the same chain, because an opening parenthesis does not tell which of them follows.
 * RequireValue() and RequireCondition() then check the result wherever only one of them fits.
 * Variables must be declared before an expression names them, as their type is copied into the
 * node. Finished nodes are immutable and shared, so one node may have several parents.
 */
#include "database/engine/Errors.h"
#include "database/engine/syntax/QueryParser.h"
#include "database/engine/values/Conversion.h"
#include "database/engine/values/Decimal.h"

namespace korvale::testdb {
namespace {

using Kind = TExpressionKind;

TExpression Constant(const TSqlType& type, TValue value)
{
    return {.Kind = Kind::Literal, .Type = type, .Value = std::move(value)};
}

// An exponent makes a float, and whatever fits a 32-bit integer an int. The rest is decimal:
// 2147483648 is one too large for int, and 0.05 has the unscaled value 5 with scale 2, so its
// precision is raised from 1 to 2.
TExpression NumberConstant(const QString& text)
{
    if (text.contains(u'e'))
        return Constant({TTypeKind::Float}, text.toDouble());
    bool isInt = false;
    if (const int value = text.toInt(&isInt); isInt)
        return Constant({TTypeKind::Int}, std::int64_t{value});
    const std::optional<TDecimal> value = ParseDecimal(text);
    if (!value)
        errors::Overflow.Raise(u"numeric"_s);
    return Constant(DecimalType(std::max(DigitCount(value->Unscaled), value->Scale), value->Scale), *value);
}

// Text() includes the schema, so a function written with a schema prefix does not match.
bool TakesDatePart(const TObjectName& function)
{
    return QStringList{u"dateadd"_s, u"datediff"_s, u"datepart"_s}.contains(function.Text(), Qt::CaseInsensitive);
}

} // namespace

TExpressionPtr TQueryParser::Node(TExpression expression)
{
    return std::make_shared<const TExpression>(std::move(expression));
}

// Names are stored in lower case, so @Id and @ID are the same variable and the second declaration
// fails.
void TQueryParser::DeclareVariable(const QString& name, const TSqlType& type)
{
    if (FVariables.contains(name.toLower()))
        errors::VariableTwice.Raise(name);
    FVariables.insert(name.toLower(), type);
}

TExpressionPtr TQueryParser::Variable()
{
    if (!At(TTokenKind::Variable))
        FailHere();
    const QString name = Peek().Text.toLower();
    if (!FVariables.contains(name))
        errors::UndeclaredVariable.Raise(Peek().Text);
    // Consumed only after the lookup, so that on failure the current token, from which Batch()
    // takes the line, is still the variable.
    Take();
    return Node({.Kind = Kind::Variable, .Text = name, .Type = FVariables.value(name)});
}

// The expression has been consumed by now, so a failure is reported at the token after it.
// RequireCondition() does the same.
TExpressionPtr TQueryParser::RequireValue(TExpressionPtr expression) const
{
    if (expression->IsCondition() || expression->Kind == Kind::Star)
        FailHere();
    return expression;
}

TExpressionPtr TQueryParser::RequireCondition(TExpressionPtr expression) const
{
    if (!expression->IsCondition())
        errors::NotACondition.Raise(Peek().Text);
    return expression;
}

// Starts at Sum(), so it stops before a comparison, AND or OR. A condition can still arrive from
// within parentheses and is refused.
TExpressionPtr TQueryParser::Value()
{
    return RequireValue(Sum());
}

TExpressionPtr TQueryParser::Condition()
{
    return RequireCondition(Disjunction());
}

TExpressionPtr TQueryParser::ValueOrDefault()
{
    return Accept("default") ? Node({Kind::Default}) : Value();
}

TExpressions TQueryParser::ParenthesisedValues()
{
    Expect("(");
    // An empty list is accepted here; a caller that needs a value has to check for it, as IN does.
    TExpressions values = At(")") ? TExpressions() : CommaList([&] { return ValueOrDefault(); });
    Expect(")");
    return values;
}

bool TQueryParser::AtAssignmentOperator(int ahead) const
{
    return At("=", ahead) || At("+=", ahead) || At("-=", ahead) || At("*=", ahead) || At("/=", ahead);
}

TExpressionPtr TQueryParser::AssignedValue(const TExpressionPtr& target)
{
    if (!AtAssignmentOperator(0))
        FailHere();
    // Without its last character, "+=" leaves "+" and "=" leaves nothing. So @a += 2 becomes the
    // sum of @a and 2, with the target node reused as an operand, and DEFAULT is possible only
    // after a plain "=".
    const QString operation = Take().Text.chopped(1);
    return operation.isEmpty() ? ValueOrDefault() : Node({Kind::Arithmetic, operation, {target, Value()}});
}

TExpressionPtr TQueryParser::Disjunction()
{
    // A lone operand is passed up unchecked, since it may be a plain value in parentheses. Only
    // when OR follows must both sides be conditions. Conjunction() works the same way.
    TExpressionPtr left = Conjunction();
    while (Accept("or"))
        left = Node({Kind::Logical, u"OR"_s, {RequireCondition(left), RequireCondition(Conjunction())}});
    return left;
}

TExpressionPtr TQueryParser::Conjunction()
{
    TExpressionPtr left = Negation();
    while (Accept("and"))
        left = Node({Kind::Logical, u"AND"_s, {RequireCondition(left), RequireCondition(Negation())}});
    return left;
}

TExpressionPtr TQueryParser::Negation()
{
    // NOT takes the next predicate only: NOT a = 1 AND b = 2 negates just the first comparison.
    return Accept("not") ? Node({Kind::Not, {}, {RequireCondition(Negation())}}) : Predicate();
}

TExpressionPtr TQueryParser::Predicate()
{
    if (Accept("exists"))
        return Node({.Kind = Kind::Exists, .Query = Subquery()});
    const TExpressionPtr left = Sum();
    // A condition here came out of parentheses and is complete, so no operator may follow it.
    if (left->IsCondition())
        return left;
    for (const std::string_view comparison : {"=", "<>", "!=", "<", "<=", ">", ">="}) {
        // The operator is taken before Value() runs, as braced initialisers are evaluated in
        // order.
        if (At(comparison))
            return Node({Kind::Comparison, Take().Text, {RequireValue(left), Value()}});
    }
    if (Accept("is null"))
        return Node({Kind::IsNull, {}, {left}});
    if (Accept("is not null"))
        return Node({Kind::Not, {}, {Node({Kind::IsNull, {}, {left}})}});
    // NegatablePredicate() hands back its operand if no predicate follows; the check turns a stray
    // NOT after a value into an error.
    if (Accept("not"))
        return Node({Kind::Not, {}, {RequireCondition(NegatablePredicate(left))}});
    return NegatablePredicate(left);
}

TExpressionPtr TQueryParser::NegatablePredicate(const TExpressionPtr& left)
{
    if (Accept("like")) {
        TExpression like{Kind::Like, {}, {left, Value()}};
        if (Accept("escape"))
            like.Operands.push_back(Value());
        return Node(like);
    }
    if (Accept("between")) {
        // x BETWEEN 1 AND 5 becomes x >= 1 AND x <= 5, with the node of x shared by both
        // comparisons. Value() stops before the AND, which is consumed here and so never reaches
        // Conjunction().
        const TExpressionPtr from = Node({Kind::Comparison, u">="_s, {left, Value()}});
        Expect("and");
        return Node({Kind::Logical, u"AND"_s, {from, Node({Kind::Comparison, u"<="_s, {left, Value()}})}});
    }
    if (!Accept("in"))
        return left;
    // Only looks ahead: Subquery() is called with the parenthesis still unread, as it is after
    // EXISTS.
    if (At("( select"))
        return Node({.Kind = Kind::In, .Operands = {left}, .Query = Subquery()});
    TExpressions operands = ParenthesisedValues();
    if (operands.empty())
        errors::Syntax.Raise(u")"_s);
    // The tested value goes first: a IN (1, 2) has the operands a, 1, 2.
    operands.insert(operands.begin(), left);
    return Node({Kind::In, {}, operands});
}

TExpressionPtr TQueryParser::Sum()
{
    TExpressionPtr left = Product();
    // The loop groups from the left: 10 - 3 - 2 is (10 - 3) - 2, which is 5. The bitwise operators
    // share this level with plus and minus.
    while (At("+") || At("-") || At("&") || At("|") || At("^"))
        left = Node({Kind::Arithmetic, Take().Text, {RequireValue(left), RequireValue(Product())}});
    return left;
}

TExpressionPtr TQueryParser::Product()
{
    TExpressionPtr left = Unary();
    while (At("*") || At("/") || At("%"))
        left = Node({Kind::Arithmetic, Take().Text, {RequireValue(left), RequireValue(Unary())}});
    return left;
}

TExpressionPtr TQueryParser::Unary()
{
    // The sign is a node of its own and not part of the number, so -2147483648 is a negated
    // decimal. A plus sign leaves no node.
    if (Accept("-"))
        return Node({Kind::Negation, {}, {RequireValue(Unary())}});
    if (Accept("+"))
        return RequireValue(Unary());
    TExpressionPtr value = Primary();
    // The database's default collation is dropped from the tree; another one is an error.
    if (Accept("collate") && !Accept("database_default"))
        errors::Unsupported.Raise(u"COLLATE "_s + Peek().Text);
    return value;
}

TExpressionPtr TQueryParser::Primary()
{
    // Names with @@ are not looked up among the declared variables but become calls without
    // operands.
    if (At(TTokenKind::Variable))
        return Peek().Text.startsWith(u"@@") ? Node({.Kind = Kind::Call, .Object = {Take().Text}}) : Variable();
    // Has to come before the plain parenthesis, which would consume the token that Subquery()
    // needs.
    if (At("( select"))
        return Node({.Kind = Kind::Subquery, .Query = Subquery()});
    if (Accept("(")) {
        // Reads from the lowest precedence, so the parentheses may hold a condition or a value;
        // the caller checks which one it got.
        TExpressionPtr inner = Disjunction();
        Expect(")");
        return inner;
    }
    // Tested before AtName(), so that these words are not read as an ordinary function name.
    if (At("cast (") || At("try_cast ("))
        return Cast();
    if (AtName())
        return ColumnOrCall();
    if (!At(TTokenKind::Keyword))
        return Literal();
    if (Accept("null"))
        return Node({Kind::Null});
    if (Accept("case"))
        return Case();
    if (At("convert (") || At("try_convert ("))
        return Convert();
    // The parenthesis is part of the test, because LEFT and RIGHT also introduce joins.
    if (At("left (") || At("right (") || At("coalesce (") || At("nullif ("))
        return Call({Take().Text});
    if (At("current_timestamp") || At("system_user") || At("current_user"))
        return Node({.Kind = Kind::Call, .Object = {Take().Text}});
    FailHere();
}

TExpressionPtr TQueryParser::Literal()
{
    if (At(TTokenKind::Number))
        return Node(NumberConstant(Take().Text));
    if (At(TTokenKind::Binary)) {
        const QByteArray bytes = QByteArray::fromHex(Take().Text.toLatin1());
        return Node(Constant(SizedType(TTypeKind::VarBinary, bytes.size()), bytes));
    }
    if (!At(TTokenKind::Text) && !At(TTokenKind::UnicodeText))
        FailHere();
    // Remembered before Take() moves on to the next token. Text without the N prefix goes through
    // ToCodePage(), and the length of the type is that of the converted text.
    const bool unicode = At(TTokenKind::UnicodeText);
    const QString text = unicode ? Take().Text : ToCodePage(Take().Text);
    return Node(Constant(SizedType(unicode ? TTypeKind::NVarChar : TTypeKind::VarChar, text.size()), text));
}

TExpressionPtr TQueryParser::Case()
{
    const TExpressionPtr subject = At("when") ? nullptr : Value();
    TExpression choice{Kind::Case};
    do {
        Expect("when");
        // A CASE with a subject is rewritten as comparisons: CASE x WHEN 1 THEN 'a' END gives the
        // operands x = 1, 'a' and NULL. The subject's node is shared by all branches, and the last
        // operand is the ELSE result even if none was written.
        choice.Operands.push_back(subject ? Node({Kind::Comparison, u"="_s, {subject, Value()}}) : Condition());
        Expect("then");
        choice.Operands.push_back(Value());
    } while (At("when"));
    choice.Operands.push_back(Accept("else") ? Value() : Node({Kind::Null}));
    Expect("end");
    return Node(choice);
}

TExpressionPtr TQueryParser::Cast()
{
    // Three letters are enough to tell the forms apart: "try" from TRY_CAST and TRY_CONVERT, "cas"
    // or "con" from the others.
    TExpression cast{Kind::Cast, Take().Text.toLower().left(3)};
    Expect("(");
    cast.Operands = {Value()};
    Expect("as");
    cast.Type = Type(DefaultCastLength);
    Expect(")");
    return Node(cast);
}

TExpressionPtr TQueryParser::Convert()
{
    TExpression cast{Kind::Cast, Take().Text.toLower().left(3)};
    Expect("(");
    // The type is written before the value here, but the operands keep the order of Cast(): the
    // value first, then the style if there is one.
    cast.Type = Type(DefaultCastLength);
    Expect(",");
    cast.Operands = {Value()};
    if (Accept(","))
        cast.Operands.push_back(Value());
    Expect(")");
    return Node(cast);
}

TExpressionPtr TQueryParser::ColumnOrCall()
{
    QStringList parts = NameParts();
    if (At("("))
        return Call(ToObjectName(parts));
    // The last part is the column and the rest names its table; for a bare column the rest is
    // empty.
    const QString column = parts.takeLast();
    return Node({.Kind = Kind::Column, .Text = column, .Object = ToObjectName(parts)});
}

TExpressionPtr TQueryParser::Call(const TObjectName& function)
{
    Expect("(");
    TExpression call{.Kind = Kind::Call, .Object = function, .Distinct = Accept("distinct")};
    if (SameName(function.Text(), u"iif")) {
        // IIF becomes a CASE node with condition, result and ELSE result. The assignment replaces
        // the whole call, including the function name.
        call = {Kind::Case, {}, {Condition()}};
        for (int result = 0; result < 2; ++result) {
            Expect(",");
            call.Operands.push_back(Value());
        }
    } else if (Accept("*")) {
        call.Operands = {Node({Kind::Star})};
    } else if (!At(")")) {
        bool datePartNext = TakesDatePart(function);
        call.Operands = CommaList([&] {
            // Only the first argument is a date part: in DATEADD(day, 1, x) the word day must not
            // be taken for a column. The exchange clears the flag as it reads it.
            return std::exchange(datePartNext, false) ? Node({Kind::DatePart, Name().toLower()}) : ValueOrDefault();
        });
    }
    Expect(")");
    if (Accept("over (")) {
        TWindow window;
        if (Accept("partition by"))
            window.PartitionBy = CommaList([&] { return Value(); });
        if (Accept("order by"))
            window.OrderBy = OrderItems();
        Expect(")");
        call.Window = std::make_shared<const TWindow>(window);
    }
    return Node(call);
}

} // namespace korvale::testdb
