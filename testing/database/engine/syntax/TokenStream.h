#pragma once

// A position in a list of tokens, and the smallest pieces of the grammar: names, integers, types.

#include "database/engine/syntax/Query.h"
#include "database/engine/syntax/Tokenizer.h"

namespace korvale::testdb {

class TTokenStream {
public:
    explicit TTokenStream(QStringView sql);

    TObjectName ObjectName();
    void ExpectEnd() const;

protected:
    const TToken& Peek(int ahead = 0) const;
    const TToken& Take();
    bool At(TTokenKind kind, int ahead = 0) const { return Peek(ahead).Kind == kind; }
    bool AtName(int ahead = 0) const;

    // `words` is one or more unquoted words or symbols, set apart by blanks: "order by", "( select".
    bool At(std::string_view words, int ahead = 0) const;
    bool Accept(std::string_view words);
    void Expect(std::string_view words);
    [[noreturn]] void FailHere() const;

    QString Name();
    QStringList NameParts();
    QStringList ParenthesisedNames();
    std::int64_t Integer();
    TSqlType Type(int defaultLength);

    template <typename TRead>
    auto CommaList(TRead read)
    {
        std::vector<decltype(read())> items;
        do
            items.push_back(read());
        while (Accept(","));
        return items;
    }

    static TObjectName ToObjectName(const QStringList& parts);

    std::size_t FPosition = 0;

private:
    int Match(std::string_view words, int ahead) const;

    std::vector<TToken> FTokens;
};

// A name that arrives as text: "dbo.[p]", "tempdb..#t".
TObjectName ParseObjectName(const QString& text);

} // namespace korvale::testdb
