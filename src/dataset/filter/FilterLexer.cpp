/*
 * Cuts a filter into tokens from left to right, skipping the blanks between them. TakeToken
 * chooses the kind from the characters in front of it, and TokenizeFilter repeats it until the
 * text is used up, then adds End so that a reader can always look at a current token. Tokens own
 * their text and do not depend on the filter afterwards.
 */
#include "dataset/filter/FilterLexer.h"

#include "dataset/DatabaseError.h"
#include "platform/Format.h"
#include "platform/Scanner.h"
#include "platform/Text.h"

namespace korvale {

using enum TFilterToken::TKind;

namespace {

/// The text up to the closing character, which stands for itself when doubled.
QString TakeEnclosed(TScanner& scanner, QChar closing)
{
    const QStringView start = scanner.Rest();
    scanner.Take(1);
    QString text;
    while (true) {
        text += scanner.TakeWhile([closing](QChar c) { return c != closing; });
        if (!scanner.Skip(closing))
            throw EDatabaseError(Format(u"The filter lacks a closing %s after %s", QString(closing), start));
        // A second closing character right behind the first is part of the text: 'it''s' yields
        // it's.
        if (!scanner.Skip(closing))
            return text;
        text += closing;
    }
}

bool SkipSignedDigits(TScanner& scanner)
{
    if (!scanner.Skip(u'-'))
        scanner.Skip(u'+');
    return !scanner.TakeDigits().isEmpty();
}

// Zero if no number starts here. Digits on one side of the separator are enough, as in "5." and
// ".5", but a lone "." is no number.
qsizetype NumberLength(QStringView text, QChar decimalSeparator)
{
    TScanner number(text);
    bool hasDigits = SkipSignedDigits(number);
    if (number.Skip(u'.') || number.Skip(decimalSeparator))
        hasDigits = !number.TakeDigits().isEmpty() || hasDigits;
    // Tried on a copy, so an "e" without digits behind it is not consumed: "12em" gives the number
    // 12 and the word em.
    if (TScanner exponent = number; exponent.Skip(u"e") && SkipSignedDigits(exponent))
        number = exponent;
    return hasDigits ? text.size() - number.Rest().size() : 0;
}

bool IsPartOfWord(QChar character)
{
    return character.isLetterOrNumber() || QStringView(u"_$#@").contains(character);
}

TFilterToken TakeToken(TScanner& scanner, QChar decimalSeparator)
{
    const QChar first = scanner.Peek();
    if (first == u'\'' || first == u'"')
        return {Text, TakeEnclosed(scanner, first)};
    if (first == u'[')
        return {Name, TakeEnclosed(scanner, u']')};
    // Must precede the test for words, since digits are word characters too.
    if (const qsizetype length = NumberLength(scanner.Rest(), decimalSeparator))
        return {Number, scanner.Take(length).toString()};
    if (IsPartOfWord(first))
        return {Word, scanner.TakeWhile(IsPartOfWord).toString()};
    // Pairs go first, or "<=" would fall apart into "<" and "=".
    for (const QStringView symbol : {u"<>", u"<=", u">=", u"!="}) {
        if (scanner.Skip(symbol))
            return {Symbol, symbol.toString()};
    }
    return {Symbol, scanner.Take(1).toString()};
}

} // namespace

std::vector<TFilterToken> TokenizeFilter(QStringView filter)
{
    const QChar decimalSeparator = FormatSettings().DecimalSeparator;
    std::vector<TFilterToken> tokens;
    for (TScanner scanner(TrimmedView(filter)); !scanner.AtEnd(); scanner = TScanner(TrimmedView(scanner.Rest())))
        tokens.push_back(TakeToken(scanner, decimalSeparator));
    tokens.push_back({End, {}});
    return tokens;
}

} // namespace korvale
