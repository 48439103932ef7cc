#pragma once

// Cuts T-SQL into tokens, so that nothing inside a literal, a quoted name or a comment is taken for syntax.
// Any text is accepted, in one pass: what is never closed runs to the end.

#include <QString>

#include <vector>

namespace korvale {

enum class TSqlTokenKind {
    tkWord, // keyword or plain name, #temporary ones too
    tkQuotedName, // [name] or "name"
    tkString, // 'text' or N'text'
    tkNumber,
    tkVariable, // @name or @@name
    tkParameter, // :name, but not the name behind "::"
    tkSymbol, // one character, or one of <= >= <> != !< !> ::
    tkLineComment, // without its line break
    tkBlockComment, // with the comments nested in it
    tkBlank,
};

struct TSqlToken {
    TSqlTokenKind Kind;
    QStringView Text; // points into the text that was cut
    qsizetype Start;
    int Depth; // of parentheses; a parenthesis itself counts as outside

    qsizetype End() const { return Start + Text.size(); }
    bool IsWord(QStringView word) const;
    bool IsAnyWord(std::initializer_list<QStringView> words) const;
    bool IsSymbol(QStringView symbol) const { return Kind == TSqlTokenKind::tkSymbol && Text == symbol; }
    bool IsName() const { return Kind == TSqlTokenKind::tkWord || Kind == TSqlTokenKind::tkQuotedName; }
    bool IsComment() const { return Kind == TSqlTokenKind::tkLineComment || Kind == TSqlTokenKind::tkBlockComment; }
    bool IsSignificant() const { return Kind != TSqlTokenKind::tkBlank && !IsComment(); }

    // A name without its quotes, a parameter without its colon; any other token as it stands.
    QString Name() const;
};

using TSqlTokens = std::vector<TSqlToken>;

// Every token: their texts, joined, are `sql` again.
TSqlTokens TokenizeSql(QStringView sql);

// The tokens that are neither blanks nor comments.
TSqlTokens SignificantSqlTokens(QStringView sql);

} // namespace korvale
