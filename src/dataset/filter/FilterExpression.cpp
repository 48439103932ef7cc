/*
 * Turns the text of a filter into nested closures by recursive descent. The parser takes its
 * tokens once, then ParseOr, ParseAnd, ParseTerm and ParsePredicate call one another from the
 * loosest binding to the tightest, each returning a condition that reads the fields anew when it
 * is called. Conditions point to the fields, which must therefore outlive the expression. An
 * unknown result travels up through NOT, AND and OR, and becomes a rejection only in Accepts.
 */
#include "dataset/filter/FilterExpression.h"

#include "dataset/DatabaseError.h"
#include "dataset/filter/FilterLexer.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <QScopedValueRollback>

namespace korvale {

using enum TFilterToken::TKind;

namespace {

/// True, false, or nothing for unknown.
using TTruth = std::optional<bool>;
using TCondition = std::function<TTruth()>;

// ParseTerm recurses for NOT and for a bracket, so this bounds the stack that a filter can use.
// The innermost predicate takes a level too: 199 brackets around it pass, 200 fail.
constexpr int MaxNesting = 200;

// An operator, described by its answer for each of the three outcomes of a comparison.
struct TComparison {
    QStringView Symbol;
    bool IfLess;
    bool IfEqual;
    bool IfGreater;

    // "=" answers false for both less and greater, "<>" true for both; for the ordering operators
    // the two differ.
    bool TestsEquality() const { return IfLess == IfGreater; }
    bool Holds(int order) const { return order < 0 ? IfLess : order == 0 ? IfEqual : IfGreater; }
};

// The order of the entries does not matter, because Accept compares whole tokens: "<" cannot take
// the start of "<=".
constexpr TComparison Comparisons[] = {
    {u"=", false, true, false},
    {u"<>", true, false, true},
    {u"!=", true, false, true},
    {u"<", true, false, false},
    {u"<=", true, true, false},
    {u">", false, false, true},
    {u">=", false, true, true},
};

// Either a field, read anew at each evaluation, or a literal when Field is null.
struct TOperand {
    const TField* Field = nullptr;
    QVariant Literal{};
    /// As written, so that 007 beside a text field keeps its zeros.
    QString Spelling{};

    QVariant Value() const { return Field ? Field->Value() : Literal; }
    TFieldType Type() const { return Field ? Field->DataType() : FieldTypeOf(Literal); }
    bool IsNullLiteral() const { return !Field && VarIsNull(Literal); }
};

// Unknown stays unknown: NOT (anQty = 1) does not pass a record whose anQty is Null.
TCondition Negated(TCondition condition)
{
    return [condition = std::move(condition)]() -> TTruth {
        const TTruth truth = condition();
        return truth ? TTruth(!*truth) : truth;
    };
}

/// OR is decided by a term that is true, AND by one that is false.
TCondition Joined(std::vector<TCondition> terms, bool deciding)
{
    // Most levels of the grammar hold a single term, which needs no wrapper around it.
    if (terms.size() == 1)
        return std::move(terms.front());
    return [terms = std::move(terms), deciding]() -> TTruth {
        bool unknown = false;
        for (const TCondition& term : terms) {
            const TTruth truth = term();
            // An empty optional equals neither true nor false, so an unknown term never decides
            // here.
            if (truth == deciding)
                return deciding;
            unknown = unknown || !truth;
        }
        // No term decided. For OR, false with unknown gives unknown, while false with false gives
        // false.
        return unknown ? TTruth() : TTruth(!deciding);
    };
}

// Unlike the other tests this one is never unknown, so NOT simply inverts it.
TCondition NullTest(const TOperand& operand, bool wantNull)
{
    return [=]() -> TTruth { return (operand.Field ? operand.Field->IsNull() : operand.IsNullLiteral()) == wantNull; };
}

// The test runs only when both sides have a value, so it need not handle Null itself. The operands
// are copied into the closure, as the parser's own are gone by the time it runs.
template <typename TTest>
TCondition ValueTest(const TOperand& left, const TOperand& right, TTest test)
{
    return [=]() -> TTruth {
        const QVariant leftValue = left.Value();
        const QVariant rightValue = right.Value();
        if (VarIsNull(leftValue) || VarIsNull(rightValue))
            return std::nullopt;
        return test(leftValue, rightValue);
    };
}

// Whole numbers are tried first because a double cannot hold every 64-bit integer exactly.
QVariant NumberLiteral(QString text)
{
    if (const std::optional<qint64> whole = TryStrToInt64(text))
        return *whole;
    // The lexer lets through both the point and the process's separator. With a comma as
    // separator, "1,5" becomes "1.5" before it is read.
    return StrToFloat(text.replace(FormatSettings().DecimalSeparator, u'.'), InvariantFormatSettings());
}

// Serves for one parse: FNext only moves forward. The filter and the fields are held by reference,
// and no condition may capture the parser, since it is destroyed before the first evaluation.
class TParser {
public:
    TParser(const QString& filter, const TFields& fields, TFilterOptions options)
        : FFilter(filter)
        , FTokens(TokenizeFilter(filter))
        , FFields(fields)
        , FSensitivity(options & TFilterOption::foCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive)
        , FPartialCompare(!(options & TFilterOption::foNoPartialCompare))
    {
    }

    TCondition Parse()
    {
        TCondition condition = ParseOr();
        // Whatever is left after a complete expression is an error, such as the second bracket in
        // "(a = 1))".
        if (Token().Kind != End)
            Unexpected();
        return condition;
    }

private:
    // Always in range: the last token is End, which Accept never matches and ParseOperand refuses
    // before it advances.
    const TFilterToken& Token() const { return FTokens[FNext]; }

    // Takes the token only if it matches. Quoted texts and bracketed names are other kinds, so
    // 'AND' and [NOT] are never read as keywords.
    bool Accept(QStringView text)
    {
        const bool matches = (Token().Kind == Word || Token().Kind == Symbol) && SameText(Token().Text, text);
        FNext += matches ? 1 : 0;
        return matches;
    }

    void Expect(QStringView text)
    {
        if (!Accept(text))
            Unexpected();
    }

    [[noreturn]] void Fail(const QString& problem) const
    {
        throw EDatabaseError(Format(u"%s in filter: %s", problem, FFilter));
    }

    [[noreturn]] void Unexpected() const
    {
        Fail(Token().Kind == End ? u"Unexpected end"_s : Format(u"Unexpected '%s'", Token().Text));
    }

    // AND is parsed one level below, so it binds tighter: "a OR b AND c" is "a OR (b AND c)".
    TCondition ParseOr()
    {
        std::vector<TCondition> terms;
        do
            terms.push_back(ParseAnd());
        while (Accept(u"OR"));
        return Joined(std::move(terms), true);
    }

    TCondition ParseAnd()
    {
        std::vector<TCondition> terms;
        do
            terms.push_back(ParseTerm());
        while (Accept(u"AND"));
        return Joined(std::move(terms), false);
    }

    // NOT applies to the next term alone: "NOT a = 1 AND b = 2" negates only the first comparison.
    TCondition ParseTerm()
    {
        // Restored on leaving, so the count measures depth and not the number of terms side by
        // side.
        const QScopedValueRollback nesting(FNesting, FNesting + 1);
        if (FNesting > MaxNesting)
            Fail(u"Too deep a nesting"_s);
        if (Accept(u"NOT"))
            return Negated(ParseTerm());
        if (!Accept(u"("))
            return ParsePredicate();
        TCondition inner = ParseOr();
        Expect(u")");
        return inner;
    }

    TCondition ParsePredicate()
    {
        const TOperand left = ParseOperand();
        if (Accept(u"IS")) {
            const bool negated = Accept(u"NOT");
            Expect(u"NULL");
            return NullTest(left, !negated);
        }
        if (Accept(u"LIKE"))
            return Like(left, ParseOperand());
        // After an operand NOT can only begin NOT LIKE; a NOT in front of the operand was taken by
        // ParseTerm.
        if (Accept(u"NOT")) {
            Expect(u"LIKE");
            return Negated(Like(left, ParseOperand()));
        }
        for (const TComparison& comparison : Comparisons) {
            if (Accept(comparison.Symbol))
                return Compare(left, comparison, ParseOperand());
        }
        // An operand without an operator is a condition only if it is boolean: "anActive" means
        // "anActive = TRUE". For other types the error names the token that follows the operand.
        if (left.Type() != TFieldType::ftBoolean)
            Unexpected();
        return ValueTest(left, {.Literal = true}, SameFieldValue);
    }

    TOperand ParseOperand()
    {
        // Refers into FTokens, which does not change during the parse, so it still names this
        // token after Accept has moved on.
        const TFilterToken& token = Token();
        if (Accept(u"NULL"))
            return {.Literal = Null()};
        if (Accept(u"TRUE") || Accept(u"FALSE"))
            return {.Literal = SameText(token.Text, u"TRUE"), .Spelling = token.Text};
        if (token.Kind == Symbol || token.Kind == End)
            Unexpected();
        ++FNext;
        // A bracketed name gets here even if it spells a keyword: [TRUE] is the field of that
        // name.
        if (token.Kind == Word || token.Kind == Name)
            return {.Field = &FFields.FieldByName(token.Text), .Spelling = token.Text};
        return {.Literal = token.Kind == Number ? NumberLiteral(token.Text) : token.Text, .Spelling = token.Text};
    }

    // The left side is turned into text according to its type, so numbers and dates can be matched
    // too.
    TCondition Like(const TOperand& left, const TOperand& right) const
    {
        return ValueTest(left, right, [type = left.Type(), sensitivity = FSensitivity](auto& value, auto& pattern) {
            return MatchesLikePattern(FieldValueToText(value, type), VarToStr(pattern), sensitivity);
        });
    }

    TCondition Compare(TOperand left, const TComparison& comparison, TOperand right) const
    {
        // At most one side is converted, and a literal gives way to a field: in "5 = acName" the
        // left side becomes the text "5". With two literals the right one adapts to the left.
        MakeComparable(right.Field ? left : right, right.Field ? right : left);
        // Must come before ValueTest, which would make every comparison with NULL unknown. That is
        // still what happens to "<" and the other ordering operators.
        if (comparison.TestsEquality() && (left.IsNullLiteral() || right.IsNullLiteral()))
            return NullTest(left.IsNullLiteral() ? right : left, comparison.IfEqual);

        // A local copy, because naming the member inside the lambdas would capture the parser,
        // which does not live that long.
        const Qt::CaseSensitivity sensitivity = FSensitivity;
        // With = or <>, a text literal on the right that ends in "*" compares only the beginning:
        // acName = 'Ab*' accepts "Abel". For the ordering operators the star is an ordinary
        // character.
        const bool isPrefix =
            FPartialCompare && !right.Field && VarIsStr(right.Literal) && right.Spelling.endsWith(u'*');
        if (comparison.TestsEquality() && isPrefix) {
            return ValueTest(left, right, [=, prefix = right.Spelling.chopped(1)](auto& value, auto&) {
                return value.toString().startsWith(prefix, sensitivity) == comparison.IfEqual;
            });
        }
        return ValueTest(left, right,
            [=](auto& one, auto& other) { return comparison.Holds(CompareFieldValues(one, other, sensitivity)); });
    }

    // Leaves the operand alone if both are of one kind or both numeric, so an integer can stand
    // beside a float unconverted.
    void MakeComparable(TOperand& operand, const TOperand& other) const
    {
        const TFieldType type = other.Type();
        if (operand.IsNullLiteral() || ValueKindOf(operand.Type()) == ValueKindOf(type)
            || (IsNumericType(operand.Type()) && IsNumericType(type)))
            return;

        std::optional<QVariant> converted;
        if (!operand.Field && ValueKindOf(type) == TValueKind::vkText)
            converted = operand.Spelling;
        else if (!operand.Field)
            converted = ComparableValue(operand.Literal, type);
        // Nothing was converted, either because the operand is a field, which cannot change its
        // type, or because the literal does not fit the other side's type.
        if (!converted)
            Fail(Format(u"'%s' cannot be compared with '%s'", operand.Spelling, other.Spelling));
        operand.Literal = *converted;
    }

    const QString& FFilter;
    std::vector<TFilterToken> FTokens;
    const TFields& FFields;
    Qt::CaseSensitivity FSensitivity;
    bool FPartialCompare;
    size_t FNext = 0;
    int FNesting = 0;
};

} // namespace

// The parser is a temporary; only the condition it built is kept.
TFilterExpression::TFilterExpression(const QString& filter, const TFields& fields, TFilterOptions options)
    : FCondition(TParser(filter, fields, options).Parse())
{
}

bool MatchesLikePattern(QStringView text, QStringView pattern, Qt::CaseSensitivity sensitivity)
{
    const auto same = [sensitivity](QChar one, QChar other) {
        return one == other || (sensitivity == Qt::CaseInsensitive && one.toCaseFolded() == other.toCaseFolded());
    };
    // On a mismatch only the last "%" takes one character more, which keeps the time quadratic at worst.
    qsizetype inText = 0;
    qsizetype inPattern = 0;
    qsizetype retryText = 0;
    // -1 until a "%" has been met; before that a mismatch is final.
    qsizetype retryPattern = -1;
    while (inText < text.size()) {
        const bool patternLeft = inPattern < pattern.size();
        // Exactly one character between brackets. In "[ab]" the bracket is an ordinary character,
        // so there are no character sets.
        const bool escaped =
            inPattern + 2 < pattern.size() && pattern[inPattern] == u'[' && pattern[inPattern + 2] == u']';
        // Tested before the plain comparison, or a "%" in the text would use up the wildcard. It
        // first stands for nothing, and the position after it is kept for retries.
        if (patternLeft && pattern[inPattern] == u'%') {
            retryPattern = ++inPattern;
            retryText = inText;
        } else if (escaped && same(pattern[inPattern + 1], text[inText])) {
            inPattern += 3;
            ++inText;
        } else if (patternLeft && !escaped && (pattern[inPattern] == u'_' || same(pattern[inPattern], text[inText]))) {
            ++inPattern;
            ++inText;
        } else if (retryPattern >= 0) {
            // "aab" against "%ab": the "b" fails at the second "a", so "%" takes the first "a" and
            // matching resumes from the second, which succeeds.
            inPattern = retryPattern;
            inText = ++retryText;
        } else {
            return false;
        }
    }
    // The text is used up, so what remains of the pattern must be able to match nothing: "ab" fits
    // "ab%%" but not "ab_".
    return std::ranges::all_of(pattern.sliced(inPattern), [](QChar character) { return character == u'%'; });
}

} // namespace korvale
