/*
 * Translates between a list of keys and the text that an edit shows, and works out which keys such
 * a text checks or leaves listed. The constructor of TKeySelection splits the text once and sorts
 * out the entries that are no keys; these alone can act as patterns. CheckedKeys and ListedIndexes
 * then walk the key list, so their results follow its order and not that of the text.
 */
#include "lookup/checkcombo/KeyText.h"

#include "platform/DelimitedText.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QRegularExpression>

namespace korvale {

namespace {

constexpr QChar Quote = u'\'';

QChar Separator(const QString& delimiter)
{
    return delimiter.isEmpty() ? QChar(u',') : delimiter[0];
}

bool NeedsQuotes(const QString& key, QChar separator)
{
    // A comma or blank calls for quotes whatever the delimiter is. The key * gets them too, since
    // bare it would be read as all keys.
    return key.contains(u',') || key.contains(u' ') || key.contains(separator) || key.startsWith(Quote)
        || key == TKeySelection::AllKeys;
}

bool IsPattern(const QString& entry)
{
    return std::ranges::any_of(entry, [](QChar character) { return QStringView(u"%_[]").contains(character); });
}

// Brackets pass through unchanged to form a character set, while a dot is escaped to stand for
// itself: [AB]_.% becomes [AB].\..* and fits b1.x.
QRegularExpression ExpressionOf(const QString& pattern)
{
    QString expression;
    for (const QChar character : pattern) {
        if (character == u'%')
            expression += u".*"_s;
        else if (character == u'_')
            expression += u'.';
        else if (QStringView(u".*+\\").contains(character))
            expression += u"\\"_s + character;
        else
            expression += character;
    }
    return QRegularExpression(
        QRegularExpression::anchoredPattern(expression), QRegularExpression::CaseInsensitiveOption);
}

class TPatterns {
public:
    explicit TPatterns(const QStringList& entries)
    {
        for (const QString& entry : entries) {
            if (IsPattern(entry))
                FExpressions << ExpressionOf(entry);
        }
    }

    bool IsEmpty() const { return FExpressions.isEmpty(); }

    /// A pattern that is not valid, as one is while its set is being typed, rules nothing out.
    bool Match(const QString& key) const
    {
        return std::ranges::any_of(FExpressions,
            [&](const QRegularExpression& pattern) { return !pattern.isValid() || pattern.match(key).hasMatch(); });
    }

private:
    QList<QRegularExpression> FExpressions;
};

} // namespace

QString BuildKeyText(const QStringList& keys, const QString& delimiter, bool quotesAll)
{
    QStringList entries;
    for (const QString& key : keys)
        entries << (quotesAll || NeedsQuotes(key, Separator(delimiter)) ? QuotedStr(key) : key);
    return entries.join(delimiter);
}

QStringList SplitKeyText(const QString& text, const QString& delimiter)
{
    QStringList entries = SplitDelimitedText(text, {Separator(delimiter), Quote, true});
    entries.removeAll(QString());
    return entries;
}

TKeySelection::TKeySelection(const QString& text, const QString& delimiter, QStringList keys)
    : FKeys(std::move(keys))
    , FIsAll(text == AllKeys || text == AllKeys.toString() + Separator(delimiter))
{
    // The entry lists stay empty here, so ListedIndexes finds nothing to filter by and lists every
    // key.
    if (FIsAll)
        return;
    const QSet<QString> known(FKeys.cbegin(), FKeys.cend());
    for (const QString& entry : SplitKeyText(text, delimiter)) {
        FEntries << entry;
        // A key such as 50% is known and so never becomes a pattern.
        if (!known.contains(entry))
            FOtherEntries << entry;
    }
}

QStringList TKeySelection::CheckedKeys(bool withPatterns) const
{
    const TPatterns patterns(withPatterns ? FOtherEntries : QStringList());
    QStringList checked;
    for (const QString& key : FKeys) {
        if (FIsAll || FEntries.contains(key) || patterns.Match(key))
            checked << key;
    }
    return checked;
}

QList<int> TKeySelection::ListedIndexes(bool alwaysFilter) const
{
    const TPatterns patterns(FOtherEntries);
    // Completed keys alone never narrow the list. Once something else is typed, they still keep
    // what begins with them: A1,B% lists A1, A12 and B2 but not C3.
    const bool filters = !FOtherEntries.isEmpty() && (alwaysFilter || !patterns.IsEmpty());
    QList<int> listed;
    for (int index = 0; index < FKeys.size(); ++index) {
        const QString& key = FKeys[index];
        const auto beginsKey = [&](const QString& entry) { return key.startsWith(entry, Qt::CaseInsensitive); };
        if (!filters || patterns.Match(key) || std::ranges::any_of(FEntries, beginsKey))
            listed << index;
    }
    return listed;
}

} // namespace korvale
