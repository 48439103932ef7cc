/*
 * Cuts SQL text into tokens in a single pass. Tokenize() calls TScanner::Next() until it returns
 * End; Next() skips blanks and comments, notes the line and lets Scan() choose the token from its
 * first characters. The scanner only views the text, but each token owns a copy of its part, so
 * the tokens may outlive the input.
 */
#include "database/engine/syntax/Tokenizer.h"

#include "database/engine/Errors.h"

#include <QSet>

namespace korvale::testdb {
namespace {

using enum TTokenKind;

// Decides which bare words can serve as names. Adding a word stops its use as an unquoted name or
// alias; removing `where` would let `from t where` read it as an alias. Words such as `offset` and
// `apply` are not listed and become Name, which TTokenStream::Match() accepts as well. The set is
// built once, on first use.
bool IsReserved(const QString& word)
{
    static const QSet<QString> reserved = [] {
        const QStringList words =
            u"add all alter and any as asc authorization backup begin between break browse bulk by cascade case "
            "check checkpoint close clustered coalesce collate column commit compute constraint contains continue "
            "convert create cross current current_date current_time current_timestamp current_user cursor database "
            "dbcc deallocate declare default delete deny desc distinct distributed double drop else end errlvl "
            "escape except exec execute exists exit external fetch file fillfactor for foreign freetext from full "
            "function goto grant group having holdlock identity identity_insert identitycol if in index inner "
            "insert intersect into is join key kill left like lineno merge national nocheck nonclustered not null "
            "nullif of off offsets on open openquery openrowset openxml option or order outer over percent pivot "
            "plan primary print proc procedure public raiserror read readtext reconfigure references replication "
            "restore restrict return revert revoke right rollback rowcount rowguidcol rule save schema select "
            "session_user set setuser shutdown some statistics system_user table tablesample textsize then to top "
            "tran transaction trigger truncate try_convert union unique unpivot update updatetext use user values "
            "varying view waitfor when where while with writetext"_s.split(u' ');
        return QSet<QString>(words.begin(), words.end());
    }();
    return reserved.contains(word.toLower());
}

bool IsDigit(QChar c)
{
    // QChar::isDigit() would also accept the digits of other scripts, so the range is spelled out.
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(QChar c)
{
    return IsDigit(c) || (c.toLower() >= u'a' && c.toLower() <= u'f');
}

bool IsNamePart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'@' || c == u'#' || c == u'$';
}

class TScanner {
public:
    explicit TScanner(QStringView sql)
        : FSql(sql)
    {
    }

    TToken Next()
    {
        SkipBlanksAndComments();
        const int line = FLine;
        // A default TToken has the kind End.
        TToken token = FPosition < FSql.size() ? Scan() : TToken{};
        token.Line = line;
        return token;
    }

private:
    // Past the end this gives a null character, which lets callers look ahead without a test of
    // the length.
    QChar Peek(int ahead = 0) const { return FPosition + ahead < FSql.size() ? FSql[FPosition + ahead] : QChar(); }
    bool At(QStringView text) const { return Peek() == text[0] && Peek(1) == text[1]; }

    QChar Take()
    {
        // The only place where lines are counted, so text that may hold a line break has to be
        // consumed through here. The caller makes sure that a character is left.
        FLine += Peek() == u'\n';
        return FSql[FPosition++];
    }

    QString TakeWhile(bool (*belongs)(QChar))
    {
        const qsizetype start = FPosition;
        // At the end Peek() keeps giving a null character, so `belongs` must refuse it or the loop
        // would not end. It must also refuse line breaks, which are not counted here.
        while (belongs(Peek()))
            ++FPosition;
        return FSql.mid(start, FPosition - start).toString();
    }

    void SkipBlanksAndComments()
    {
        while (FPosition < FSql.size()) {
            if (Peek().isSpace())
                Take();
            else if (At(u"--"))
                TakeWhile([](QChar c) { return !c.isNull() && c != u'\n' && c != u'\r'; });
            else if (At(u"/*"))
                SkipBlockComment();
            else
                return;
        }
    }

    void SkipBlockComment()
    {
        int depth = 0;
        do {
            if (FPosition >= FSql.size())
                errors::UnclosedComment.Raise();
            if (At(u"/*") || At(u"*/")) {
                depth += At(u"/*") ? 1 : -1;
                Take();
            }
            Take();
        } while (depth > 0);
    }

    TToken Scan()
    {
        const QChar c = Peek();
        // The order of these tests matters. `N'` would otherwise start a name, `0x` a number, and
        // `@` is itself a name character, so variables must come before words.
        if (At(u"N'")) {
            Take();
            return {UnicodeText, Quoted(u'\'')};
        }
        if (c == u'\'')
            return {Text, Quoted(u'\'')};
        if (c == u'[' || c == u'"')
            return {QuotedName, Quoted(c == u'[' ? u']' : u'"')};
        if (At(u"0x") || At(u"0X")) {
            FPosition += 2;
            return {Binary, TakeWhile(IsHexDigit)};
        }
        if (IsDigit(c) || (c == u'.' && IsDigit(Peek(1))))
            return {Number, NumberText()};
        if (c == u'@')
            return {Variable, TakeWhile(IsNamePart)};
        if (IsNamePart(c)) {
            const QString word = TakeWhile(IsNamePart);
            return {IsReserved(word) ? Keyword : Name, word};
        }
        return {Symbol, SymbolText()};
    }

    QString Quoted(QChar closing)
    {
        Take();
        QString text;
        while (FPosition < FSql.size()) {
            const QChar c = Take();
            // A doubled closing mark stands for one such character: at the first quote of the pair
            // in 'it''s' the next is also a quote, so one is kept and both are consumed. The same
            // rule turns [a]]b] into a]b.
            if (c == closing && Peek() != closing)
                return text;
            text += c == closing ? Take() : c;
        }
        errors::UnclosedQuote.Raise(text);
    }

    QString NumberText()
    {
        // Empty for `.5`, where the number starts with its point.
        QString text = TakeWhile(IsDigit);
        if (Peek() == u'.') {
            text += Take();
            text += TakeWhile(IsDigit);
        }
        // An `e` belongs to the number only if a digit follows, directly or after a sign: `1e+5`
        // is one token, while `1e` is the number 1 and the name `e`.
        const bool signedExponent = (Peek(1) == u'+' || Peek(1) == u'-') && IsDigit(Peek(2));
        if (Peek().toLower() == u'e' && (IsDigit(Peek(1)) || signedExponent)) {
            text += Take().toLower();
            // Takes the sign or the first digit of the exponent; the next line takes the digits
            // that remain.
            text += Take();
            text += TakeWhile(IsDigit);
        }
        return text;
    }

    QString SymbolText()
    {
        QString text(Take());
        const bool takesEquals = QStringView(u"<>!+-*/").contains(text[0]);
        // Joined symbols are one token, so a parser that looks for "=" does not stop at the end of
        // `>=`.
        if ((takesEquals && Peek() == u'=') || (text[0] == u'<' && Peek() == u'>'))
            text += Take();
        return text;
    }

    QStringView FSql;
    qsizetype FPosition = 0;
    int FLine = 1;
};

} // namespace

std::vector<TToken> Tokenize(QStringView sql)
{
    TScanner scanner(sql);
    std::vector<TToken> tokens;
    do
        tokens.push_back(scanner.Next());
    while (tokens.back().Kind != End);
    return tokens;
}

} // namespace korvale::testdb
