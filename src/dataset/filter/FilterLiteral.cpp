/*
 * Builds pieces of filter text and checks them with TokenizeFilter, the lexer that also reads
 * filters. A piece stays bare only if it comes back as a single token of the right kind; otherwise
 * a name gets brackets and a value gets quotes.
 */
#include "dataset/filter/FilterLiteral.h"

#include "dataset/DatabaseError.h"
#include "dataset/Field.h"
#include "dataset/filter/FilterLexer.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

using enum TFilterToken::TKind;

/// The token's text, if the text is one token of that kind and nothing else.
std::optional<QString> OnlyToken(const QString& text, TFilterToken::TKind kind)
{
    try {
        const std::vector<TFilterToken> tokens = TokenizeFilter(text);
        // Two, because End always follows the token itself.
        if (tokens.size() == 2 && tokens.front().Kind == kind)
            return tokens.front().Text;
    } catch (const EDatabaseError&) {
        // A quote that is not closed makes it no token at all.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

QString FilterFieldName(const QString& name)
{
    // Comparing with the name also catches blanks around it, which the lexer drops. A closing
    // bracket is doubled: a]b becomes [a]]b].
    return OnlyToken(name, Word) == name ? name : u'[' + QString(name).replace(u']', u"]]"_s) + u']';
}

QString FilterLiteral(const TField& field, const QVariant& value)
{
    if (VarIsEmptyOrNull(value))
        return u"NULL"_s;
    const QString text = VarToStr(value);
    const std::optional<QString> quoted = OnlyToken(text, Text);
    if (field.IsNumeric()) {
        // A quoted number is unwrapped first, so '12' is written as 12 for a numeric field.
        if (const std::optional<QString> number = OnlyToken(quoted.value_or(text), Number))
            return *number;
        throw EConvertError(Format(u"'%s' is not a valid number for field '%s'", text, field.FieldName()));
    }
    const bool isTruthValue = field.DataType() == TFieldType::ftBoolean
        && (SameText(text, u"True") || SameText(text, u"False") || OnlyToken(text, Number));
    // Boolean fields take True, False and numbers without quotes.
    return quoted || isTruthValue ? text : QuotedStr(text);
}

} // namespace korvale
