/*
 * Parses object names of several parts, and writes names so that they can stand in a statement.
 * The constructor demands that the whole text is one name, while Take reads a name from the front
 * of a longer run of tokens. Both keep the parts without quotes in FParts and the text with quotes
 * in FText. LookupText and InItsDatabase build on these to send questions about temporary objects
 * to tempdb.
 */
#include "sqlserver/ObjectName.h"

#include "platform/Literals.h"
#include "sqlserver/Errors.h"

#include <algorithm>

namespace korvale {

namespace {

/// The lexer lets a quoted name that is never closed run to the end of the text.
bool IsWholeName(const TSqlToken& token)
{
    if (token.Kind != TSqlTokenKind::tkQuotedName)
        return token.IsName();
    // A blank is added as a probe. After "[a]" it becomes a token of its own, which makes two; an
    // unclosed "[a" swallows it and stays one token.
    const QString followed = token.Text.toString() + u' ';
    return TokenizeSql(followed).size() == 2;
}

/// The server's reserved keywords, in the order of their code units. A column has such a name only in brackets.
constexpr QStringView ReservedWords[] = {u"ADD", u"ALL", u"ALTER", u"AND", u"ANY", u"AS", u"ASC", u"AUTHORIZATION",
    u"BACKUP", u"BEGIN", u"BETWEEN", u"BREAK", u"BROWSE", u"BULK", u"BY", u"CASCADE", u"CASE", u"CHECK", u"CHECKPOINT",
    u"CLOSE", u"CLUSTERED", u"COALESCE", u"COLLATE", u"COLUMN", u"COMMIT", u"COMPUTE", u"CONSTRAINT", u"CONTAINS",
    u"CONTAINSTABLE", u"CONTINUE", u"CONVERT", u"CREATE", u"CROSS", u"CURRENT", u"CURRENT_DATE", u"CURRENT_TIME",
    u"CURRENT_TIMESTAMP", u"CURRENT_USER", u"CURSOR", u"DATABASE", u"DBCC", u"DEALLOCATE", u"DECLARE", u"DEFAULT",
    u"DELETE", u"DENY", u"DESC", u"DISK", u"DISTINCT", u"DISTRIBUTED", u"DOUBLE", u"DROP", u"DUMP", u"ELSE", u"END",
    u"ERRLVL", u"ESCAPE", u"EXCEPT", u"EXEC", u"EXECUTE", u"EXISTS", u"EXIT", u"EXTERNAL", u"FETCH", u"FILE",
    u"FILLFACTOR", u"FOR", u"FOREIGN", u"FREETEXT", u"FREETEXTTABLE", u"FROM", u"FULL", u"FUNCTION", u"GOTO", u"GRANT",
    u"GROUP", u"HAVING", u"HOLDLOCK", u"IDENTITY", u"IDENTITYCOL", u"IDENTITY_INSERT", u"IF", u"IN", u"INDEX", u"INNER",
    u"INSERT", u"INTERSECT", u"INTO", u"IS", u"JOIN", u"KEY", u"KILL", u"LEFT", u"LIKE", u"LINENO", u"LOAD", u"MERGE",
    u"NATIONAL", u"NOCHECK", u"NONCLUSTERED", u"NOT", u"NULL", u"NULLIF", u"OF", u"OFF", u"OFFSETS", u"ON", u"OPEN",
    u"OPENDATASOURCE", u"OPENQUERY", u"OPENROWSET", u"OPENXML", u"OPTION", u"OR", u"ORDER", u"OUTER", u"OVER",
    u"PERCENT", u"PIVOT", u"PLAN", u"PRECISION", u"PRIMARY", u"PRINT", u"PROC", u"PROCEDURE", u"PUBLIC", u"RAISERROR",
    u"READ", u"READTEXT", u"RECONFIGURE", u"REFERENCES", u"REPLICATION", u"RESTORE", u"RESTRICT", u"RETURN", u"REVERT",
    u"REVOKE", u"RIGHT", u"ROLLBACK", u"ROWCOUNT", u"ROWGUIDCOL", u"RULE", u"SAVE", u"SCHEMA", u"SECURITYAUDIT",
    u"SELECT", u"SEMANTICKEYPHRASETABLE", u"SEMANTICSIMILARITYDETAILSTABLE", u"SEMANTICSIMILARITYTABLE",
    u"SESSION_USER", u"SET", u"SETUSER", u"SHUTDOWN", u"SOME", u"STATISTICS", u"SYSTEM_USER", u"TABLE", u"TABLESAMPLE",
    u"TEXTSIZE", u"THEN", u"TO", u"TOP", u"TRAN", u"TRANSACTION", u"TRIGGER", u"TRUNCATE", u"TRY_CONVERT", u"TSEQUAL",
    u"UNION", u"UNIQUE", u"UNPIVOT", u"UPDATE", u"UPDATETEXT", u"USE", u"USER", u"VALUES", u"VARYING", u"VIEW",
    u"WAITFOR", u"WHEN", u"WHERE", u"WHILE", u"WITH", u"WRITETEXT"};

bool IsReservedWord(QStringView word)
{
    const QString upper = word.toString().toUpper();
    // The binary search needs the list sorted by code unit, where "_" comes after the capital
    // letters: IDENTITYCOL stands before IDENTITY_INSERT. A word added out of order could make
    // others impossible to find.
    return std::ranges::binary_search(ReservedWords, QStringView(upper));
}

} // namespace

TObjectName::TObjectName(const QString& text)
{
    const TSqlTokens tokens = SignificantSqlTokens(text);
    std::span<const TSqlToken> rest = tokens;
    const std::optional<TObjectName> name = Take(rest);
    // Tokens left over mean that more than a name was given, as in "dbo.p x".
    if (!name || !rest.empty())
        throw EDAError(0, u"\"%1\" is not the name of a database object"_s.arg(text));
    *this = *name;
}

std::optional<TObjectName> TObjectName::Take(std::span<const TSqlToken>& tokens)
{
    TObjectName name;
    // Each round takes one part and the dot after it. "db..t" gives the parts "db", "" and "t":
    // the second round finds a dot where a name could be and records an empty part.
    for (size_t index = 0; index < tokens.size(); ++index) {
        const bool given = IsWholeName(tokens[index]);
        name.FParts << (given ? tokens[index].Name() : QString());
        if (given)
            name.FText += tokens[index++].Text;
        // Without a dot the name ends here, and its last part must be given. For "db." the loop
        // runs out of tokens instead, and the result is nullopt as well.
        if (index == tokens.size() || !tokens[index].IsSymbol(u".")) {
            if (!given)
                break;
            // The caller's tokens move on only when a name was found; otherwise they stay as they
            // were.
            tokens = tokens.subspan(index);
            return name;
        }
        name.FText += u'.';
    }
    return std::nullopt;
}

QString TObjectName::LookupText() const
{
    // "#t" and "dbo.#t" both become "tempdb..[#t]".
    return IsTemporary() ? u"tempdb.."_s + QuotedName(Object()) : FText;
}

QString TObjectName::InItsDatabase(QStringView systemObject) const
{
    // Parts are counted from the end, so the database is the third. "db..t" gives
    // "[db].sys.parameters", whereas "dbo.t" has no such part and leaves the system object in the
    // current database.
    const QString database = IsTemporary() ? u"tempdb"_s : Part(2);
    return database.isEmpty() ? systemObject.toString() : u"%1.%2"_s.arg(QuotedName(database), systemObject);
}

QString QuotedName(QString name)
{
    // A closing bracket inside the name is doubled, or it would end the name early: "a]b" becomes
    // "[a]]b]".
    return u'[' + name.replace(u']', u"]]"_s) + u']';
}

QString PlainOrQuotedName(const QString& name)
{
    const TSqlTokens tokens = TokenizeSql(name);
    // "Order" goes into brackets as a reserved word, "Order Details" because it is several tokens,
    // and an empty name because it is none.
    const bool isPlain =
        tokens.size() == 1 && tokens.front().Kind == TSqlTokenKind::tkWord && !IsReservedWord(tokens.front().Text);
    return isPlain ? name : QuotedName(name);
}

} // namespace korvale
