#pragma once

// Cuts T-SQL into tokens, and drops white space and comments.

#include <QString>

#include <vector>

namespace korvale::testdb {

enum class TTokenKind { Keyword, Name, QuotedName, Variable, Number, Text, UnicodeText, Binary, Symbol, End };

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    QString Text; // without quotes, brackets or "0x"
    int Line = 1;
};

// The last token is End. Only reserved words are of the kind Keyword.
std::vector<TToken> Tokenize(QStringView sql);

} // namespace korvale::testdb
