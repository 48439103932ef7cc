/*
 * Keeps a position in a token list and offers the steps from which the parsers are built: look,
 * accept, expect, fail. The list ends with an End token and FPosition does not move past it, which
 * is what keeps lookahead within bounds. Match() does the comparing for At(), Accept() and
 * Expect(); a mismatch moves nothing, so alternatives can be tried in turn. FailHere() raises the
 * error for the current position.
 */
#include "database/engine/syntax/TokenStream.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Types.h"

namespace korvale::testdb {

TTokenStream::TTokenStream(QStringView sql)
    : FTokens(Tokenize(sql))
{
}

const TToken& TTokenStream::Peek(int ahead) const
{
    // Lookahead past the end gives the End token again: with 3 tokens, position 2 and ahead 1 the
    // index is 2, not 3.
    return FTokens[std::min(FPosition + ahead, FTokens.size() - 1)];
}

const TToken& TTokenStream::Take()
{
    // End is not consumed, so FPosition stays on an existing token.
    if (At(TTokenKind::End))
        FailHere();
    return FTokens[FPosition++];
}

bool TTokenStream::AtName(int ahead) const
{
    return At(TTokenKind::Name, ahead) || At(TTokenKind::QuotedName, ahead);
}

// The number of tokens that spell the words, or 0.
int TTokenStream::Match(std::string_view words, int ahead) const
{
    using enum TTokenKind;
    for (int count = 1;; ++count) {
        const TToken& token = Peek(ahead + count - 1);
        // Without a blank, find() gives npos and the minimum is the whole rest. "order by" is
        // split at 5, six characters are dropped, and "by" then fills the rest, so the count is 2.
        // Words must be set apart by exactly one blank.
        const std::size_t length = std::min(words.find(' '), words.size());
        const QLatin1StringView word(words.data(), qsizetype(length));
        // Quoted names and strings do not match, so `[order]` cannot pass for the keyword. End
        // does not match either, which ends the loop when the text runs out.
        if ((token.Kind != Keyword && token.Kind != Name && token.Kind != Symbol) || token.Text.size() != word.size()
            || token.Text.compare(word, Qt::CaseInsensitive) != 0)
            return 0;
        if (length == words.size())
            return count;
        words.remove_prefix(length + 1);
    }
}

bool TTokenStream::At(std::string_view words, int ahead) const
{
    return Match(words, ahead) > 0;
}

bool TTokenStream::Accept(std::string_view words)
{
    const int count = Match(words, 0);
    FPosition += count;
    return count > 0;
}

void TTokenStream::Expect(std::string_view words)
{
    if (!Accept(words))
        FailHere();
}

void TTokenStream::ExpectEnd() const
{
    if (!At(TTokenKind::End))
        FailHere();
}

void TTokenStream::FailHere() const
{
    // End has no text to show, so the error names the token before it: `select a from` is reported
    // at `from`, with the message for keywords.
    const TToken& token = At(TTokenKind::End) && FPosition > 0 ? FTokens[FPosition - 1] : Peek();
    (token.Kind == TTokenKind::Keyword ? errors::SyntaxAtKeyword : errors::Syntax).Raise(token.Text);
}

QString TTokenStream::Name()
{
    if (!AtName())
        FailHere();
    return Take().Text;
}

QStringList TTokenStream::NameParts()
{
    QStringList parts{Name()};
    // An empty part stands for a name left out: `tempdb..#t` gives "tempdb", "" and "#t". The stop
    // before `. *` leaves the star for the select list.
    while (!At(". *") && Accept("."))
        parts += At(".") ? QString() : Name();
    return parts;
}

TObjectName TTokenStream::ToObjectName(const QStringList& parts)
{
    if (parts.size() > 3)
        errors::Unsupported.Raise(u"The name "_s + parts.join(u'.'));
    // The parts are stored from last to first. value() gives an empty string for an index below
    // zero, so `dbo.t` becomes "t", "dbo", "".
    return {parts.value(parts.size() - 1), parts.value(parts.size() - 2), parts.value(parts.size() - 3)};
}

TObjectName TTokenStream::ObjectName()
{
    return At(TTokenKind::Variable) ? TObjectName{Take().Text} : ToObjectName(NameParts());
}

QStringList TTokenStream::ParenthesisedNames()
{
    Expect("(");
    const auto names = CommaList([&] { return Name(); });
    Expect(")");
    return {names.begin(), names.end()};
}

std::int64_t TTokenStream::Integer()
{
    const bool negative = Accept("-");
    bool valid = false;
    // toLongLong() refuses `1.5` and `1e3`, and the test of the kind refuses the string '5'. Both
    // come before Take(), so the error names the offending token.
    const std::int64_t value = Peek().Text.toLongLong(&valid);
    if (!valid || !At(TTokenKind::Number))
        FailHere();
    Take();
    return negative ? -value : value;
}

TSqlType TTokenStream::Type(int defaultLength)
{
    // `double` is a reserved word, so Name() would fail on it.
    const QString name = Accept("double precision") ? u"float"_s : Name();
    std::vector<int> sizes;
    if (Accept("(")) {
        sizes = CommaList([&] { return Accept("max") ? MaxLength : int(Integer()); });
        Expect(")");
    }
    return DeclaredType(name, sizes, defaultLength);
}

TObjectName ParseObjectName(const QString& text)
{
    try {
        // Whatever follows a semicolon is dropped, so `p;1` gives `p`. Without one, indexOf()
        // returns -1 and left() keeps the whole text.
        TTokenStream tokens(QStringView(text).left(text.indexOf(u';')));
        const TObjectName name = tokens.ObjectName();
        tokens.ExpectEnd();
        return name;
    } catch (const ESqlError&) {
        // Text that is not a well-formed name is taken whole as one: `my table` fails in
        // ExpectEnd() and comes back unchanged.
        return {text};
    }
}

} // namespace korvale::testdb
