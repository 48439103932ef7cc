#pragma once

// The records of a dataset as a view shows them once it filters, sorts or groups them. It holds record numbers only.

#include "controls/grids/data/GridColumn.h"
#include "controls/grids/data/GridFilter.h"

#include <QSet>

#include <span>
#include <vector>

namespace korvale {

enum class TGridRowKind { rkNone, rkRecord, rkInserted, rkGroup, rkGroupFooter, rkNewItem };

struct TGridRow {
    TGridRowKind Kind = TGridRowKind::rkNone;
    int Number = 0; ///< A record's number, or the index of a group.

    bool IsData() const { return Kind == TGridRowKind::rkRecord || Kind == TGridRowKind::rkInserted; }
    bool operator==(const TGridRow&) const = default;
};

struct TGridGroup {
    int Level = 0;
    int First = 0; ///< Where its records start among the arranged ones.
    int Count = 0;
    QString Caption;
    QString Path; ///< Its caption after those of the groups around it, which names it from one arrangement to the next.
};

class TRowArrangement {
public:
    TRowArrangement(
        TDataSet& dataSet, const TGridFilter& filter, const TGridColumns& grouped, const TGridColumns& sorted);

    std::span<const int> Records() const { return FRecords; }
    std::span<const int> RecordsOf(const TGridGroup& group) const;
    const std::vector<TGridGroup>& Groups() const { return FGroups; }

    /// From top to bottom, without what is inside the groups whose paths are `collapsed`.
    std::vector<TGridRow> Rows(const QSet<QString>& collapsed, bool groupFooters) const;

private:
    struct TKey {
        const TGridColumn* Column;
        std::vector<QVariant> Values; ///< By record number.

        int Compare(int left, int right) const;
    };

    TKey ReadKey(TDataSet& dataSet, const TGridColumn& column) const;
    void AddGroups(std::span<const TKey> keys, const TGridGroup& outer);
    size_t AddRows(std::vector<TGridRow>& rows, size_t group, const QSet<QString>& collapsed, bool footers) const;

    std::vector<int> FRecords;
    std::vector<TGridGroup> FGroups; ///< Each before those inside it.
};

} // namespace korvale
