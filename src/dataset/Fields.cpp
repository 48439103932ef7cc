#include "dataset/Fields.h"

#include "dataset/DatabaseError.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace korvale {

QStringList SplitFieldNames(const QString& fieldNames)
{
    QStringList names;
    for (const QStringView name : QStringView(fieldNames).split(u';')) {
        if (!IsBlank(name))
            names.append(Trim(name));
    }
    return names;
}

TField* TFields::FindField(const QString& name) const
{
    for (TField& field : *this) {
        if (field.FieldName().size() == name.size() && SameText(field.FieldName(), name))
            return &field;
    }
    return nullptr;
}

TField& TFields::FieldByName(const QString& name) const
{
    if (TField* field = FindField(name))
        return *field;
    throw EDatabaseError(Format(u"Field '%s' not found", name));
}

std::vector<TField*> TFields::FieldList(const QString& fieldNames) const
{
    std::vector<TField*> fields;
    for (const QString& name : SplitFieldNames(fieldNames))
        fields.push_back(&FieldByName(name));
    return fields;
}

QStringList TFields::FieldNames() const
{
    QStringList names;
    for (const TField& field : *this)
        names.append(field.FieldName());
    return names;
}

int TFields::IndexOf(const TField& field) const
{
    const auto found = std::ranges::find(FItems, &field, &std::unique_ptr<TField>::get);
    return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

} // namespace korvale
