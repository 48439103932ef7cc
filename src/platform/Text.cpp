/*
 * Trims, compares, quotes and splits UTF-16 texts without keeping state. Trimming narrows a view
 * and copies characters when a QString is asked for. CompareText goes by code point, while
 * AnsiCompareText ranks characters through AlphabetPosition and leaves ties to CompareText.
 * Unquoting and line splitting walk the text with a TScanner.
 */
#include "platform/Text.h"

#include "platform/Scanner.h"

#include <tuple>

namespace korvale {

namespace {

QStringView WithoutLeadingBlanks(QStringView text)
{
    // The test covers U+0000 to U+0020, so a no-break space (U+00A0) stays.
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    return text;
}

QStringView WithoutTrailingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text;
}

// Signs come before digits and digits before letters; then the base letter and the rank among its relatives count.
std::tuple<int, char16_t, int> AlphabetPosition(QChar character)
{
    const QChar folded = character.toCaseFolded();
    switch (folded.unicode()) {
    // These letters rank after their base letter, so they are caught before the general rule
    // below, which would fold č into a plain c.
    case u'č':
        return {2, u'c', 1};
    case u'ć':
        return {2, u'c', 2};
    case u'đ':
        return {2, u'd', 1};
    case u'š':
        return {2, u's', 1};
    case u'ž':
        return {2, u'z', 1};
    default:
        break;
    }
    // Half of a surrogate pair cannot be classed alone. All halves rank equal, after the letters,
    // and CompareText settles the tie.
    if (folded.isSurrogate())
        return {3, u'\0', 0};
    if (!folded.isLetter())
        return {folded.isDigit() ? 1 : 0, folded.unicode(), 0};
    // é becomes {2, 'e', 0}, the same as e, which leaves the accent to the tie-break.
    const bool accented = folded.decompositionTag() == QChar::Canonical;
    return {2, accented ? folded.decomposition().at(0).unicode() : folded.unicode(), 0};
}

} // namespace

QString Trim(QStringView text)
{
    return TrimmedView(text).toString();
}

QString TrimLeft(QStringView text)
{
    return WithoutLeadingBlanks(text).toString();
}

QString TrimRight(QStringView text)
{
    return WithoutTrailingBlanks(text).toString();
}

// The result points into the caller's characters and must not outlive them.
QStringView TrimmedView(QStringView text)
{
    return WithoutTrailingBlanks(WithoutLeadingBlanks(text));
}

bool IsBlank(QStringView text)
{
    return WithoutLeadingBlanks(text).isEmpty();
}

bool SameText(QStringView left, QStringView right)
{
    return left.size() == right.size() && CompareText(left, right) == 0;
}

int CompareText(QStringView left, QStringView right)
{
    return left.compare(right, Qt::CaseInsensitive);
}

int AnsiCompareText(QStringView left, QStringView right)
{
    // The first difference in rank decides, then the length, then CompareText: "résumé" comes
    // before "resumes" by length, but after "resume" by its accents.
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (left[i] == right[i])
            continue;
        if (const auto order = AlphabetPosition(left[i]) <=> AlphabetPosition(right[i]); std::is_neq(order))
            return std::is_lt(order) ? -1 : 1;
    }
    if (left.size() != right.size())
        return left.size() < right.size() ? -1 : 1;
    return CompareText(left, right);
}

int AnsiCompareStr(QStringView left, QStringView right)
{
    const int order = AnsiCompareText(left, right);
    // The operands are swapped: for "a" (0x61) against "A" (0x41) this is negative.
    return order != 0 ? order : right.compare(left); // Lower case first.
}

QString QuotedStr(QStringView text, QChar quote)
{
    return quote + text.toString().replace(quote, QString(2, quote)) + quote;
}

QString DequotedStr(QStringView text, QChar quote)
{
    // `text` is this function's own view, so moving it past the quotes does not reach the caller;
    // what follows the closing quote is dropped.
    return text.startsWith(quote) ? ExtractQuotedStr(text, quote) : text.toString();
}

QString ExtractQuotedStr(QStringView& rest, QChar quote)
{
    TScanner scanner(rest);
    QString text;
    // A quote right after a closing one continues the text and stands for one quote: 'it''s' gives
    // "it", then a quote and "s". Without an opening quote the result is empty.
    for (bool first = true; scanner.Skip(quote); first = false) {
        if (!first)
            text += quote;
        text += scanner.TakeWhile([quote](QChar c) { return c != quote; });
        scanner.Skip(quote);
    }
    rest = scanner.Rest();
    return text;
}

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    for (TScanner scanner(text); !scanner.AtEnd();) {
        lines.append(scanner.TakeWhile([](QChar c) { return c != u'\r' && c != u'\n'; }).toString());
        // Skipping at most one CR and then one LF takes CR LF as a single break, while two LFs
        // leave an empty line between them.
        scanner.Skip(u'\r');
        scanner.Skip(u'\n');
    }
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    // No lines give no text, but one empty line gives a single CR LF.
    return lines.isEmpty() ? QString() : lines.join(LineBreak).append(LineBreak);
}

} // namespace korvale
