/*
 * Walks the text once from left to right and cuts it into tokens that lie end to end, leaving no
 * character out. TokenizeSql asks a TSqlScanner for one token at a time and adds what the scanner
 * does not know: start, text and depth of parentheses. SkipToken picks the kind from the next
 * characters, and the private helpers move FPosition to the token's end. The tokens hold views
 * into the text passed in, so that text must outlive them.
 */
#include "common/sql/SqlLexer.h"

#include <algorithm>

namespace korvale {

namespace {

using enum TSqlTokenKind;

bool StartsWord(QChar c)
{
    // Either half of a surrogate pair counts, so a character beyond the 16-bit range is not cut in
    // two inside a word.
    return c.isLetter() || c.isSurrogate() || c == u'_' || c == u'#';
}

bool ContinuesWord(QChar c)
{
    return StartsWord(c) || c.isDigit() || c.isMark() || c == u'@' || c == u'$';
}

bool IsHexDigit(QChar c)
{
    return QStringView(u"0123456789abcdefABCDEF").contains(c);
}

class TSqlScanner {
public:
    explicit TSqlScanner(QStringView sql)
        : FSql(sql)
    {
    }

    qsizetype Position() const { return FPosition; }
    bool AtEnd() const { return FPosition >= FSql.size(); }

    // Call it only before the end of the text. The order of the tests matters: if words came
    // before strings, N'x' would be cut into the word N and a plain string.
    TSqlTokenKind SkipToken()
    {
        const QChar c = Peek();
        if (c.isSpace())
            return SkipWhile([](QChar next) { return next.isSpace(); }, tkBlank);
        if (Skip(u"--"))
            return SkipWhile([](QChar next) { return next != u'\n' && next != u'\r'; }, tkLineComment);
        if (Skip(u"/*"))
            return SkipBlockComment();
        if (Skip(u"'") || Skip(u"N'") || Skip(u"n'"))
            return SkipQuoted(u'\'', tkString);
        if (Skip(u"["))
            return SkipQuoted(u']', tkQuotedName);
        if (Skip(u"\""))
            return SkipQuoted(u'"', tkQuotedName);
        if (c.isDigit() || (c == u'.' && Peek(1).isDigit()))
            return SkipNumber();
        if (StartsWord(c))
            return SkipWhile(ContinuesWord, tkWord);
        if (c == u'@')
            return SkipWhile(ContinuesWord, tkVariable);
        // Peek(1) is tested first, because Skip already moves on. In "a::b" the first colon is
        // followed by another one, so "::" is left to SkipSymbol and b becomes a word.
        if (ContinuesWord(Peek(1)) && Skip(u":"))
            return SkipWhile(ContinuesWord, tkParameter);
        return SkipSymbol();
    }

private:
    // Past the end this gives a null character, which is no letter, digit or quote, so callers can
    // look ahead without checking the size.
    QChar Peek(qsizetype ahead = 0) const { return FPosition + ahead < FSql.size() ? FSql[FPosition + ahead] : u'\0'; }

    bool Skip(QStringView text)
    {
        if (Peek() != text.front() || !FSql.sliced(FPosition).startsWith(text))
            return false;
        FPosition += text.size();
        return true;
    }

    TSqlTokenKind SkipWhile(bool (*belongs)(QChar), TSqlTokenKind kind)
    {
        while (!AtEnd() && belongs(Peek()))
            ++FPosition;
        return kind;
    }

    TSqlTokenKind SkipBlockComment()
    {
        for (qsizetype open = 1; open > 0 && !AtEnd();) {
            if (Skip(u"/*"))
                ++open;
            else if (Skip(u"*/"))
                --open;
            else
                ++FPosition;
        }
        return tkBlockComment;
    }

    TSqlTokenKind SkipQuoted(QChar closer, TSqlTokenKind kind)
    {
        while (!AtEnd()) {
            if (FSql[FPosition++] != closer)
                continue;
            // A doubled closer is part of the text: 'it''s' is one string and [a]]b] one name.
            if (Peek() != closer)
                break;
            ++FPosition;
        }
        return kind;
    }

    // The server ends a number where its syntax ends: "1FROM" is two tokens.
    TSqlTokenKind SkipNumber()
    {
        if (Skip(u"0x") || Skip(u"0X"))
            return SkipWhile(IsHexDigit, tkNumber);
        const auto isDigit = [](QChar c) { return c.isDigit(); };
        SkipWhile(isDigit, tkNumber);
        if (Skip(u"."))
            SkipWhile(isDigit, tkNumber);
        // In "1.5e-3" the mark is the two characters "e-". It is taken only with a digit behind
        // it, so "1END" gives the number 1 and the word END.
        const qsizetype exponentMark = Peek(1) == u'+' || Peek(1) == u'-' ? 2 : 1;
        if (Peek().toLower() == u'e' && Peek(exponentMark).isDigit())
            FPosition += exponentMark;
        return SkipWhile(isDigit, tkNumber);
    }

    TSqlTokenKind SkipSymbol()
    {
        for (const QStringView pair : {u"<=", u">=", u"<>", u"!=", u"!<", u"!>", u"::"}) {
            if (Skip(pair))
                return tkSymbol;
        }
        // At least one character is taken whatever it is, which keeps the loop in TokenizeSql
        // moving.
        ++FPosition;
        return tkSymbol;
    }

    QStringView FSql;
    qsizetype FPosition = 0;
};

} // namespace

bool TSqlToken::IsWord(QStringView word) const
{
    // A quoted name is never a keyword, so [from] does not match FROM.
    return Kind == tkWord && Text.size() == word.size() && Text.compare(word, Qt::CaseInsensitive) == 0;
}

bool TSqlToken::IsAnyWord(std::initializer_list<QStringView> words) const
{
    return std::ranges::any_of(words, [this](QStringView word) { return IsWord(word); });
}

QString TSqlToken::Name() const
{
    if (Kind == tkParameter)
        return Text.sliced(1).toString();
    if (Kind != tkQuotedName)
        return Text.toString();
    const QChar closer = Text.front() == u'[' ? u']' : u'"';
    QString name = Text.sliced(1).toString();
    // An unclosed name has no closer to cut off. For [a]]b] the steps give a]]b] without the
    // opener, a]]b without the closer, then a]b.
    if (name.endsWith(closer))
        name.chop(1);
    return name.replace(QString(2, closer), closer);
}

TSqlTokens TokenizeSql(QStringView sql)
{
    TSqlTokens tokens;
    int depth = 0;
    for (TSqlScanner scanner(sql); !scanner.AtEnd();) {
        const qsizetype start = scanner.Position();
        const TSqlTokenKind kind = scanner.SkipToken();
        TSqlToken token{kind, sql.sliced(start, scanner.Position() - start), start, depth};
        // In "f(a)" the depths are 0, 0, 1, 0. A closing parenthesis without an opener stays at 0,
        // so depth never becomes negative.
        if (token.IsSymbol(u"("))
            ++depth;
        else if (token.IsSymbol(u")") && depth > 0)
            token.Depth = --depth;
        tokens.push_back(token);
    }
    return tokens;
}

TSqlTokens SignificantSqlTokens(QStringView sql)
{
    TSqlTokens tokens = TokenizeSql(sql);
    // Start and Depth were set before this removal, so they still refer to the whole text.
    std::erase_if(tokens, [](const TSqlToken& token) { return !token.IsSignificant(); });
    return tokens;
}

} // namespace korvale
