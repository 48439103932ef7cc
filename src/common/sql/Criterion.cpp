#include "common/sql/Criterion.h"

#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "platform/Text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace korvale {

namespace {

// Names with more parts than server.database.schema.table.column do not exist.
constexpr qsizetype MaxNameParts = 5;

// The farthest that the lexer looks past the end of a token to know where it ends: "1e+5" against "1e+x".
constexpr qsizetype LexerLookAhead = 3;

// The tokens from First up to, but without, End.
struct TRange {
    qsizetype First;
    qsizetype End;
};

// A significant token with the blanks and comments before it.
struct TPiece {
    TSqlToken Token;
    QStringView Gap;
    int Level = 0; // in TCondition::FLevels, for the tokens before this one
};

// A gap buffer: taking pieces out costs what they hold and how far they are from the last ones taken out, so that a
// walk that cuts as it goes stays linear.
class TPieces {
public:
    explicit TPieces(std::vector<TPiece> pieces)
        : FAfter(std::move(pieces))
    {
        std::ranges::reverse(FAfter);
    }

    qsizetype Count() const { return std::ssize(FBefore) + std::ssize(FAfter); }

    const TPiece& operator[](qsizetype index) const
    {
        const qsizetype before = std::ssize(FBefore);
        return index < before ? FBefore[index] : FAfter[std::ssize(FAfter) - 1 - (index - before)];
    }

    TPiece& operator[](qsizetype index) { return const_cast<TPiece&>(std::as_const(*this)[index]); }

    void Erase(TRange range)
    {
        for (; std::ssize(FBefore) > range.First; FBefore.pop_back())
            FAfter.push_back(FBefore.back());
        for (; std::ssize(FBefore) < range.First; FAfter.pop_back())
            FBefore.push_back(FAfter.back());
        FAfter.resize(FAfter.size() - (range.End - range.First));
    }

private:
    std::vector<TPiece> FBefore;
    std::vector<TPiece> FAfter; // the last piece first
};

// What the tokens before one say about whether it stands in a CASE, for the parentheses that it stands in.
struct TLevel {
    int Ends = 0; // ENDs less CASEs since the "(" that opens the level
    int MostEnds = 0; // the most that Ends has been since then: where it is less now, a CASE is still open
    bool Free = true; // whether the "(" stands free itself
    int Outer = -1; // the level around this one
};

class TCondition {
public:
    explicit TCondition(QStringView text)
        : FPieces(Pieces(text, FTrailing))
    {
    }

    qsizetype Count() const { return FPieces.Count(); }

    // Beyond both ends stands a token that is nothing.
    const TSqlToken& At(qsizetype index) const
    {
        static constexpr TSqlToken none{TSqlTokenKind::tkBlank, {}, 0, -1};
        FReach = std::max(FReach, index);
        return index >= 0 && index < Count() ? FPieces[index].Token : none;
    }

    // The farthest token that the questions since the last call looked at; Count() or more for the end.
    qsizetype TakeReach() const { return std::exchange(FReach, -1); }

    bool CanBeName() const { return Count() > 0 && Count() < 2 * MaxNameParts; }

    std::optional<TRange> FindName(const TCondition& name, qsizetype from = 0) const
    {
        if (!name.CanBeName())
            return std::nullopt;
        for (qsizetype index = from; index < Count();) {
            if (const auto next = PassOver(index, name))
                index = *next;
            else
                return TRange{index, index + name.Count()};
        }
        return std::nullopt;
    }

    // Where a walk for the name goes on from `index`, unless the name stands there: sub-selects are passed over.
    std::optional<qsizetype> PassOver(qsizetype index, const TCondition& name) const
    {
        if (At(index).IsSymbol(u"(") && At(index + 1).IsWord(u"SELECT"))
            return Closer(index) + 1;
        return HasNameAt(index, name) ? std::nullopt : std::optional(index + 1);
    }

    bool HasNameAt(qsizetype index, const TCondition& name) const
    {
        for (qsizetype part = 0; part < name.Count(); ++part) {
            const TSqlToken& expected = name.FPieces[part].Token;
            const TSqlToken& token = At(index++);
            const bool comparable = expected.IsName() ? token.IsName() : token.Kind == expected.Kind;
            if (!comparable || !SameText(token.Name(), expected.Name()))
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
    bool StandsFree(qsizetype index)
    {
        const TLevel& level = FLevels[LevelBefore(index)];
        return level.Free && level.Ends >= level.MostEnds;
    }

    QString Replaced(TRange range, const QString& replacement) const
    {
        QString result = Text(0, range.First).append(GapBefore(range.First));
        const QString rest = Text(range.End, Count());
        if (!result.isEmpty() && result.back().isLetter())
            result += u' ';
        result += replacement;
        if (!rest.isEmpty() && rest.front().isLetter())
            result += u' ';
        return result.append(rest);
    }

    // Takes the criterion out with its surroundings and its joining word; false where no joining word stands by it.
    bool Remove(TRange range)
    {
        range = WithSurroundings(range);
        if (range.First == 0 && range.End == Count()) {
            Cut({0, Count()}, {});
            FEmptied = true;
            return true;
        }

        // AND binds tighter than OR, so it is the AND that belongs to the criterion when there are both.
        const TSqlToken& before = At(range.First - 1);
        const TSqlToken& after = At(range.End);
        if (before.IsWord(u"AND") || (before.IsWord(u"OR") && !after.IsWord(u"AND"))) {
            // The blanks before the joining word go with it, unless a comment needs them to end it.
            const qsizetype joint = range.First - 1;
            const QStringView kept = IsBlank(GapBefore(joint)) ? QStringView() : GapBefore(joint);
            Cut({joint, range.End}, kept, GapBefore(range.End));
            return true;
        }
        if (after.IsAnyWord({u"AND", u"OR"}) && Has(range.End + 1)) {
            Cut({range.First, range.End + 1}, GapBefore(range.First));
            return true;
        }
        return false;
    }

    // Where the last cut was made: the tokens before it are the same, and so is the one now there, if TokensKept.
    qsizetype LastCut() const { return FLastCut; }

    // Whether the text, read again, would give the same tokens around the last cut, and so everywhere: "a -" and
    // "-1" would make a line comment.
    bool TokensKept() const
    {
        const qsizetype at = FLastCut;
        if (at > 0) {
            const TSqlToken& last = FPieces[at - 1].Token;
            const QString text = last.Text.toString() + TextAfterCut(LexerLookAhead + 1);
            const TSqlToken read = TokenizeSql(text).front();
            if (read.Kind != last.Kind || read.Text.size() != last.Text.size())
                return false;
        }
        if (at == Count())
            return true;
        const TSqlToken* last = at > 0 ? &FPieces[at - 1].Token : nullptr;
        const int depth = !last ? 0 : last->Depth + (last->IsSymbol(u"(") ? 1 : 0);
        const TSqlToken& next = FPieces[at].Token;
        return next.Depth == (next.IsSymbol(u")") && depth > 0 ? depth - 1 : depth);
    }

    bool Emptied() const { return FEmptied; }

    QString Text() const { return FEmptied ? QString() : Text(0, Count()); }

private:
    static std::vector<TPiece> Pieces(QStringView text, QStringView& trailing)
    {
        std::vector<TPiece> pieces;
        qsizetype gapStart = 0;
        for (const TSqlToken& token : TokenizeSql(text)) {
            if (token.IsSignificant()) {
                pieces.push_back({token, text.sliced(gapStart, token.Start - gapStart)});
                gapStart = token.End();
            }
        }
        trailing = text.sliced(gapStart);
        return pieces;
    }

    bool Has(qsizetype index) const { return At(index).Depth >= 0; }

    QStringView GapBefore(qsizetype index) const { return index < Count() ? FPieces[index].Gap : FTrailing; }

    // The tokens from `first` up to `end`, each after its gap, and after the last one what follows it.
    QString Text(qsizetype first, qsizetype end) const
    {
        QString text(u""_s);
        for (qsizetype index = first; index < end; ++index)
            text.append(FPieces[index].Gap).append(FPieces[index].Token.Text);
        return end == Count() ? text.append(FTrailing) : text;
    }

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

    // Takes the tokens out, and puts between those on either side the gaps that stay, with a blank where two words
    // would otherwise meet.
    void Cut(TRange range, QStringView gapBefore, QStringView gapAfter = {})
    {
        const QChar before = !gapBefore.isEmpty() ? gapBefore.back()
            : range.First > 0                     ? FPieces[range.First - 1].Token.Text.back()
                                                  : QChar();
        const QStringView rest = !gapAfter.isEmpty() ? gapAfter
            : range.End < Count()                    ? FPieces[range.End].Token.Text
                                                     : QStringView();
        const bool wouldJoin = before.isLetterOrNumber() && !rest.isEmpty() && rest.front().isLetterOrNumber();
        QStringView gap = gapBefore.isEmpty() ? gapAfter : gapBefore;
        if (wouldJoin || (!gapBefore.isEmpty() && !gapAfter.isEmpty()))
            gap = FJoints.emplace_back(gapBefore.toString().append(wouldJoin ? u" "_s : QString()).append(gapAfter));

        FPieces.Erase(range);
        (range.First < Count() ? FPieces[range.First].Gap : FTrailing) = gap;
        FLastCut = range.First;
        FLevelsKnown = std::min(FLevelsKnown, std::max<qsizetype>(range.First, 1));
        if (range.First == 0 && Count() > 0)
            FPieces[0].Level = 0;
    }

    // The first characters of the text from the last cut on.
    QString TextAfterCut(qsizetype count) const
    {
        QString text = GapBefore(FLastCut).first(std::min(count, GapBefore(FLastCut).size())).toString();
        for (qsizetype index = FLastCut; text.size() < count && index < Count(); ++index)
            text.append(FPieces[index].Token.Text).append(GapBefore(index + 1));
        return text.first(std::min(count, text.size()));
    }

    // The backward walk that standing free asks for, made once forward: each "(" starts a level of its own.
    int LevelBefore(qsizetype index)
    {
        if (FLevels.empty())
            FLevels.emplace_back();
        for (; FLevelsKnown <= index; ++FLevelsKnown) {
            const TSqlToken& token = FPieces[FLevelsKnown - 1].Token;
            int level = FPieces[FLevelsKnown - 1].Level;
            if (token.IsSymbol(u"(")) {
                const TSqlToken& opener = At(FLevelsKnown - 2);
                const TLevel& outer = FLevels[level];
                const bool free = outer.Free && outer.Ends >= outer.MostEnds
                    && (!opener.IsName() || opener.IsAnyWord({u"AND", u"OR", u"NOT", u"WHERE", u"ON", u"HAVING"}));
                FLevels.push_back({.Free = free, .Outer = level});
                level = static_cast<int>(std::ssize(FLevels) - 1);
            } else if (token.IsSymbol(u")") && FLevels[level].Outer >= 0) {
                level = FLevels[level].Outer;
            } else if (token.IsAnyWord({u"END", u"CASE"})) {
                TLevel counted = FLevels[level];
                counted.Ends += token.IsWord(u"END") ? 1 : -1;
                counted.MostEnds = std::max(counted.MostEnds, counted.Ends);
                FLevels.push_back(counted);
                level = static_cast<int>(std::ssize(FLevels) - 1);
            }
            FPieces[FLevelsKnown].Level = level;
        }
        return FPieces[index].Level;
    }

    QStringView FTrailing; // what follows the last token
    TPieces FPieces;
    std::vector<QString> FJoints; // the gaps that cuts have made
    std::vector<TLevel> FLevels;
    qsizetype FLevelsKnown = 1; // the pieces before this one have their Level
    qsizetype FLastCut = 0;
    bool FEmptied = false;
    mutable qsizetype FReach = -1;
};

// A place where a walk passed over a token or a mention, with the farthest token that the walk had looked at by
// then: a cut before that token can change what it found.
struct TPassed {
    qsizetype Index;
    qsizetype Reach;
};

} // namespace

bool ConditionMentions(QStringView condition, QStringView fieldName)
{
    return TCondition(condition).FindName(TCondition(fieldName)).has_value();
}

std::optional<QString> WithCriterionReplaced(QStringView condition, QStringView fieldName, QStringView criterion)
{
    TCondition old(condition);
    const TCondition name(fieldName);
    const auto mention = old.FindName(name);
    auto range = mention ? old.CriterionOn(*mention) : std::nullopt;
    if (!mention || !range)
        return std::nullopt;

    const TCondition replacement(criterion);
    if (replacement.Count() == 0)
        return old.Remove(*range) ? std::optional(old.Text()) : std::nullopt;

    // A new criterion that starts with the bare field keeps the old one's table prefix.
    if (replacement.HasNameAt(0, name))
        range->First = mention->First;
    return old.Replaced(*range, ClosedSql(criterion));
}

QString WithoutCriteria(QStringView condition, QStringView fieldName)
{
    const TCondition name(fieldName);
    if (!name.CanBeName())
        return condition.toString();

    // A mention that starts no criterion that can go is passed over. A cut changes nothing before it, so the walk
    // goes on from there, or from the first place whose answer looked at what the cut took away; only where the
    // text would be read as other tokens is it read again, and walked again from the start.
    QString reread;
    TCondition current(condition);
    std::vector<TPassed> passed;
    bool edited = false;
    for (qsizetype index = 0; index < current.Count();) {
        std::optional<qsizetype> next = current.PassOver(index, name);
        if (!next) {
            const TRange mention{index, index + name.Count()};
            const auto range = current.StandsFree(index) ? current.CriterionOn(mention) : std::nullopt;
            if (!range || !current.Remove(*range))
                next = mention.End;
        }
        const qsizetype reach = current.TakeReach();
        if (next) {
            passed.push_back({index, std::max(reach, passed.empty() ? reach : passed.back().Reach)});
            index = *next;
            continue;
        }

        edited = true;
        if (current.Emptied())
            return QString();
        const qsizetype cut = current.LastCut();
        if (!current.TokensKept()) {
            reread = current.Text();
            current = TCondition(reread);
            passed.clear();
            index = 0;
            continue;
        }
        while (!passed.empty() && passed.back().Index >= cut)
            passed.pop_back();
        const auto changed = std::ranges::lower_bound(passed, cut, {}, &TPassed::Reach);
        index = changed == passed.end() ? cut : changed->Index;
        passed.erase(changed, passed.end());
    }
    return edited ? current.Text() : condition.toString();
}

} // namespace korvale
