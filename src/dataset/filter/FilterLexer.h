#pragma once

// Splits the text of a filter into its words, names, literals and symbols.

#include <QString>

#include <vector>

namespace korvale {

struct TFilterToken {
    enum class TKind {
        Word, ///< A keyword or a field name.
        Name, ///< A field name in brackets.
        Text,
        Number,
        Symbol,
        End,
    };

    TKind Kind;
    /// Without its brackets or quotes.
    QString Text;
};

/// The last token is End. A number has a decimal point or the process's decimal separator.
/// Throws EDatabaseError for a quote or a bracket that is not closed.
std::vector<TFilterToken> TokenizeFilter(QStringView filter);

} // namespace korvale
