#include "common/sql/Criterion.h"

#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "platform/Text.h"

#include <algorithm>

namespace korvale {

namespace {

// Names with more parts than server.database.schema.table.column do not exist.
constexpr qsizetype MaxNameParts = 5;

// The tokens from First up to, but without, End.
struct TRange {
    qsizetype First;
    qsizetype End;
};

class TCondition {
public:
    explicit TCondition(QStringView text)
        : FText(text)
        , FTokens(SignificantSqlTokens(text))
    {
    }

    qsizetype Count() const { return std::ssize(FTokens); }

    // Beyond both ends stands a token that is nothing.
    const TSqlToken& At(qsizetype index) const
    {
        static constexpr TSqlToken none{TSqlTokenKind::tkBlank, {}, 0, -1};
        return index >= 0 && index < Count() ? FTokens[index] : none;
    }

    std::optional<TRange> FindName(const TCondition& name, qsizetype from = 0) const
    {
        if (name.Count() == 0 || name.Count() >= 2 * MaxNameParts)
            return std::nullopt;
        for (qsizetype index = from; index < Count(); ++index) {
            if (At(index).IsSymbol(u"(") && At(index + 1).IsWord(u"SELECT"))
                index = Closer(index);
            else if (HasNameAt(index, name))
                return TRange{index, index + name.Count()};
        }
        return std::nullopt;
    }

    bool HasNameAt(qsizetype index, const TCondition& name) const
    {
        for (const TSqlToken& part : name.FTokens) {
            const TSqlToken& token = At(index++);
            const bool comparable = part.IsName() ? token.IsName() : token.Kind == part.Kind;
            if (!comparable || !SameText(token.Name(), part.Name()))
                return false;
        }
        return !At(index).IsSymbol(u".");
    }

    // The whole criterion that the name starts, with the name's qualifiers.
    std::optional<TRange> CriterionOn(TRange name) const
    {
        qsizetype first = name.First;
        while (At(first - 1).IsSymbol(u".") && At(first - 2).IsName())
            first -= 2;
        const TSqlToken& before = At(first - 1);
        if (first > 0 && !before.IsSymbol(u"(") && !before.IsAnyWord({u"AND", u"OR", u"NOT", u"WHEN"}))
            return std::nullopt;
        const auto end = EndOfTest(name.End);
        return end ? std::optional(TRange{first, *end}) : std::nullopt;
    }

    // Not within a function's arguments or a CASE, where a criterion is part of a value: only parentheses that group
    // conditions stand between the token and the top.
    bool StandsFree(qsizetype index) const
    {
        int depth = At(index).Depth;
        int laterEnds = 0;
        for (qsizetype before = index - 1; before >= 0; --before) {
            const TSqlToken& token = At(before);
            if (token.Depth == depth - 1 && token.IsSymbol(u"(")) {
                const TSqlToken& opener = At(before - 1);
                if (opener.IsName() && !opener.IsAnyWord({u"AND", u"OR", u"NOT", u"WHERE", u"ON", u"HAVING"}))
                    return false;
                --depth;
                laterEnds = 0;
            } else if (token.Depth == depth && token.IsWord(u"END")) {
                ++laterEnds;
            } else if (token.Depth == depth && token.IsWord(u"CASE") && laterEnds-- == 0) {
                return false;
            }
        }
        return true;
    }

    QString Replaced(TRange range, const QString& replacement) const
    {
        QString result = FText.first(At(range.First).Start).toString();
        const QStringView rest = FText.sliced(At(range.End - 1).End());
        if (!result.isEmpty() && result.back().isLetter())
            result += u' ';
        result += replacement;
        if (!rest.isEmpty() && rest.front().isLetter())
            result += u' ';
        return result.append(rest);
    }

    std::optional<QString> Without(TRange range) const
    {
        range = WithSurroundings(range);
        if (range.First == 0 && range.End == Count())
            return QString();

        // AND binds tighter than OR, so it is the AND that belongs to the criterion when there are both.
        const TSqlToken& before = At(range.First - 1);
        const TSqlToken& after = At(range.End);
        if (before.IsWord(u"AND") || (before.IsWord(u"OR") && !after.IsWord(u"AND")))
            return Cut(EndOfGapBefore(range.First - 1), At(range.End - 1).End());
        if (after.IsAnyWord({u"AND", u"OR"}) && range.End + 1 < Count())
            return Cut(At(range.First).Start, At(range.End + 1).Start);
        return std::nullopt;
    }

private:
    // The index of the ")" that closes the "(" at `opener`, or Count().
    qsizetype Closer(qsizetype opener) const
    {
        qsizetype index = opener + 1;
        while (At(index).Depth > At(opener).Depth)
            ++index;
        return index;
    }

    std::optional<qsizetype> EndOfTest(qsizetype index) const
    {
        const auto isSymbol = [&](QStringView symbol) { return At(index).IsSymbol(symbol); };
        if (std::ranges::any_of(
                std::initializer_list<QStringView>{u"=", u"<>", u"!=", u"<", u">", u"<=", u">=", u"!<", u"!>"},
                isSymbol))
            return EndOfValue(index + 1);
        if (At(index).IsWord(u"IS")) {
            index += At(index + 1).IsWord(u"NOT") ? 2 : 1;
            return At(index).IsWord(u"NULL") ? std::optional(index + 1) : std::nullopt;
        }
        if (At(index).IsWord(u"NOT"))
            ++index;
        if (At(index).IsWord(u"LIKE"))
            return EndOfValue(index + 1);
        if (At(index).IsWord(u"BETWEEN")) {
            const auto lowEnd = EndOfValue(index + 1);
            return lowEnd && At(*lowEnd).IsWord(u"AND") ? EndOfValue(*lowEnd + 1) : std::nullopt;
        }
        if (At(index).IsWord(u"IN") && At(index + 1).IsSymbol(u"(") && Closer(index + 1) < Count())
            return Closer(index + 1) + 1;
        return std::nullopt;
    }

    // A value is a whole expression: "-1", "t.b" and "dateadd(day, 1, :d)" are one each.
    std::optional<qsizetype> EndOfValue(qsizetype first) const
    {
        const int depth = At(first - 1).Depth;
        int openCases = 0;
        qsizetype index = first;
        for (; At(index).Depth >= depth; ++index) {
            const TSqlToken& token = At(index);
            if (token.Depth > depth)
                continue;
            if (token.IsWord(u"CASE"))
                ++openCases;
            else if (openCases > 0)
                openCases -= token.IsWord(u"END") ? 1 : 0;
            else if (token.IsAnyWord({u"AND", u"OR", u"THEN"}) || token.IsSymbol(u","))
                break;
        }
        return index > first ? std::optional(index) : std::nullopt;
    }

    TRange WithSurroundings(TRange range) const
    {
        for (;; --range.First) {
            if (At(range.First - 1).IsSymbol(u"(") && At(range.End).IsSymbol(u")"))
                ++range.End;
            else if (!At(range.First - 1).IsWord(u"NOT"))
                return range;
        }
    }

    // Where the blanks before a token start, or the token itself when a comment needs them to end it.
    qsizetype EndOfGapBefore(qsizetype index) const
    {
        const qsizetype previous = At(index - 1).End();
        return IsBlank(FText.sliced(previous, At(index).Start - previous)) ? previous : At(index).Start;
    }

    QString Cut(qsizetype start, qsizetype end) const
    {
        const bool wouldJoin =
            start > 0 && end < FText.size() && FText[start - 1].isLetterOrNumber() && FText[end].isLetterOrNumber();
        return FText.first(start).toString().append(wouldJoin ? u" "_s : QString()).append(FText.sliced(end));
    }

    QStringView FText;
    TSqlTokens FTokens;
};

} // namespace

bool ConditionMentions(QStringView condition, QStringView fieldName)
{
    return TCondition(condition).FindName(TCondition(fieldName)).has_value();
}

std::optional<QString> WithCriterionReplaced(QStringView condition, QStringView fieldName, QStringView criterion)
{
    const TCondition old(condition);
    const TCondition name(fieldName);
    const auto mention = old.FindName(name);
    auto range = mention ? old.CriterionOn(*mention) : std::nullopt;
    if (!mention || !range)
        return std::nullopt;

    const TCondition replacement(criterion);
    if (replacement.Count() == 0)
        return old.Without(*range);

    // A new criterion that starts with the bare field keeps the old one's table prefix.
    if (replacement.HasNameAt(0, name))
        range->First = mention->First;
    return old.Replaced(*range, ClosedSql(criterion));
}

QString WithoutCriteria(QStringView condition, QStringView fieldName)
{
    QString result = condition.toString();
    const TCondition name(fieldName);
    // Each cut starts the walk again, since it leaves the tokens at other places; a mention that starts no criterion
    // that can go is passed over.
    for (qsizetype from = 0;;) {
        const TCondition current(result);
        const auto mention = current.FindName(name, from);
        if (!mention)
            return result;
        const auto range = current.StandsFree(mention->First) ? current.CriterionOn(*mention) : std::nullopt;
        if (auto without = range ? current.Without(*range) : std::nullopt) {
            result = *std::move(without);
            from = 0;
        } else {
            from = mention->End;
        }
    }
}

} // namespace korvale
