/*
 * Reads a list of field names with options into keys, and orders row ids by the values that the
 * reader returns for them. Precedes is the one comparison behind both Sort, which orders a whole
 * list, and PositionFor, which searches a list that is already sorted. Keys count in the order
 * listed, and the first that differs decides.
 */
#include "dataset/filter/RowOrder.h"

#include "platform/Text.h"

namespace korvale {

std::unique_ptr<TRowOrder> TRowOrder::Parse(const QString& indexFieldNames, const TFields& fields, TValueReader reader)
{
    auto order = std::make_unique<TRowOrder>();
    order->FReader = std::move(reader);
    for (const QString& item : SplitFieldNames(indexFieldNames))
        order->FKeys.push_back(ParseKey(item, fields));
    return order->FKeys.empty() ? nullptr : std::move(order);
}

TRowOrder::TKey TRowOrder::ParseKey(QString item, const TFields& fields)
{
    // A name may hold blanks, so the options are taken off the end.
    TKey key;
    // The whole item is tried as a name first, so a field whose own name ends in "desc" is found.
    // "Due date DESC CIS" loses CIS, then DESC, and stops at the field "Due date".
    while (!fields.FindField(item) && item.contains(u' ')) {
        const qsizetype blank = item.lastIndexOf(u' ');
        const QString option = item.sliced(blank + 1).toUpper();
        if (option == u"DESC")
            key.Descending = true;
        else if (option == u"CIS")
            key.Sensitivity = Qt::CaseInsensitive;
        else if (option != u"ASC" && option != u"CS")
            break;
        item = Trim(item.first(blank));
    }
    // Throws if an unknown word ended the loop and what is left is no field.
    key.Field = &fields.FieldByName(item);
    return key;
}

std::vector<QVariant> TRowOrder::KeyValues(TRowId row) const
{
    std::vector<QVariant> values;
    for (const TKey& key : FKeys)
        values.push_back(FReader(row, *key.Field));
    return values;
}

// Both pointers must lead to one value per key, in the order of FKeys.
bool TRowOrder::Precedes(const QVariant* left, const QVariant* right) const
{
    for (const TKey& key : FKeys) {
        if (const int order = CompareFieldValues(*left++, *right++, key.Sensitivity))
            return key.Descending ? order > 0 : order < 0;
    }
    // Equal rows precede neither way, which the sorting and searching algorithms require.
    return false;
}

void TRowOrder::Sort(std::vector<TRowId>& rows) const
{
    // Each key is read once, not once for every comparison.
    std::vector<QVariant> values;
    // Needed for more than speed: keyed points into this vector, and growing it would leave those
    // pointers dangling. With two keys, the third row's values start at index 4.
    values.reserve(rows.size() * FKeys.size());
    std::vector<std::pair<const QVariant*, TRowId>> keyed;
    keyed.reserve(rows.size());
    for (const TRowId row : rows) {
        keyed.emplace_back(values.data() + values.size(), row);
        for (const TKey& key : FKeys)
            values.push_back(FReader(row, *key.Field));
    }
    std::ranges::stable_sort(
        keyed, [this](const auto& left, const auto& right) { return Precedes(left.first, right.first); });
    std::ranges::transform(keyed, rows.begin(), [](const auto& entry) { return entry.second; });
}

int TRowOrder::PositionFor(TRowId row, const std::vector<TRowId>& rows, int preferred) const
{
    const std::vector<QVariant> own = KeyValues(row);
    // Finds the range of places that keep the list sorted. Among the keys 1, 3, 3, 5 a new 3 may
    // stand at 1 to 3, so a preferred 0 becomes 1, 2 stays, and 9 becomes 3.
    const auto first =
        std::ranges::partition_point(rows, [&](TRowId other) { return Precedes(KeyValues(other).data(), own.data()); });
    const auto last = std::partition_point(
        first, rows.end(), [&](TRowId other) { return !Precedes(own.data(), KeyValues(other).data()); });
    return std::clamp(preferred, static_cast<int>(first - rows.begin()), static_cast<int>(last - rows.begin()));
}

} // namespace korvale
