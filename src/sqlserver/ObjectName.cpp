#include "sqlserver/ObjectName.h"

#include "platform/Literals.h"
#include "sqlserver/Errors.h"

namespace korvale {

namespace {

/// The lexer lets a quoted name that is never closed run to the end of the text.
bool IsWholeName(const TSqlToken& token)
{
    if (token.Kind != TSqlTokenKind::tkQuotedName)
        return token.IsName();
    const QString followed = token.Text.toString() + u' ';
    return TokenizeSql(followed).size() == 2;
}

} // namespace

TObjectName::TObjectName(const QString& text)
{
    const TSqlTokens tokens = SignificantSqlTokens(text);
    std::span<const TSqlToken> rest = tokens;
    const std::optional<TObjectName> name = Take(rest);
    if (!name || !rest.empty())
        throw EDAError(0, u"\"%1\" is not the name of a database object"_s.arg(text));
    *this = *name;
}

std::optional<TObjectName> TObjectName::Take(std::span<const TSqlToken>& tokens)
{
    TObjectName name;
    for (size_t index = 0; index < tokens.size(); ++index) {
        const bool given = IsWholeName(tokens[index]);
        name.FParts << (given ? tokens[index].Name() : QString());
        if (given)
            name.FText += tokens[index++].Text;
        if (index == tokens.size() || !tokens[index].IsSymbol(u".")) {
            if (!given)
                break;
            tokens = tokens.subspan(index);
            return name;
        }
        name.FText += u'.';
    }
    return std::nullopt;
}

QString TObjectName::LookupText() const
{
    return IsTemporary() ? u"tempdb.."_s + QuotedName(Object()) : FText;
}

QString TObjectName::InItsDatabase(QStringView systemObject) const
{
    const QString database = IsTemporary() ? u"tempdb"_s : Part(2);
    return database.isEmpty() ? systemObject.toString() : u"%1.%2"_s.arg(QuotedName(database), systemObject);
}

QString QuotedName(QString name)
{
    return u'[' + name.replace(u']', u"]]"_s) + u']';
}

QString PlainOrQuotedName(const QString& name)
{
    const TSqlTokens tokens = TokenizeSql(name);
    return tokens.size() == 1 && tokens.front().Kind == TSqlTokenKind::tkWord ? name : QuotedName(name);
}

} // namespace korvale
