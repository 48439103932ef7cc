/*
 * Lists the view names, each with a function that creates its view in a given grid. The span
 * refers to a static table, so it stays valid while the program runs.
 */
#include "controls/grids/views/ViewRegistry.h"

#include "controls/grids/Grid.h"
#include "controls/grids/views/CardView.h"
#include "controls/grids/views/ChartView.h"

namespace korvale {

namespace {

// Gives views of different types one common signature, as CreateIn requires.
template <typename TView>
TCustomGridView& Create(TnvcxGrid& grid)
{
    return grid.CreateView<TView>();
}

constexpr TGridViewClass Classes[] = {
    {u"Norvane DB Table", Create<TnvcxGridDBTableView>},
    {u"Norvane DB Banded Table", Create<TnvcxGridDBBandedTableView>},
    {u"Norvane DB Card Table", Create<TnvcxGridDBCardView>},
    {u"Norvane DB Chart Table", Create<TnvcxGridDBChartView>},
};

} // namespace

std::span<const TGridViewClass> RegisteredGridViews()
{
    return Classes;
}

} // namespace korvale
