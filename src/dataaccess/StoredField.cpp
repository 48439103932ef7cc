/*
 * Keeps a short list of named values, searched from the start at each access.
 */
#include "dataaccess/StoredField.h"

#include "platform/Text.h"

namespace korvale {

void TStoredField::AddField(const QString& name, const QVariant& value)
{
    // The entry keeps its place and its first spelling: adding "Name" and then "NAME" leaves one
    // entry, called "Name".
    if (const qsizetype index = IndexOf(name); index >= 0)
        FFields[index].Value = value;
    else
        FFields.append({name, value});
}

bool TStoredField::GetField(const QString& name, QVariant& value) const
{
    const qsizetype index = IndexOf(name);
    // For index -1, value() gives an empty entry, so no test is needed first.
    value = FFields.value(index).Value;
    return index >= 0;
}

qsizetype TStoredField::IndexOf(const QString& name) const
{
    const auto found = std::ranges::find_if(FFields, [&](const TEntry& entry) { return SameText(entry.Name, name); });
    return found == FFields.end() ? -1 : found - FFields.begin();
}

} // namespace korvale
