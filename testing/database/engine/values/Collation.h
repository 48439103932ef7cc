#pragma once

// The database's one collation: blind to case and trailing blanks, not to accents.
// Punctuation sorts before digits, digits before letters, and an accented letter after its base letter.

#include <QString>

namespace korvale::testdb {

constexpr QChar LastCharacter(u'\xFFFF');

int CompareText(QStringView a, QStringView b);
QStringView WithoutTrailingBlanks(QStringView text);

// `escape` is null if there is none.
bool MatchesLike(QStringView text, QStringView pattern, QChar escape = {});

} // namespace korvale::testdb
