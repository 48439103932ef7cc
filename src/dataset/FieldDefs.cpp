/*
 * Checks column definitions and keeps their names distinct. Both Add overloads go through the same
 * checks, and names are compared without regard to case, so "Id" is refused once "ID" is there.
 */
#include "dataset/FieldDefs.h"

#include "dataset/DatabaseError.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace korvale {

void TFieldDef::Check() const
{
    if (Name.isEmpty())
        throw EDatabaseError(u"Field name missing"_s);
    if (ValueKindOf(DataType) == TValueKind::vkNone)
        throw EDatabaseError(Format(u"Field '%s' is of an unknown type", Name));
}

TFieldDef& TFieldDefs::Add(TFieldDef definition)
{
    definition.Check();
    if (IndexOf(definition.Name) >= 0)
        throw EDatabaseError(Format(u"Duplicate field name '%s'", definition.Name));
    // The reference points into a vector, so a later Add may invalidate it.
    return FItems.emplace_back(std::move(definition));
}

TFieldDef& TFieldDefs::Add(const QString& name, TFieldType dataType, int size, bool required)
{
    return Add({.Name = name, .DataType = dataType, .Size = size, .Required = required});
}

int TFieldDefs::IndexOf(const QString& name) const
{
    const auto found = std::ranges::find_if(FItems, [&](const TFieldDef& item) { return SameText(item.Name, name); });
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

QString TFieldDefs::UniqueName(const QString& name) const
{
    const QString stem = name.isEmpty() ? u"COLUMN"_s : name;
    QString candidate = stem;
    // With "ID" and "ID_1" taken, "ID" yields "ID_2". The result is not reserved until it is
    // added.
    for (int suffix = 1; IndexOf(candidate) >= 0; ++suffix)
        candidate = stem + u'_' + QString::number(suffix);
    return candidate;
}

} // namespace korvale
