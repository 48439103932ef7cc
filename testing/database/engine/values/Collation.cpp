/*
 * Compares and matches text without regard to case but with regard to accents. Both public
 * operations rest on Weight(), a number per UTF-16 unit whose order is the sort order, so a range
 * in a LIKE pattern agrees with CompareText(). Blanks at the end of the text do not count in
 * either.
 */
#include "database/engine/values/Collation.h"

#include <array>

namespace korvale::testdb {
namespace {

constexpr char16_t EndOfLatin = 0x250;

// Packs group, base and accent into one number, from the most to the least significant. Blank is
// 0, then come signs, digits and letters. `É` folds to `é`, with base `e` and accent `é`, so it
// equals `é` and sorts after `e` but before `f`.
std::uint64_t ComputeWeight(char16_t unit)
{
    const QChar folded = QChar(unit).toCaseFolded();
    if (unit == u' ')
        return 0;
    const std::uint64_t group = folded.isLetter() || unit >= EndOfLatin ? 3 : folded.isDigit() ? 2 : 1;
    char16_t base = folded.unicode();
    char16_t accent = base;
    // Unicode gives đ no decomposition, so its base is set by hand; it then sorts between d and e.
    if (base == u'đ') {
        base = u'd';
    } else if (unit < EndOfLatin && folded.decompositionTag() == QChar::Canonical) {
        base = folded.decomposition().front().unicode();
        if (accent == u'č') // before ć, though its code is higher
            accent = u'c' + 1;
    }
    return group << 32 | std::uint64_t{base} << 16 | accent;
}

std::uint64_t Weight(char16_t unit)
{
    static const auto latin = [] {
        std::array<std::uint64_t, EndOfLatin> weights{};
        for (char16_t each = 0; each < EndOfLatin; ++each)
            weights[each] = ComputeWeight(each);
        return weights;
    }();
    return unit < EndOfLatin ? latin[unit] : ComputeWeight(unit);
}

// The length of the pattern's first element if it matches the character, else 0.
qsizetype MatchElement(std::u16string_view pattern, char16_t unit, char16_t escape)
{
    const std::uint64_t weight = Weight(unit);
    // An escape of 0 means there is none. The escape and the character after it count as one
    // element of length 2; an escape at the end of the pattern matches nothing.
    if (escape != 0 && pattern[0] == escape)
        return pattern.size() > 1 && Weight(pattern[1]) == weight ? 2 : 0;
    if (pattern[0] != u'[')
        return pattern[0] == u'_' || Weight(pattern[0]) == weight;
    const bool negated = pattern.starts_with(u"[^");
    bool member = false;
    // The closing bracket decides the result and is part of the length: `[a-f]` returns 5 for a
    // member. Ranges compare weights, so `[a-f]` takes in `É` while `[a-e]` does not. A hyphen
    // just before the bracket stands for itself, and a set without a closing bracket matches
    // nothing.
    for (std::size_t next = negated ? 2 : 1; next < pattern.size(); ++next) {
        if (pattern[next] == u']')
            return member != negated ? qsizetype(next + 1) : 0;
        if (escape != 0 && pattern[next] == escape && next + 1 < pattern.size())
            ++next;
        const std::uint64_t from = Weight(pattern[next]);
        if (next + 2 < pattern.size() && pattern[next + 1] == u'-' && pattern[next + 2] != u']')
            next += 2;
        member = member || (weight >= from && weight <= Weight(pattern[next]));
    }
    return 0;
}

} // namespace

int CompareText(QStringView a, QStringView b)
{
    const char16_t* left = a.utf16();
    const char16_t* right = b.utf16();
    const qsizetype leftSize = a.size();
    const qsizetype rightSize = b.size();
    for (qsizetype index = 0; index < leftSize || index < rightSize; ++index) {
        // The shorter text is padded with blanks, so 'ab' equals 'ab  '. As a blank has the lowest
        // weight, 'ab' sorts before 'ab!'.
        const char16_t x = index < leftSize ? left[index] : u' ';
        const char16_t y = index < rightSize ? right[index] : u' ';
        if (x != y && Weight(x) != Weight(y))
            return Weight(x) < Weight(y) ? -1 : 1;
    }
    return 0;
}

QStringView WithoutTrailingBlanks(QStringView text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Walks both strings and goes back only to the latest `%`, since an earlier one cannot help once
// the part after it has matched. For 'abcb' and '%b' the first `b` matches but leaves 'cb', so the
// search resumes at 2 and succeeds with the `b` at 3.
bool MatchesLike(QStringView text, QStringView pattern, QChar escape)
{
    std::u16string_view rest(pattern.utf16(), pattern.size());
    std::u16string_view afterPercent;
    qsizetype position = 0;
    qsizetype retryAt = -1;
    while (true) {
        if (rest.starts_with(u'%')) {
            afterPercent = rest = rest.substr(1);
            retryAt = position + 1;
            if (rest.empty())
                return true;
            continue;
        }
        // Blanks left in the text are ignored, so 'abc  ' matches 'abc'. Blanks in the pattern
        // count: 'abc' does not match 'abc '.
        if (rest.empty() && WithoutTrailingBlanks(text.mid(position)).isEmpty())
            return true;
        const bool hasBoth = !rest.empty() && position < text.size();
        if (const qsizetype length = hasBoth ? MatchElement(rest, text[position].unicode(), escape.unicode()) : 0) {
            rest.remove_prefix(length);
            ++position;
        } else if (retryAt >= 0 && retryAt <= text.size()) {
            rest = afterPercent;
            position = retryAt++;
        } else {
            return false;
        }
    }
}

} // namespace korvale::testdb
