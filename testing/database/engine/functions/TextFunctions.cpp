/*
 * Computes the text functions, some of which also take bytes. Shorter and Longer derive result
 * types: the first for functions whose result keeps the argument's length limit, the second for
 * those that may outgrow it. Positions are 1-based in SQL and 0-based in Qt, so the functions
 * shift them on the way in and out. Out-of-range arguments give NULL, an error or a clamped value,
 * depending on the function.
 */
#include "database/engine/Errors.h"
#include "database/engine/functions/BuiltIns.h"
#include "database/engine/values/Collation.h"
#include "database/engine/values/Conversion.h"
#include "platform/Windows1250.h"

namespace korvale::testdb {
namespace {

using enum TTypeKind;

constexpr TSqlType PageOfText{VarChar, 8000};
// Caps lengths and positions given by the caller, so that sums of them stay far from overflow.
constexpr std::int64_t LongestText = 1 << 30;

// As long as the first argument.
TSqlType Shorter(TTypes types)
{
    // Fixed-length types become variable ones, so char(10) gives varchar(10) and a shortened
    // result needs no padding.
    const TSqlType& type = types[0];
    const TTypeKind kind = FamilyOf(type) == TFamily::Binary ? VarBinary : IsUnicode(type) ? NVarChar : VarChar;
    return {kind, IsUnbounded(type) ? MaxLength : type.Length};
}

TSqlType Longer(TTypes types)
{
    // One Unicode argument makes the whole result Unicode, with 4000 characters in place of 8000,
    // and one unbounded argument makes it unbounded.
    const bool unicode = std::ranges::any_of(types, IsUnicode);
    return {unicode ? NVarChar : VarChar, std::ranges::any_of(types, IsUnbounded) ? MaxLength : unicode ? 4000 : 8000};
}

std::int64_t Length(std::int64_t length)
{
    if (length < 0)
        errors::BadLength.Raise();
    return std::min(length, LongestText);
}

TValue Substring(TCall call)
{
    // Positions before the text use up part of the length. For substring('abcdef', -1, 4) start is
    // -2, first is 0 and count is 2, which gives 'ab'.
    const std::int64_t start = std::clamp(call.Integer(1), -LongestText, LongestText) - 1;
    const std::int64_t first = std::max<std::int64_t>(start, 0);
    // The count must not fall below zero, since mid takes a length of -1 as everything up to the
    // end.
    const std::int64_t count = std::max<std::int64_t>(start + Length(call.Integer(2)) - first, 0);
    if (const auto* bytes = std::get_if<QByteArray>(&call.Values[0]))
        return bytes->mid(first, count);
    return call.Text(0).mid(first, count);
}

TValue WithoutLeadingBlanks(const QString& text)
{
    // Only spaces are dropped; tabs and line breaks stay. A text of nothing but spaces becomes
    // empty.
    return text.mid(std::ranges::find_if(text, [](QChar c) { return c != u' '; }) - text.begin());
}

TValue Replicate(TCall call)
{
    if (call.Integer(1) < 0)
        return {};
    // A bounded result takes only whole repetitions.
    const std::int64_t room = IsUnbounded(call.ResultType) ? LongestText : call.ResultType.Length;
    // In varchar(8000) 'abc' fits 2666 times, giving 7998 characters and no partial copy. The
    // lower bound of 1 avoids dividing by zero for an empty text.
    return call.Text(0).repeated(
        std::min<std::int64_t>(call.Integer(1), room / std::max<qsizetype>(call.Text(0).size(), 1)));
}

TValue Replace(TCall call)
{
    QString text = call.Text(0);
    // An empty search text must be caught first, because QString::replace would insert the
    // replacement around every character.
    return call.Text(1).isEmpty() ? text : text.replace(call.Text(1), call.Text(2), Qt::CaseInsensitive);
}

TValue Reverse(TCall call)
{
    QString text = call.Text(0);
    std::ranges::reverse(text);
    return text;
}

TValue Stuff(TCall call)
{
    QString text = call.Text(0);
    // The start must lie inside the text, so an empty text gives NULL. A length that runs past the
    // end just removes the rest: stuff('abcdef', 2, 3, 'XY') is 'aXYef'.
    if (call.Integer(1) < 1 || call.Integer(1) > text.size() || call.Integer(2) < 0)
        return {};
    return text.replace(call.Integer(1) - 1, call.Integer(2), call.Text(3));
}

TValue CharIndex(TCall call)
{
    const std::int64_t from = std::max<std::int64_t>(call.Integer(2, 1), 1) - 1;
    // indexOf gives -1 for no match, which the added 1 turns into 0. An empty search text would
    // match at once, so it is answered with 0 separately. charindex('c', 'abcabc', 4) searches
    // from index 3, finds 5 and returns 6.
    return std::int64_t{call.Text(0).isEmpty() ? 0 : call.Text(1).indexOf(call.Text(0), from, Qt::CaseInsensitive) + 1};
}

TValue PatIndex(TCall call)
{
    // A leading % is taken off and replaced by trying each start; left in place, it would match at
    // the first start and hide the real position. '%b%' on 'abc' fails as 'b%' at 'abc', matches
    // at 'bc' and returns 2. Without a leading % only the first start is tried.
    const bool floats = call.Text(0).startsWith(u'%');
    for (std::int64_t start = 0; start < (floats ? call.Text(1).size() : 1); ++start) {
        if (MatchesLike(QStringView(call.Text(1)).mid(start), QStringView(call.Text(0)).mid(floats)))
            return start + 1;
    }
    return std::int64_t{0};
}

TValue Concat(TCall call)
{
    QString text;
    for (const TValue& value : call.Values)
        text += IsNull(value) ? QString() : std::get<QString>(value);
    return text;
}

TValue Str(TCall call)
{
    const auto width = int(std::clamp<std::int64_t>(call.Integer(1, 10), 0, PageOfText.Length));
    const QString text = QString::number(call.Float(0), 'f', int(std::clamp<std::int64_t>(call.Integer(2, 0), 0, 16)));
    // A number too wide for its field is shown as asterisks, not cut: str(1234.5, 4, 1) gives
    // '****'.
    return text.size() > width ? QString(width, u'*') : text.rightJustified(width);
}

TValue DataLength(TCall call)
{
    if (const auto* bytes = std::get_if<QByteArray>(&call.Values[0]))
        return std::int64_t{bytes->size()};
    // Text is counted in bytes of its SQL type, two per character if Unicode. Other values have a
    // size that depends on the type alone.
    if (FamilyOf(call.Types[0]) == TFamily::Text)
        return std::int64_t{call.Text(0).size() * (IsUnicode(call.Types[0]) ? 2 : 1)};
    return std::int64_t{StorageBytes(call.Types[0])};
}

TValue Len(TCall call)
{
    const auto* text = std::get_if<QString>(&call.Values[0]);
    // Trailing blanks do not count, so 'ab  ' has length 2 but a data length of 4. Bytes are not
    // trimmed.
    return text ? std::int64_t{WithoutTrailingBlanks(*text).size()} : DataLength(call);
}

TValue Character(TCall call)
{
    const std::int64_t code = call.Integer(0);
    // Serves both char and nchar; the result type decides the highest code and whether the code
    // page applies.
    if (code < 0 || code > (IsUnicode(call.ResultType) ? 0xFFFF : 0xFF))
        return {};
    return IsUnicode(call.ResultType) ? QString(QChar(char16_t(code))) : FromWindows1250(QByteArray(1, char(code)));
}

TValue Ascii(TCall call)
{
    // The unsigned cast keeps codes above 127 from turning negative.
    return call.Text(0).isEmpty() ? TValue() : std::int64_t{uchar(ToWindows1250(call.Text(0).left(1)).front())};
}

TValue Unicode(TCall call)
{
    return call.Text(0).isEmpty() ? TValue() : std::int64_t{call.Text(0).front().unicode()};
}

TValue ParseName(TCall call)
{
    const QStringList parts = call.Text(0).split(u'.');
    // Parts are numbered from the right: in 'srv.db.dbo.t' part 1 is index 4 - 1, which is 't'.
    // value() gives empty text for an index out of range, and that becomes NULL, as do names of
    // more than four parts.
    const QString part = parts.size() <= 4 ? parts.value(parts.size() - call.Integer(1)) : QString();
    return part.isEmpty() ? TValue() : part.startsWith(u'[') && part.endsWith(u']') ? part.mid(1).chopped(1) : part;
}

// The number of letters sets the most arguments a function takes, which is why concat lists so
// many. quotename doubles closing brackets inside the name, so 'a]b' becomes '[a]]b]'.
constexpr TBuiltIn Functions[] = {
    {u"len", "b", Returns<IntType>, Len},
    {u"datalength", "a", Returns<IntType>, DataLength},
    {u"substring", "bii", Shorter, Substring},
    {u"left", "si", Shorter, [](TCall c) -> TValue { return c.Text(0).left(Length(c.Integer(1))); }},
    {u"right", "si", Shorter, [](TCall c) -> TValue { return c.Text(0).right(Length(c.Integer(1))); }},
    {u"upper", "s", Shorter, [](TCall c) -> TValue { return c.Text(0).toUpper(); }},
    {u"lower", "s", Shorter, [](TCall c) -> TValue { return c.Text(0).toLower(); }},
    {u"ltrim", "s", Shorter, [](TCall c) { return WithoutLeadingBlanks(c.Text(0)); }},
    {u"rtrim", "s", Shorter, [](TCall c) -> TValue { return WithoutTrailingBlanks(c.Text(0)).toString(); }},
    {u"trim", "s", Shorter, [](TCall c) { return WithoutLeadingBlanks(WithoutTrailingBlanks(c.Text(0)).toString()); }},
    {u"reverse", "s", Shorter, Reverse},
    {u"replace", "sss", Longer, Replace},
    {u"replicate", "si", Longer, Replicate},
    {u"stuff", "siis", Longer, Stuff},
    {u"concat", "ssSSSSSSSSSSSSSSSSSS", Longer, Concat, true},
    {u"space", "i", Returns<PageOfText>,
        [](TCall c) {
            return c.Integer(0) < 0 ? TValue() : QString(std::min<std::int64_t>(c.Integer(0), 8000), u' ');
        }},
    {u"str", "fII", Returns<PageOfText>, Str},
    {u"charindex", "ssI", Returns<IntType>, CharIndex},
    {u"patindex", "ss", Returns<IntType>, PatIndex},
    {u"char", "i", Returns<TSqlType{Char, 1}>, Character},
    {u"nchar", "i", Returns<TSqlType{NChar, 1}>, Character},
    {u"ascii", "s", Returns<IntType>, Ascii},
    {u"unicode", "s", Returns<IntType>, Unicode},
    {u"parsename", "si", Returns<SysNameType>, ParseName},
    {u"quotename", "s", Returns<TSqlType{NVarChar, 258}>,
        [](TCall c) -> TValue { return u'[' + QString(c.Text(0)).replace(u']', u"]]"_s) + u']'; }},
};

} // namespace

std::span<const TBuiltIn> TextFunctions()
{
    return Functions;
}

} // namespace korvale::testdb
