/*
 * Splits a text into items at delimiters and joins items back, quoting those that would not
 * survive the trip. Both directions ask EndsItem what ends an unquoted item, so a change there
 * reaches reading and writing alike. Splitting moves one scanner along the text, item by item.
 */
#include "platform/DelimitedText.h"

#include "platform/Scanner.h"
#include "platform/Text.h"

#include <algorithm>

namespace korvale {

namespace {

bool EndsItem(QChar c, const TDelimitedTextOptions& options)
{
    return c == options.Delimiter || (!options.StrictDelimiter && c <= u' ');
}

void SkipBlanks(TScanner& scanner, const TDelimitedTextOptions& options)
{
    if (!options.StrictDelimiter)
        scanner.TakeWhile([&](QChar c) { return c <= u' ' && c != options.Delimiter; });
}

QString TakeItem(TScanner& scanner, const TDelimitedTextOptions& options)
{
    if (options.QuoteChar.isNull() || scanner.Peek() != options.QuoteChar)
        return scanner.TakeWhile([&](QChar c) { return !EndsItem(c, options); }).toString();
    QStringView rest = scanner.Rest();
    QString item = ExtractQuotedStr(rest, options.QuoteChar);
    // ExtractQuotedStr works on a view, so the scanner starts again on what that view has left.
    scanner = TScanner(rest);
    return item;
}

} // namespace

QStringList SplitDelimitedText(QStringView text, const TDelimitedTextOptions& options)
{
    QStringList items;
    TScanner scanner(text);
    SkipBlanks(scanner, options);
    bool itemFollows = !scanner.AtEnd();
    while (itemFollows) {
        items.append(TakeItem(scanner, options));
        SkipBlanks(scanner, options);
        // "a, b c," gives "a", "b", "c" and an empty item: the blank before "c" separates without
        // a delimiter, and the last comma promises one more.
        itemFollows = scanner.Skip(options.Delimiter) || !scanner.AtEnd();
        SkipBlanks(scanner, options);
    }
    return items;
}

QString JoinDelimitedText(const QStringList& items, const TDelimitedTextOptions& options)
{
    if (options.QuoteChar.isNull())
        return items.join(options.Delimiter);

    const auto needsQuotes = [&](QChar c) { return c == options.QuoteChar || EndsItem(c, options); };
    QStringList written;
    for (const QString& item : items) {
        // A lone empty item needs quotes, since the empty text reads back as no items.
        const bool quoted = item.isEmpty() ? items.size() == 1 : std::ranges::any_of(item, needsQuotes);
        written.append(quoted ? QuotedStr(item, options.QuoteChar) : item);
    }
    return written.join(options.Delimiter);
}

} // namespace korvale
