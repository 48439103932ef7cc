/*
 * Builds the menus of a grid's column headers, one for sorting, grouping and layout and one for
 * quick filters, and pops them up. The helpers each add a section through AddMenuItem, which ties
 * an item to its action. Check marks and enabled states are worked out while a menu is built, so
 * it shows the state of that moment and is not updated. Actions run later and refer to the view,
 * model and column, which therefore have to live as long as the menu can be used. PopUp takes the
 * menu over and has it deleted once it hides.
 */
#include "controls/grids/menus/HeaderMenu.h"

#include "controls/grids/menus/GridFilterDialog.h"
#include "controls/grids/table/TableView.h"
#include "controls/texts/ControlTexts.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <set>

namespace korvale {

namespace {

/// Beyond this many values the menu is no help, and the dialog is.
constexpr size_t MaxFilterValues = 200;

void AddSorting(QMenu& menu, TGridColumn& column)
{
    using enum TSortOrder;
    // The actions run after this function has returned. Capturing by reference works because model
    // and column are references themselves, so the actions reach the objects and no local.
    TGridModel& model = column.Model();
    AddMenuItem(
        menu, ControlText(u"Sort Ascending"), [&] { model.SortBy(column, soAscending); },
        column.SortOrder() == soAscending);
    AddMenuItem(
        menu, ControlText(u"Sort Descending"), [&] { model.SortBy(column, soDescending); },
        column.SortOrder() == soDescending);
    AddMenuItem(menu, ControlText(u"Clear Sorting"), [&] {
        model.ClearSorting();
    }).setEnabled(!model.SortedColumns().isEmpty());
    menu.addSeparator();
}

void AddToggle(QMenu& menu, QStringView english, TnvcxGridDBTableView& view, bool TTableViewOptions::*option)
{
    // Kept by value, so a click sets the opposite of what the menu showed.
    const bool isOn = view.Options().*option;
    AddMenuItem(
        menu, ControlText(english), [&view, option, isOn] { view.SetOption(option, !isOn); }, isOn);
}

void AddGrouping(QMenu& menu, TnvcxGridDBTableView& view, TGridColumn* column)
{
    TGridModel& model = view.DataController();
    // Without a column only the items for the whole view are added.
    if (column) {
        const bool isGrouped = column->GroupIndex() >= 0;
        AddMenuItem(menu, ControlText(isGrouped ? u"Remove from grouping" : u"Group By This Field"),
            [column, isGrouped] { column->SetGrouped(!isGrouped); });
    }
    AddToggle(menu, u"Group By Box", view, &TTableViewOptions::GroupByBox);
    menu.addSeparator();
    AddToggle(menu, u"Footer", view, &TTableViewOptions::Footer);
    AddMenuItem(
        menu, ControlText(u"Group Footers"), [&] { model.SetGroupFooters(!model.GroupFooters()); },
        model.GroupFooters());
    menu.addSeparator();
}

void AddColumnChoice(QMenu& menu, TGridModel& model, TGridColumn* column)
{
    // The last column stays, or there would be no header left to bring the others back from.
    const bool canHide = model.VisibleColumns().size() > 1;
    if (column)
        AddMenuItem(menu, ControlText(u"Remove This Column"), [column] {
            column->SetVisible(false);
        }).setEnabled(canHide);
    QMenu& chooser = *menu.addMenu(ControlText(u"Field Chooser"));
    for (TGridColumn* each : model.Columns()) {
        // Hidden columns can always be chosen. With one visible column left, that one alone is
        // disabled.
        AddMenuItem(
            chooser, each->Caption(), [each] { each->SetVisible(!each->Visible()); }, each->Visible())
            .setEnabled(canHide || !each->Visible());
    }
    menu.addSeparator();
}

void AddAlignment(QMenu& menu, TGridColumn& column)
{
    constexpr std::pair<QStringView, Qt::AlignmentFlag> choices[] = {
        {u"Align Left", Qt::AlignLeft}, {u"Align Right", Qt::AlignRight}, {u"Align Center", Qt::AlignHCenter}};
    QMenu& alignments = *menu.addMenu(ControlText(u"Alignment"));
    for (const auto& choice : choices) {
        // The choice is captured by value, since the array is gone by the time an item is clicked.
        AddMenuItem(
            alignments, ControlText(choice.first), [&column, choice] { column.SetAlignment(choice.second); },
            column.Alignment() == choice.second);
    }
}

/// The first of the column's different values in their order, blanks aside.
auto DistinctValues(const TGridColumn& column)
{
    // Values that differ only in case count as one, and the set keeps the one it met first.
    const auto precedes = [](const QVariant& left, const QVariant& right) {
        return CompareFieldValues(left, right, Qt::CaseInsensitive) < 0;
    };
    std::set<QVariant, decltype(precedes)> values(precedes);
    const TField* field = column.Field();
    // Goes over the records fetched so far and fetches none. The current filter plays no part, so
    // values it hides are offered too. A blob field or a missing one gives an empty set.
    for (int recNo = 1; field && !field->IsBlob() && recNo <= field->DataSet().RecordCount(); ++recNo) {
        const QVariant value = field->DataSet().ValueAt(recNo, *field);
        if (!IsBlank(VarToStr(value)))
            values.insert(value);
        // Dropping the greatest value each time leaves the first 200 in order, wherever they stand
        // in the dataset. One insertion adds at most one value, so one removal is enough.
        if (values.size() > MaxFilterValues)
            values.erase(std::prev(values.end()));
    }
    return values;
}

} // namespace

std::unique_ptr<QMenu> CreateHeaderMenu(TnvcxGridDBTableView& view, TGridColumn* column)
{
    auto menu = std::make_unique<QMenu>(&view);
    // The items hold on to the column, so the menu does not stay open over a model reset.
    QObject::connect(&view.DataController(), &TGridModel::modelReset, menu.get(), &QMenu::close);
    if (column && view.Options().ColumnSorting)
        AddSorting(*menu, *column);
    // In grid mode the model makes no arrangement, so there are no groups to offer.
    if (!view.GridMode())
        AddGrouping(*menu, view, column);
    AddColumnChoice(*menu, view.DataController(), column);
    if (column) {
        AddAlignment(*menu, *column);
        AddMenuItem(*menu, ControlText(u"Best Fit"), [&view, column] { view.ApplyBestFit(column); });
    }
    AddMenuItem(*menu, ControlText(u"Best Fit (all columns)"), [&view] { view.ApplyBestFit(); });
    return menu;
}

std::unique_ptr<QMenu> CreateColumnFilterMenu(TnvcxGridDBTableView& view, TGridColumn& column)
{
    using enum TGridFilterOperator;
    TGridModel& model = view.DataController();
    auto menu = std::make_unique<QMenu>(&view);
    QObject::connect(&model, &TGridModel::modelReset, menu.get(), &QMenu::close);
    const auto addCondition = [&](const QString& caption, const TGridCondition& condition) {
        // The condition is copied into the action, while the filter is read when the item is
        // clicked.
        AddMenuItem(*menu, caption, [&model, condition] {
            TGridFilter filter = model.Filter().Without(*condition.Column);
            // "Any" matters only beside conditions on other columns. From "City or Year", a choice
            // on Year keeps City and the "or"; if nothing but Year was filtered, the new condition
            // starts over with "and".
            filter.MatchAny = filter.MatchAny && !filter.IsEmpty();
            filter.Conditions.append(condition);
            model.SetFilter(filter);
        });
    };
    AddMenuItem(*menu, u"(Vse)"_s, [&] { model.SetFilter(model.Filter().Without(column)); });
    AddMenuItem(*menu, u"(Po meri...)"_s, [&] { RunFilterDialog(view, &column); });
    addCondition(u"(Prazno)"_s, {&column, foBlank});
    addCondition(u"(Ni prazno)"_s, {&column, foNotBlank});
    menu->addSeparator();
    // The caption is the formatted text, but the condition gets the value itself, so comparing
    // does not depend on the display format.
    for (const QVariant& value : DistinctValues(column))
        addCondition(column.FormatValue(value), {&column, foEqual, value});
    return menu;
}

QAction& AddMenuItem(QMenu& menu, const QString& caption, std::function<void()> action, std::optional<bool> checked)
{
    // Qt reads a single ampersand as the mark of a shortcut key, so "Bed & Bath" becomes "Bed &&
    // Bath" to show as written.
    QAction& item = *menu.addAction(QString(caption).replace(u'&', u"&&"_s));
    // No value for `checked` makes a plain item; false makes one that can be checked but is not.
    item.setCheckable(checked.has_value());
    item.setChecked(checked.value_or(false));
    QObject::connect(&item, &QAction::triggered, &item, GuardedSlot(std::move(action)));
    return item;
}

void PopUp(std::unique_ptr<QMenu> menu, const QPoint& point)
{
    // Its parent is the view, which frees it at the latest.
    QMenu* shown = menu.release();
    // Popup returns at once, so the menu must outlive this call. It is still in use while it sends
    // aboutToHide, hence the deferred deletion.
    QObject::connect(shown, &QMenu::aboutToHide, shown, &QObject::deleteLater);
    shown->popup(point);
}

} // namespace korvale
