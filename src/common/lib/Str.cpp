#include "common/lib/Str.h"

#include "common/ui/UserInterface.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <algorithm>

namespace korvale {

namespace {

TStringList Items(const QString& text, QChar delimiter, QChar quote)
{
    TStringList list;
    TnvStr::ItemsToList(text, delimiter, quote, list);
    return list;
}

bool Matches(const QString& element, const QString& text, TItemMatchOptions options)
{
    using enum TItemMatchOption;
    const auto sensitivity = options.testFlag(imCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (!options.testFlag(imEquals)) {
        if (options.testFlag(imContains))
            return !element.isEmpty() && text.contains(element, sensitivity);
        if (options.testFlag(imEndsWith))
            return element.endsWith(text, sensitivity);
        if (options.testFlag(imStartsWith))
            return element.startsWith(text, sensitivity);
    }
    return element.compare(text, sensitivity) == 0;
}

// How far one byte of each character moves from character to character, in all.
qint64 Variation(const QString& text, uchar (QChar::*byteOf)() const)
{
    qint64 sum = 0;
    int previous = 0;
    for (const QChar c : text) {
        sum += std::abs((c.*byteOf)() - previous);
        previous = (c.*byteOf)();
    }
    return sum;
}

} // namespace

bool TnvStr::IsEmpty(const QString& value, bool trim)
{
    return trim ? IsBlank(value) : value.isEmpty();
}

QVariant TnvStr::Coalesce(const QStringList& values, int startIndex, const QString& fallback)
{
    for (qsizetype index = std::max(startIndex, 0); index < values.size(); ++index) {
        if (!IsBlank(values[index]))
            return values[index];
    }
    return fallback;
}

void TnvStr::ItemsToList(const QString& text, QChar delimiter, TStringList& list)
{
    ItemsToList(text, delimiter, QChar(), list);
}

void TnvStr::ItemsToList(const QString& text, QChar delimiter, QChar quote, TStringList& list)
{
    list.SetStrictDelimiter(true);
    list.SetDelimiter(delimiter);
    if (!quote.isNull())
        list.SetQuoteChar(quote);
    list.SetDelimitedText(text);
}

int TnvStr::ItemCount(const QString& text, QChar delimiter, QChar quote)
{
    return Items(text, delimiter, quote).Count();
}

QString TnvStr::ItemAtIndex(const QString& text, int index, QChar delimiter, QChar quote)
{
    return Items(text, delimiter, quote).Items().value(index);
}

QString TnvStr::ItemAtIndex(const QString& text, int index, QChar delimiter, int quoteCode)
{
    return ItemAtIndex(text, index, delimiter, QChar(static_cast<char16_t>(quoteCode)));
}

QString TnvStr::ItemAtIndex1(const QString& text, int index, QChar delimiter, QChar quote)
{
    return index > 0 ? ItemAtIndex(text, index - 1, delimiter, quote) : QString();
}

QString TnvStr::ItemAtIndex1(const QString& text, int index, QChar delimiter, int quoteCode)
{
    return ItemAtIndex1(text, index, delimiter, QChar(static_cast<char16_t>(quoteCode)));
}

QString TnvStr::ItemFirst(const QString& text, QChar delimiter, QChar quote)
{
    return ItemAtIndex(text, 0, delimiter, quote);
}

QString TnvStr::ItemLast(const QString& text, QChar delimiter, QChar quote)
{
    const TStringList list = Items(text, delimiter, quote);
    return list.Items().value(list.Count() - 1);
}

int TnvStr::ItemIndex(const QString& item, const QString& text, QChar delimiter, QChar quote)
{
    return Items(text, delimiter, quote).IndexOf(item);
}

bool TnvStr::ItemExists(const QString& item, const QString& text, QChar delimiter, QChar quote)
{
    return ItemIndex(item, text, delimiter, quote) >= 0;
}

int TnvStr::ItemIndexInArray(const QString& text, const QStringList& array, int startIndex, TItemMatchOptions options)
{
    for (int index = std::max(startIndex, 0); index < array.size(); ++index) {
        if (Matches(array[index], text, options))
            return index;
    }
    return -1;
}

bool TnvStr::ItemInArray(const QString& text, const QStringList& array, int startIndex, TItemMatchOptions options)
{
    return ItemIndexInArray(text, array, startIndex, options) >= 0;
}

int TnvStr::Pos(const QString& subString, const QString& text, int skipChars)
{
    if (subString.isEmpty())
        return 0;
    return static_cast<int>(QStringView(text).mid(std::max(skipChars, 0)).indexOf(subString)) + 1;
}

QChar TnvStr::FirstDifferentChar(const QString& text, QByteArrayView set)
{
    const QLatin1String members(set.data(), set.size());
    const auto found = std::ranges::find_if(text, [&](QChar c) { return c.row() != 0 || !members.contains(c); });
    return found == text.end() ? QChar() : *found;
}

QString TnvStr::Replace(const QString& text, const QVariant& find, const QVariant& replacement, TReplaceFlags flags)
{
    const QString before = TryVarToStr(find).value_or(QString());
    const QString after = TryVarToStr(replacement).value_or(QString());
    const auto sensitivity = flags.testFlag(TReplaceFlag::rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype first = before.isEmpty() ? -1 : text.indexOf(before, 0, sensitivity);
    if (first < 0)
        return text;
    return flags.testFlag(TReplaceFlag::rfReplaceAll) ? QString(text).replace(before, after, sensitivity)
                                                      : QString(text).replace(first, before.size(), after);
}

QString TnvStr::ToRichText(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'{' || c == u'}')
            result.append(u'\\').append(c);
        else if (c.unicode() >= 128 && c.unicode() <= 255)
            result += u"\\'"_s + QString::number(c.unicode(), 16);
        else
            result += c;
    }
    return result;
}

QString TnvStr::CutToLength(const QString& text, int length, bool fromRight)
{
    return fromRight ? text.left(std::max(length, 0)) : text.right(std::max(length, 0));
}

QString TnvStr::ReplicateChars(QChar character, int count)
{
    return QString(std::max(count, 0), character);
}

QString TnvStr::CutOrReplicate(const QString& text, int length, bool cutFromRight, QChar fill, bool addFromRight)
{
    const QString cut = CutToLength(text, length, cutFromRight);
    return addFromRight ? cut.leftJustified(length, fill) : cut.rightJustified(length, fill);
}

QString TnvStr::ReplaceShorterOrReplicate(
    const QString& text, int length, bool cutFromRight, QChar fill, bool addFromRight)
{
    return text.size() > length ? ReplicateChars(fill, length)
                                : CutOrReplicate(text, length, cutFromRight, fill, addFromRight);
}

QString TnvStr::AddLeadingZeros(const QString& text, int maxLength)
{
    return CutOrReplicate(text, maxLength, true, u'0', false);
}

QString TnvStr::FixLengthStrL(const QString& text, int length, QChar fill, bool cut)
{
    return cut ? CutOrReplicate(text, length, true, fill, true)
               : ReplaceShorterOrReplicate(text, length, true, fill, true);
}

QString TnvStr::AddToText(const QString& addition, const QString& text, const QString& delimiter, bool addBefore)
{
    if (IsBlank(addition))
        return text;
    if (IsBlank(text))
        return addition;
    return addBefore ? addition + delimiter + text : text + delimiter + addition;
}

QString TnvStr::AddToText(const QStringList& additions, const QString& delimiter, bool addBefore, const QString& text)
{
    QString result = text;
    for (const QString& addition : additions)
        result = AddToText(addition, result, delimiter, addBefore);
    return result;
}

bool TnvStr::CopyToClipboard(const QString& text)
{
    const auto userInterface = UserInterface();
    if (!userInterface->ClipboardText())
        return false;
    userInterface->SetClipboardText(text);
    return true;
}

// In UTF-16 one byte of each pair hardly changes within a script; 8-bit text varies alike in both.
bool TnvStr::IsTextUnicode(const QString& text)
{
    const qint64 low = Variation(text, &QChar::cell);
    const qint64 high = Variation(text, &QChar::row);
    return low > 3 * high || high > 3 * low;
}

void TnvStr::HookResourceString(TResourceString resource, const QString& newText)
{
    ReplaceResourceString(resource, newText);
}

} // namespace korvale
