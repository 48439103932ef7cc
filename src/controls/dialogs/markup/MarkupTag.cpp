/*
 * Splits a tag at its double quotes into names and values that stand at the same index. Names are
 * kept in capitals and lookups respect case, so callers have to ask in capitals. Entities are
 * replaced in the values alone, once, when the tag is read.
 */
#include "controls/dialogs/markup/MarkupTag.h"

namespace korvale {

namespace {

// A longer pattern could never match, as the head holds at most five characters and then ">".
constexpr qsizetype LongestPattern = 5;
constexpr int LargestNumber = 4096;

constexpr std::pair<QStringView, char16_t> Entities[] = {{u"&amp;", u'&'}, {u"&quot;", u'"'}, {u"&sect;", u'§'},
    {u"&permil;", u'‰'}, {u"&reg;", u'®'}, {u"&copy;", u'©'}, {u"&para;", u'¶'}, {u"&trade;", u'™'}, {u"&euro;", u'€'},
    {u"&nbsp;", u' '}, {u"&lt;", u'<'}, {u"&gt;", u'>'}};

QString WithEntitiesReplaced(QStringView text)
{
    QString plain;
    // One pass over the text: an ampersand that comes out of an entity is not read again as the
    // start of another.
    while (!text.isEmpty()) {
        const TMarkupEntity entity = EntityAtStart(text);
        plain += entity.Length > 0 ? entity.Character : text.front();
        text = text.mid(std::max<qsizetype>(entity.Length, 1));
    }
    return plain;
}

QString AttributeName(QStringView text)
{
    while (!text.isEmpty() && (text.back() == u'=' || text.back().isSpace()))
        text.chop(1);
    return text.toString().toUpper();
}

} // namespace

TMarkupEntity EntityAtStart(QStringView text)
{
    if (!text.startsWith(u'&'))
        return {};
    for (const auto& [name, character] : Entities) {
        if (text.startsWith(name, Qt::CaseInsensitive))
            return {character, name.size()};
    }
    return {};
}

TMarkupTag::TMarkupTag(QStringView text)
    : FHead(text.left(LongestPattern).toString().toUpper() + u'>')
{
    // Even parts are names, odd ones values: a href="x" title="y" gives the names A HREF, TITLE
    // and an empty one, and the values x and y.
    const QList<QStringView> parts = text.split(u'"');
    for (qsizetype index = 0; index < parts.size(); index += 2) {
        FNames << AttributeName(parts[index]);
        // A value counts only if its closing quote is there.
        if (index + 2 < parts.size())
            FValues << WithEntitiesReplaced(parts[index + 1]);
    }
}

bool TMarkupTag::Mentions(QStringView name) const
{
    return std::ranges::any_of(FNames, [&](const QString& text) { return text.contains(name); });
}

std::optional<QString> TMarkupTag::Attribute(QStringView name) const
{
    for (qsizetype index = 0; index < FValues.size(); ++index) {
        // Compared by its end, as the first name still has the tag's word before it, as in A HREF.
        if (FNames[index].endsWith(name))
            return FValues[index];
    }
    return std::nullopt;
}

int TMarkupTag::Number(QStringView name) const
{
    // 9000 gives 4096, while text such as 12px gives 0.
    return std::clamp(Attribute(name).value_or(QString()).toInt(), -LargestNumber, LargestNumber);
}

} // namespace korvale
