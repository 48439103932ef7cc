#pragma once

// A list of items as one text. The default options give comma text.

#include <QStringList>

namespace korvale {

struct TDelimitedTextOptions {
    QChar Delimiter = u',';
    QChar QuoteChar = u'"'; // QChar() for no quoting.
    bool StrictDelimiter = false; // Unless strict, blanks and control characters separate items too.
};

// The empty text has no items; a delimiter at the end is followed by an empty one.
QStringList SplitDelimitedText(QStringView text, const TDelimitedTextOptions& options = {});

// Quotes the items that would otherwise not come back whole.
QString JoinDelimitedText(const QStringList& items, const TDelimitedTextOptions& options = {});

} // namespace korvale
