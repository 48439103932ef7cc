/*
 * Keeps the live row ids in one list and, once arranged, the shown ids in a second; At and
 * PositionOf read the shown one. Adopt and Restore touch only the live list, so an arranged view
 * needs a Show afterwards, while Remove takes the row out of both.
 */
#include "dataset/storage/RowView.h"

namespace korvale {

namespace {

std::vector<TRowId>::const_iterator Find(const std::vector<TRowId>& rows, TRowId row)
{
    if (row == NoRow || rows.empty())
        return rows.end();
    // Rows mostly stand where they arrived, and the one just added stands last.
    if (row < std::ssize(rows) && rows[static_cast<size_t>(row)] == row)
        return rows.begin() + row;
    return rows.back() == row ? rows.end() - 1 : std::ranges::find(rows, row);
}

void Erase(std::vector<TRowId>& rows, TRowId row)
{
    if (const auto found = Find(rows, row); found != rows.end())
        rows.erase(found);
}

} // namespace

TRowId TRowView::At(int position) const
{
    return position >= 0 && position < Count() ? Shown()[static_cast<size_t>(position)] : NoRow;
}

int TRowView::PositionOf(TRowId row) const
{
    const auto found = Find(Shown(), row);
    return found == Shown().end() ? -1 : static_cast<int>(found - Shown().begin());
}

TRowId TRowView::Adopt(TRowId before)
{
    // NoRow, or an id that is not live, makes Find give the end, so the row is appended.
    FLive.insert(Find(FLive, before), FNextRow);
    return FNextRow++;
}

void TRowView::Remove(TRowId row)
{
    Erase(FLive, row);
    Hide(row);
}

void TRowView::Restore(TRowId row)
{
    // With 0, 1 and 3 live, row 2 goes in front of 3.
    FLive.insert(std::ranges::find_if(FLive, [row](TRowId other) { return other > row; }), row);
}

void TRowView::Show(TRowId row, int position)
{
    if (FArranged)
        FArranged->insert(FArranged->begin() + position, row);
}

void TRowView::Hide(TRowId row)
{
    if (FArranged)
        Erase(*FArranged, row);
}

} // namespace korvale
