#pragma once

// Which rows of a store a dataset shows, and in what order. Positions count from 0.
// Without a filter or an order the shown rows are the live ones, and no second list is kept.

#include "dataset/storage/RowStore.h"

#include <optional>

namespace korvale {

class TRowView {
public:
    /// Every row that is not deleted, in the order of arrival and insertion.
    const std::vector<TRowId>& Live() const { return FLive; }
    const std::vector<TRowId>& Shown() const { return FArranged ? *FArranged : FLive; }
    bool IsArranged() const { return FArranged.has_value(); }
    int Count() const { return static_cast<int>(Shown().size()); }
    /// NoRow outside the shown rows.
    TRowId At(int position) const;
    /// -1 for a row that is not shown.
    int PositionOf(TRowId row) const;

    /// The rows of the store below this id are known to the view.
    TRowId NextRow() const { return FNextRow; }
    /// Makes the store's next row live: before another, or for NoRow last. An arranged view does not show it yet.
    TRowId Adopt(TRowId before = NoRow);
    void Remove(TRowId row);
    /// Makes a removed row live again, before the first one that arrived after it.
    void Restore(TRowId row);

    /// Shows these rows; with nothing, all live ones.
    void Arrange(std::optional<std::vector<TRowId>> rows) { FArranged = std::move(rows); }
    /// For an arranged view.
    void Show(TRowId row, int position);
    void Hide(TRowId row);

private:
    std::vector<TRowId> FLive;
    std::optional<std::vector<TRowId>> FArranged;
    TRowId FNextRow = 0;
};

} // namespace korvale
