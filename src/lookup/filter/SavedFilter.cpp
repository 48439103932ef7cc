/*
 * Converts what the host keeps of the dialog to and from comma text. The grid's layout is a comma
 * text of its own and travels as one item inside the outer one, so it is joined before ToText and
 * split after FromText. It is applied by field name, so the columns must exist by then.
 */
#include "lookup/filter/SavedFilter.h"

#include "lookup/grid/Grid.h"
#include "platform/Literals.h"
#include "platform/NumberText.h"
#include "platform/StringList.h"

#include <QHeaderView>

namespace korvale {

namespace {

constexpr QStringView FilterItem = u"Filter";
constexpr QStringView SearchFieldItem = u"SearchField";
constexpr QStringView GridLayoutItem = u"Grid fields";
constexpr int ItemsPerColumn = 3;

QString Item(QStringView name, const QString& value)
{
    return name.toString() + u'=' + value;
}

} // namespace

TVoSavedFilter TVoSavedFilter::FromText(const QString& text)
{
    const TStringList items(SplitDelimitedText(text));
    if (items.IndexOfName(FilterItem) < 0 && items.IndexOfName(SearchFieldItem) < 0)
        return {text};
    // The items are read by name, so their order in the text does not matter.
    return {items.Value(FilterItem), items.Value(SearchFieldItem), items.Value(GridLayoutItem)};
}

QString TVoSavedFilter::ToText() const
{
    return JoinDelimitedText(
        {Item(FilterItem, Storage), Item(SearchFieldItem, SearchField), Item(GridLayoutItem, GridLayout)});
}

QString GetGridLayout(const TVoGrid& grid)
{
    const QHeaderView& header = *grid.horizontalHeader();
    QStringList items;
    // Runs over the logical columns and stores where each is seen, so a column that was dragged
    // keeps its place in this list and only its position differs.
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        items << grid.GetFieldNameByColumnIndex(column) << QString::number(header.visualIndex(column))
              << QString::number(header.sectionSize(column));
    }
    return JoinDelimitedText(items);
}

void ApplyGridLayout(TVoGrid& grid, const QString& layout)
{
    QHeaderView& header = *grid.horizontalHeader();
    const QStringList items = SplitDelimitedText(layout);
    // An incomplete group at the end is left out, and an empty layout changes nothing. With two
    // columns, "acCode,1,70,acName,0,160" swaps acCode into the second place; acName is then in
    // the first already.
    for (qsizetype first = 0; first + ItemsPerColumn <= items.size(); first += ItemsPerColumn) {
        const int column = grid.GetColumnIndexByFieldName(items[first]);
        if (column < 0)
            return;
        // A position or width that is not a number falls back to the present one; one out of range
        // is clamped below.
        const int position = StrToIntDef(items[first + 1], header.visualIndex(column));
        const int width = StrToIntDef(items[first + 2], header.sectionSize(column));
        // A move would shift the columns that are in their places already.
        header.swapSections(header.visualIndex(column), std::clamp(position, 0, header.count() - 1));
        header.resizeSection(column, std::clamp(width, header.minimumSectionSize(), header.maximumSectionSize()));
    }
}

} // namespace korvale
