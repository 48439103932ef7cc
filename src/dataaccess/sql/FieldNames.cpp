/*
 * Judges column names by their spelling alone, from single identifiers up to dotted names.
 */
#include "dataaccess/sql/FieldNames.h"

#include "platform/Text.h"

namespace korvale {

bool IsPlainIdentifier(QStringView name)
{
    const auto belongs = [](QChar character) { return character.isLetterOrNumber() || character == u'_'; };
    return !name.isEmpty() && !name.front().isNumber() && std::ranges::all_of(name, belongs);
}

bool IsQualifiedIdentifier(QStringView name)
{
    // An empty part fails, so neither "m..acKey" nor an empty name qualifies.
    return std::ranges::all_of(name.split(u'.'), IsPlainIdentifier);
}

QString UnqualifiedName(const QString& name)
{
    return IsQualifiedIdentifier(name) ? name.section(u'.', -1) : name;
}

bool IsDocumentKeyField(QStringView name)
{
    return SameText(name, u"acKey") || SameText(name, u"acKeyView");
}

bool IsNumberField(const QString& name)
{
    // Case counts here: "m.anNo" is numeric, "ANNO" is not.
    return UnqualifiedName(name).startsWith(u"an");
}

} // namespace korvale
