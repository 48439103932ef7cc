/*
 * Turns a dataset's records into the rows of a filtered, sorted and grouped view. The constructor
 * does all the reading: it keeps the numbers of the records that pass the filter, sorts them by
 * the values of the grouped and then the sorted columns, and cuts the sorted list into nested
 * groups. A group is a range in that list, so Rows can lay the view out for other collapsed paths
 * without the dataset. As everything rests on record numbers, records that change or are
 * renumbered need a new arrangement.
 */
#include "controls/grids/data/RowArrangement.h"

#include "dataset/DataSet.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

using enum TGridRowKind;

TRowArrangement::TRowArrangement(
    TDataSet& dataSet, const TGridFilter& filter, const TGridColumns& grouped, const TGridColumns& sorted)
{
    for (int recNo = 1; recNo <= dataSet.RecordCount(); ++recNo) {
        const TRecordPeek peek(dataSet, recNo);
        if (filter.Holds())
            FRecords.push_back(recNo);
    }

    // Grouped columns come first, which puts the records of a group side by side, as AddGroups
    // needs.
    std::vector<TKey> keys;
    for (const TGridColumn* column : grouped + sorted)
        keys.push_back(ReadKey(dataSet, *column));
    // Stable, so records equal in all keys keep the dataset's order.
    std::ranges::stable_sort(FRecords, [&](int left, int right) {
        for (const TKey& key : keys) {
            if (const int order = key.Compare(left, right))
                return order < 0;
        }
        return false;
    });
    // The outermost range holds all records and is not itself a group; its level of -1 gives the
    // first real groups level 0.
    AddGroups(std::span(keys).first(size_t(grouped.size())), {-1, 0, int(FRecords.size()), {}, {}});
}

int TRowArrangement::TKey::Compare(int left, int right) const
{
    // Case is ignored, so "Koper" and "KOPER" fall into one group, captioned after its first
    // record.
    const int order = CompareFieldValues(Values[size_t(left)], Values[size_t(right)], Qt::CaseInsensitive);
    return Column->SortOrder() == TSortOrder::soDescending ? -order : order;
}

TRowArrangement::TKey TRowArrangement::ReadKey(TDataSet& dataSet, const TGridColumn& column) const
{
    // Record numbers start at 1, so slot 0 stays unused: 5 records take 6 values. Filtered
    // records, and columns without a field, stay null.
    TKey key{&column, std::vector(size_t(dataSet.RecordCount()) + 1, Null())};
    if (const TField* field = column.Field()) {
        for (const int recNo : FRecords)
            key.Values[size_t(recNo)] = dataSet.ValueAt(recNo, *field);
    }
    return key;
}

void TRowArrangement::AddGroups(std::span<const TKey> keys, const TGridGroup& outer)
{
    if (keys.empty())
        return;
    const TKey& key = keys.front();
    const std::span<const int> records = RecordsOf(outer);
    for (auto first = records.begin(); first != records.end();) {
        const auto last =
            std::find_if(first, records.end(), [&](int recNo) { return key.Compare(*first, recNo) != 0; });
        const QString caption = key.Column->Caption() + u": "_s + key.Column->FormatValue(key.Values[size_t(*first)]);
        // First counts from the start of all records: at offset 3 in an outer group that starts at
        // 10, it is 13. A path reads like "\nCity: Koper\nYear: 2020".
        const TGridGroup group{outer.Level + 1, outer.First + int(first - records.begin()), int(last - first), caption,
            outer.Path + u'\n' + caption};
        // Added before its inner groups, the order by which AddRows finds them.
        FGroups.push_back(group);
        AddGroups(keys.subspan(1), group);
        first = last;
    }
}

std::span<const int> TRowArrangement::RecordsOf(const TGridGroup& group) const
{
    return Records().subspan(size_t(group.First), size_t(group.Count));
}

std::vector<TGridRow> TRowArrangement::Rows(const QSet<QString>& collapsed, bool groupFooters) const
{
    std::vector<TGridRow> rows;
    for (size_t group = 0; group < FGroups.size();)
        group = AddRows(rows, group, collapsed, groupFooters);
    if (FGroups.empty()) {
        for (const int recNo : FRecords)
            rows.push_back({rkRecord, recNo});
    }
    return rows;
}

// Returns the index of the first group that is not inside this one.
size_t TRowArrangement::AddRows(
    std::vector<TGridRow>& rows, size_t group, const QSet<QString>& collapsed, bool footers) const
{
    const bool isOpen = !collapsed.contains(FGroups[group].Path);
    rows.push_back({rkGroup, int(group)});
    size_t next = group + 1;
    // Deeper groups that follow are inside this one. With levels 0, 1, 1, 0 the first call returns
    // 3, whether the group is open or collapsed.
    while (next < FGroups.size() && FGroups[next].Level > FGroups[group].Level)
        next = isOpen ? AddRows(rows, next, collapsed, footers) : next + 1;
    // Only a group without inner groups lists records; otherwise they would show twice.
    if (isOpen && next == group + 1) {
        for (const int recNo : RecordsOf(FGroups[group]))
            rows.push_back({rkRecord, recNo});
    }
    if (isOpen && footers)
        rows.push_back({rkGroupFooter, int(group)});
    return next;
}

} // namespace korvale
