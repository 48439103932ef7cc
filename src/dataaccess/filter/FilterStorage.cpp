/*
 * Turns a user's criteria into one line of storage text and reads that line back. On the way out
 * each value is written by its data type, and the formatted criteria are joined as parenthesised
 * groups. On the way in the line is cut at the same separator, a text that was cut by mistake is
 * put together again, and each group is then parsed on its own. Both directions share the word
 * tables, the separators and the format settings, so a change to one of these affects the reading
 * of strings that are already stored.
 */
#include "dataaccess/filter/FilterStorage.h"

#include "dataaccess/sql/FieldNames.h"
#include "platform/DateTimeText.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <array>

namespace korvale {

using enum TVoComparisonOperator;
using enum TVoGenericDataType;

namespace {

// In the order of the enumerators.
constexpr std::array<QStringView, 8> OperatorWords{u"=", u"<>", u"LIKE", u"STARTS", u"ENDS", u"BETWEEN", u">=", u"<="};
// Indexed by the enumerator's value when writing and searched by name when reading, so a new type
// needs its name at the matching index.
constexpr std::array<QStringView, 6> TypeNames{
    u"gdtUnknown", u"gdtBoolean", u"gdtInteger", u"gdtFloat", u"gdtDateTime", u"gdtString"};

// Stands without quotes, so that an entered text NULL, which is stored as 'NULL', is not mistaken
// for a missing value.
constexpr QStringView NullText = u"NULL";
constexpr QStringView BetweenBounds = u" \bAND ";
constexpr QStringView BetweenGroups = u") AND (";

/// The separators, and how they are broken inside a text. No entered text has a "%" of its own to be mistaken for it.
constexpr std::array<std::pair<QStringView, QStringView>, 2> BrokenSeparators{
    {{BetweenGroups, u") AND %("}, {u"\bAND", u"\b%AND"}}};

// The position in the table is the enumerator's value: BETWEEN is found at index 5 and gives
// coBetween. Case matters, and an unlisted name gives nothing.
template <typename Enum, size_t Size>
std::optional<Enum> ByName(const std::array<QStringView, Size>& names, const QString& name)
{
    const auto found = std::ranges::find(names, QStringView(name));
    return found == names.end() ? std::nullopt : std::optional(static_cast<Enum>(found - names.begin()));
}

// Takes off the first and the last character without looking at them, which serves parentheses and
// quotes alike. Fewer than two characters give an empty text.
QString Inner(const QString& enclosed)
{
    return enclosed.size() < 2 ? QString() : enclosed.sliced(1).chopped(1);
}

TFormatSettings StorageSettings()
{
    TFormatSettings settings;
    // The slashes in the format stand for this separator, so 1 March 2021 is written as
    // 2021-03-01. ValueText and ParseValue must use the same settings.
    settings.DateSeparator = u'-';
    settings.ShortDateFormat = u"yyyy/mm/dd"_s;
    return settings;
}

/// Only a text that seems to end before a separator could be read as more than one value. Any other stays as it is.
QString QuotedText(QString text)
{
    // The entered text x') AND (y is stored as 'x') AND %(y', which SplitFilterStorage does not
    // cut and UnquotedText turns back.
    if (text.contains(u"') AND (") || text.contains(u'\b')) {
        for (const auto& [whole, broken] : BrokenSeparators)
            text.replace(whole.toString(), broken.toString());
    }
    return u'\'' + text + u'\'';
}

QString UnquotedText(const QString& quoted)
{
    QString text = Inner(quoted);
    for (const auto& [whole, broken] : BrokenSeparators)
        text.replace(broken.toString(), whole.toString());
    return text;
}

QString ValueText(const QVariant& value, const TVoStoredCriterion& criterion)
{
    if (VarIsEmptyOrNull(value))
        return NullText.toString();
    switch (criterion.DataType) {
    case gdtBoolean:
        return BoolToStr(VarToBool(value));
    case gdtInteger:
        return QString::number(VarToInt64(value));
    case gdtFloat:
        return FloatToStr(VarToFloat(value), StorageSettings());
    case gdtDateTime:
        return u'\'' + DateTimeToStr(VarToDateTime(value), StorageSettings()) + u'\'';
    default:
        return QuotedText(FilterTextPattern(VarToStr(value), criterion.Comparison));
    }
}

QVariant ParseValue(const QString& text, TVoGenericDataType type)
{
    if (text == NullText)
        return Null();
    switch (type) {
    case gdtBoolean:
        return text == u"True";
    case gdtInteger:
        // A number that fits an int stays one. 5000000000 does not, and is read as 64 bits.
        if (const std::optional<int> small = TryStrToInt(text))
            return *small;
        return StrToInt64(text);
    case gdtFloat:
        return StrToFloat(text, StorageSettings());
    case gdtDateTime:
        return StrToDateTime(Inner(text), StorageSettings());
    default:
        return UnquotedText(text);
    }
}

/// The four parts of "(field word (type) values)", as written.
struct TGroupParts {
    QString Field;
    QString Word;
    QString Type;
    QString Values;
};

std::optional<TGroupParts> CutGroup(const QString& group)
{
    // For (acName LIKE (gdtString) '%Novak%') the rest after the second space is (gdtString)
    // '%Novak%'. The parentheses are found at 0 and 10, which gives gdtString, and the values
    // start at 12, past the space.
    const QString criterion = Inner(group);
    const QString rest = criterion.section(u' ', 2);
    const qsizetype open = rest.indexOf(u'(');
    const qsizetype close = open < 0 ? -1 : rest.indexOf(u')', open);
    if (close < 0)
        return std::nullopt;
    return TGroupParts{criterion.section(u' ', 0, 0), criterion.section(u' ', 1, 1),
        rest.sliced(open + 1, close - open - 1), rest.mid(close + 2)};
}

/// Quotes are not doubled, so only the shape of the two pieces can tell that a ") AND (" was inside a text.
bool ContinuesText(const QString& group, const QString& next)
{
    const std::optional<TGroupParts> parts = CutGroup(group);
    if (!parts || ByName<TVoGenericDataType>(TypeNames, parts->Type) != gdtString)
        return false;
    // A cut falls in whatever was written last, so of a range only the last bound found so far
    // matters.
    const QString value = parts->Values.section(BetweenBounds.toString(), -1);
    if (!value.startsWith(u'\''))
        return false;
    const bool isClosed = value.size() > 1 && value.endsWith(u'\'');
    // The text a) AND (b leaves 'a with an open quote, so the next piece belongs to it. After a
    // closed quote the next piece is joined only if it is no group itself and ends as a quoted
    // text does.
    return !isClosed || (!CutGroup(next) && next.endsWith(u"')"));
}

} // namespace

TVoFilterValueCount FilterValueCount(TVoComparisonOperator comparison)
{
    return comparison == coBetween ? TVoFilterValueCount::fvcRange : TVoFilterValueCount::fvcSingle;
}

QString FilterTextPattern(QString text, TVoComparisonOperator comparison)
{
    // A text of nothing but "%" becomes empty and gets no wildcards, or it would match everything.
    // Otherwise Novak becomes %Novak% for coContains, Novak% for coStarts and %Novak for coEnds.
    if (text.remove(u'%').isEmpty())
        return text;
    if (comparison == coContains || comparison == coEnds)
        text.prepend(u'%');
    if (comparison == coContains || comparison == coStarts)
        text.append(u'%');
    return text;
}

QString FormatFilterCriterion(const TVoStoredCriterion& criterion)
{
    // A value missing from the list comes back as an invalid variant and is written as NULL.
    QString values = ValueText(criterion.Values.value(0), criterion);
    if (criterion.Comparison == coBetween)
        values += BetweenBounds.toString() + ValueText(criterion.Values.value(1), criterion);
    // One call fills all four places in a single pass. With chained calls, the "%1" in a stored
    // '%1%' would be taken for a placeholder.
    return u"%1 %2 (%3) %4"_s.arg(criterion.FieldName, OperatorWords.at(static_cast<size_t>(criterion.Comparison)),
        TypeNames.at(static_cast<size_t>(criterion.DataType)), values);
}

QString JoinFilterCriteria(const QStringList& criteria)
{
    return criteria.isEmpty() ? QString() : u'(' + criteria.join(BetweenGroups) + u')';
}

QStringList SplitFilterStorage(const QString& storage)
{
    QStringList pieces = Trim(storage).split(BetweenGroups.toString());
    // The split swallowed the parentheses on both sides of each cut. The first piece still has its
    // opening one and the last its closing one.
    for (qsizetype index = 1; index < pieces.size(); ++index) {
        pieces[index - 1].append(u')');
        pieces[index].prepend(u'(');
    }
    QStringList groups;
    for (const QString& piece : std::as_const(pieces)) {
        // Both pieces have their parentheses again, so " AND " alone restores what the split
        // removed.
        if (!groups.isEmpty() && ContinuesText(groups.last(), piece))
            groups.last() += u" AND "_s + piece;
        else if (!piece.isEmpty())
            groups << piece;
    }
    return groups;
}

std::optional<TVoStoredCriterion> ParseFilterCriterion(const QString& group)
{
    const std::optional<TGroupParts> parts = CutGroup(group);
    // The field's name is the one part of a criterion that becomes SQL text.
    if (!parts || !IsQualifiedIdentifier(parts->Field))
        return std::nullopt;
    const auto comparison = ByName<TVoComparisonOperator>(OperatorWords, parts->Word);
    // An unlisted type name and a written gdtUnknown end up the same, and both are refused below.
    const TVoGenericDataType type = ByName<TVoGenericDataType>(TypeNames, parts->Type).value_or(gdtUnknown);
    if (!comparison || type == gdtUnknown)
        return std::nullopt;

    TVoStoredCriterion criterion{parts->Field, *comparison, type, {}};
    if (comparison != coBetween) {
        criterion.Values << ParseValue(parts->Values, type);
    } else if (const qsizetype gap = parts->Values.indexOf(BetweenBounds); gap >= 0) {
        criterion.Values << ParseValue(parts->Values.first(gap), type)
                         << ParseValue(parts->Values.sliced(gap + BetweenBounds.size()), type);
    } else {
        // Without the separator the whole text is the low bound and the high one is null, so a
        // range has two values either way.
        criterion.Values << ParseValue(parts->Values, type) << Null();
    }
    return criterion;
}

} // namespace korvale
