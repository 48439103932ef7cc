#pragma once

// The text of a check combo box: keys and patterns with a delimiter between them, such as  A1,'B 2',C%
// An entry with any of % _ [ ] is a pattern, unless it is a key. It has to fit the whole key, in any case.

#include <QSet>
#include <QStringList>

namespace korvale {

/// With `quotesAll`, each key in single quotes; otherwise only one that would not be read back whole.
QString BuildKeyText(const QStringList& keys, const QString& delimiter, bool quotesAll);

/// Without their quotes, and without the empty ones. Only the first character of the delimiter counts.
QStringList SplitKeyText(const QString& text, const QString& delimiter);

/// What a text says about a list of keys. The results are in the order of that list.
class TKeySelection {
public:
    static constexpr QStringView AllKeys = u"*";

    TKeySelection(const QString& text, const QString& delimiter, QStringList keys);

    QStringList CheckedKeys(bool withPatterns) const;

    /// The indexes of the keys to list while the text is being typed. A pattern narrows them, and with `alwaysFilter`
    /// so does any entry that is no key.
    QList<int> ListedIndexes(bool alwaysFilter) const;

    /// The entries that are no keys.
    const QStringList& OtherEntries() const { return FOtherEntries; }

private:
    QStringList FKeys;
    QSet<QString> FEntries;
    QStringList FOtherEntries;
    bool FIsAll = false;
};

} // namespace korvale
