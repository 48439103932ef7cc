/*
 * Finds the `&Name` macros of a statement and replaces them with their values. Scan and Expand
 * both take the places from MacroNames, so they agree on what is a macro. Scan has to run first on
 * the same text, because Expand throws for a name that is not in the list.
 */
#include "sqlserver/Macros.h"

#include "common/sql/SqlLexer.h"
#include "dataset/DatabaseError.h"
#include "platform/Literals.h"
#include "platform/Text.h"

namespace korvale {

namespace {

bool EndsOperand(const TSqlToken& token)
{
    return token.Kind == TSqlTokenKind::tkSymbol ? token.IsSymbol(u")") : token.IsSignificant();
}

/// The names that stand behind a macro's "&".
TSqlTokens MacroNames(const QString& sql)
{
    if (!sql.contains(u'&'))
        return {};
    const TSqlTokens tokens = TokenizeSql(sql);
    TSqlTokens names;
    // In "where &F" a blank stands before the "&", so F is a macro. In "a&b" and "(a)&b" an
    // operand does, and in "a & b" the token after the "&" is a blank.
    for (size_t index = 1; index < tokens.size(); ++index) {
        if (tokens[index].Kind == TSqlTokenKind::tkWord && tokens[index - 1].IsSymbol(u"&")
            && (index == 1 || !EndsOperand(tokens[index - 2]))) {
            names.push_back(tokens[index]);
        }
    }
    return names;
}

} // namespace

TMacro* TMacros::FindMacro(const QString& name) const
{
    const auto found = std::find_if(begin(), end(), [&](const TMacro& macro) { return SameText(macro.Name, name); });
    return found == end() ? nullptr : &*found;
}

TMacro& TMacros::MacroByName(const QString& name) const
{
    if (TMacro* macro = FindMacro(name))
        return *macro;
    throw EDatabaseError(u"Macro '%1' not found"_s.arg(name));
}

void TMacros::Scan(const QString& sql)
{
    auto previous = std::exchange(FItems, {});
    for (const TSqlToken& token : MacroNames(sql)) {
        const QString name = token.Name();
        if (FindMacro(name))
            continue;
        // Entries already moved to the new list leave null pointers behind, which the search must
        // step over.
        const auto kept =
            std::ranges::find_if(previous, [&](auto& macro) { return macro && SameText(macro->Name, name); });
        FItems.push_back(kept != previous.end() ? std::move(*kept) : std::make_unique<TMacro>(TMacro{name}));
    }
}

QString TMacros::Expand(const QString& sql) const
{
    QString expanded;
    qsizetype copied = 0;
    for (const TSqlToken& token : MacroNames(sql)) {
        const TMacro& macro = MacroByName(token.Name());
        // Start - 1 is the place of the "&". In "from &T x" T starts at 6, so five characters are
        // copied and copying goes on at 7. A value is not searched for further macros.
        expanded += QStringView(sql).sliced(copied, token.Start - 1 - copied);
        if (macro.Active)
            expanded += macro.Value;
        copied = token.End();
    }
    return expanded + sql.mid(copied);
}

} // namespace korvale
