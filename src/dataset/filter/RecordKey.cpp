/*
 * Converts the sought values to the types of their fields once, on construction, and then compares
 * them with whatever record the fields show at each call of Matches. The key does not own the
 * fields, which must outlive it.
 */
#include "dataset/filter/RecordKey.h"

#include "dataset/DatabaseError.h"
#include "platform/Format.h"

namespace korvale {

TRecordKey::TRecordKey(const std::vector<TField*>& fields, const QVariantList& values, TLocateOptions options)
    : FOptions(options)
{
    if (fields.empty() || std::ssize(fields) != values.size())
        throw EDatabaseError(Format(u"A key of %d fields cannot take %d values", fields.size(), values.size()));
    auto value = values.begin();
    // Values pair with fields by position. A failed conversion is stored as an empty optional,
    // which makes the whole key match nothing.
    for (const TField* field : fields)
        FParts.push_back({field, ComparableValue(*value++, field->DataType())});
}

bool TRecordKey::Matches() const
{
    return std::ranges::all_of(FParts, [this](const TPart& part) { return Matches(part); });
}

bool TRecordKey::Matches(const TPart& part) const
{
    if (!part.Value)
        return false;
    const QVariant value = part.Field->Value();
    // The options concern texts only; a partial key has no effect on a number or a Null.
    if (value.typeId() != QMetaType::QString || part.Value->typeId() != QMetaType::QString)
        return SameFieldValue(value, *part.Value);

    const auto sensitivity = FOptions & TLocateOption::loCaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    if (FOptions & TLocateOption::loPartialKey)
        return value.toString().startsWith(part.Value->toString(), sensitivity);
    return value.toString().compare(part.Value->toString(), sensitivity) == 0;
}

} // namespace korvale
