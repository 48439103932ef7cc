#pragma once

// The name of a table or a procedure, of one to four parts, each plain or quoted.

#include "common/sql/SqlLexer.h"

#include <QStringList>

#include <optional>
#include <span>

namespace korvale {

class TObjectName {
public:
    /// Throws EDAError for a text that is anything more or less than a name.
    explicit TObjectName(const QString& text);
    /// Takes a name off the front of `tokens`, if they start with one.
    static std::optional<TObjectName> Take(std::span<const TSqlToken>& tokens);

    /// Without quotes; empty when not given.
    QString Object() const { return Part(0); }
    QString Schema() const { return Part(1); }

    /// As it was written, and safe to put into a statement.
    const QString& Text() const { return FText; }
    /// What OBJECT_ID must be asked, which finds a temporary object only in its own database.
    QString LookupText() const;
    /// A system object such as "sys.parameters", in the database that holds this object.
    QString InItsDatabase(QStringView systemObject) const;

private:
    TObjectName() = default;
    QString Part(qsizetype fromEnd) const { return FParts.value(FParts.size() - 1 - fromEnd); }
    bool IsTemporary() const { return Object().startsWith(u'#'); }

    QString FText;
    QStringList FParts;
};

/// In brackets.
QString QuotedName(QString name);
/// In brackets, unless it is a single word that the server does not reserve.
QString PlainOrQuotedName(const QString& name);

} // namespace korvale
