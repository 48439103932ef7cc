#include "dataset/filter/FilterLexer.h"

#include "dataset/DatabaseError.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace korvale {

using enum TFilterToken::TKind;

namespace {

QString Take(QStringView& rest, qsizetype length)
{
    const QString taken = rest.first(length).toString();
    rest = rest.sliced(length);
    return taken;
}

/// The text up to the closing character, which stands for itself when doubled.
QString TakeEnclosed(QStringView& rest, QChar closing)
{
    QString text;
    for (qsizetype index = 1; index < rest.size(); ++index) {
        if (rest[index] == closing && (++index == rest.size() || rest[index] != closing)) {
            rest = rest.sliced(index);
            return text;
        }
        text += rest[index];
    }
    throw EDatabaseError(Format(u"The filter lacks a closing %s after %s", QString(closing), rest));
}

qsizetype NumberLength(QStringView text, QChar decimalSeparator)
{
    qsizetype end = 0;
    const auto skipOneOf = [&](QStringView characters) {
        return end < text.size() && characters.contains(text[end]) && ++end > 0;
    };
    const auto skipDigits = [&] {
        const qsizetype start = end;
        while (skipOneOf(u"0123456789")) { }
        return end > start;
    };

    skipOneOf(u"+-");
    bool hasDigits = skipDigits();
    if (skipOneOf(u".") || skipOneOf({&decimalSeparator, 1}))
        hasDigits = skipDigits() || hasDigits;
    if (!hasDigits)
        return 0;
    const qsizetype mantissaEnd = end;
    if (!skipOneOf(u"eE"))
        return end;
    skipOneOf(u"+-");
    return skipDigits() ? end : mantissaEnd;
}

qsizetype WordLength(QStringView text)
{
    const auto isPartOfWord = [](QChar c) { return c.isLetterOrNumber() || QStringView(u"_$#@").contains(c); };
    return std::ranges::find_if_not(text, isPartOfWord) - text.begin();
}

TFilterToken TakeToken(QStringView& rest, QChar decimalSeparator)
{
    if (rest.front() == u'\'' || rest.front() == u'"')
        return {Text, TakeEnclosed(rest, rest.front())};
    if (rest.front() == u'[')
        return {Name, TakeEnclosed(rest, u']')};
    if (const qsizetype length = NumberLength(rest, decimalSeparator))
        return {Number, Take(rest, length)};
    if (const qsizetype length = WordLength(rest))
        return {Word, Take(rest, length)};
    for (const QStringView symbol : {u"<>", u"<=", u">=", u"!="}) {
        if (rest.startsWith(symbol))
            return {Symbol, Take(rest, 2)};
    }
    return {Symbol, Take(rest, 1)};
}

} // namespace

std::vector<TFilterToken> TokenizeFilter(QStringView filter)
{
    const QChar decimalSeparator = FormatSettings().DecimalSeparator;
    std::vector<TFilterToken> tokens;
    for (QStringView rest = TrimmedView(filter); !rest.isEmpty(); rest = TrimmedView(rest))
        tokens.push_back(TakeToken(rest, decimalSeparator));
    tokens.push_back({End, {}});
    return tokens;
}

} // namespace korvale
