// The table view with its menus and dialogs, and the banded, card and chart views.

#include "controls/combos/ComboBox.h"
#include "controls/grids/DisplayFormats.h"
#include "controls/grids/Grid.h"
#include "controls/grids/menus/GridFilterDialog.h"
#include "controls/grids/menus/HeaderMenu.h"
#include "controls/grids/menus/PopupOperations.h"
#include "controls/grids/views/CardView.h"
#include "controls/grids/views/ChartView.h"
#include "controls/skin/user/SkinController.h"
#include "dataset/MemoryTable.h"
#include "gallery/GalleryPage.h"
#include "platform/Literals.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>

namespace korvale::gallery {

namespace {

// Builds two grid pages on invoices generated in memory, so neither needs a database. NewInvoices
// makes the rows and returns a data source owned by the page, and AddGrid puts a view on it.
// BuildGridsPage sets up one table with grouping, sorting, a filter and footers, then registers
// popups and dialogs that act on it later. BuildGridViewsPage feeds one shared data source to a
// banded, a card and a chart view, beside an empty table.
TDataSource* NewInvoices(QObject& owner)
{
    using enum TFieldType;
    constexpr QStringView customers[] = {
        u"Čebelarstvo Žan", u"Alpina d.o.o.", u"Šolski center", u"Pekarna Klas", u"Mizarstvo Hrast"};
    constexpr std::tuple<QStringView, QStringView, TFieldType> fields[] = {{u"acKey", u"Račun", ftWideString},
        {u"acCustomer", u"Kupec", ftWideString}, {u"acPremise", u"Prostor", ftWideString},
        {u"adDate", u"Datum", ftDate}, {u"anValue", u"Znesek", ftCurrency}, {u"anVat", u"DDV", ftCurrency},
        {u"abVerified", u"Potrjen", ftBoolean}};

    auto* table = new TMemoryTable(&owner);
    // Only text fields get a length, 20 characters; the other types pass 0. The fields must be in
    // place before the table is opened.
    for (const auto& [name, caption, type] : fields)
        table->AddField({name.toString(), type, type == ftWideString ? 20 : 0}).SetDisplayLabel(caption.toString());
    table->Open();
    for (int number = 1; number <= 14; ++number) {
        // Spreads the amounts without repeats: 7 and 16 share no factor, so the 14 numbers give 14
        // different multipliers. Number 1 gives 8 * 87.35 = 698.80, and number 7 gives the
        // smallest, 2 * 87.35 = 174.70.
        const double value = 87.35 * (number * 7 % 16 + 1);
        // Numbers 4, 8 and 12 come out as not verified, the rest as verified.
        table->AddRow({u"24-%1"_s.arg(100 + number), customers[number % 5].toString(), u"PP%1"_s.arg(number % 3 + 1),
            EncodeDate(2024, 3, number), TCurrency(value), TCurrency(value * 0.22), number % 4 != 0});
    }
    GetDisplayFormats()->FormatDatasetFields(*table, false);
    // Adding rows moves the cursor, so it is put back on the first one.
    table->First();
    auto* source = new TDataSource(&owner);
    source->SetDataSet(table);
    return source;
}

template <typename TView>
TView& AddGrid(QWidget& section, TDataSource* source, int stretch = 1)
{
    // A second call for the same section reuses its row, which sets the grids side by side in
    // proportion to their stretch. The cast is unchecked: a section passed here must have no
    // layout yet or a QHBoxLayout.
    auto* row = section.layout() ? static_cast<QHBoxLayout*>(section.layout()) : new QHBoxLayout(&section);
    row->setContentsMargins({});
    auto* grid = new TnvcxGrid(&section);
    row->addWidget(grid, stretch);
    auto& view = grid->CreateView<TView>();
    // The source may be null, which gives a view without data.
    view.DataController().SetDataSource(source);
    FinishLoading(view);
    return view;
}

void AddColumns(TGridModel& model, const QString& fieldNames)
{
    // Names are parted by exactly one space, since split keeps empty parts and a double space
    // would ask for a column without a name.
    for (const QString& name : fieldNames.split(u' '))
        model.CreateColumn(name);
}

/// The menus drop from the customer's header, as under the user's pointer: its context menu, and its filter button.
void ClickCustomerHeader(TnvcxGridDBTableView& view, bool onFilterButton)
{
    QHeaderView& header = *view.horizontalHeader();
    // The customer is the second field in NewInvoices, hence 1. Its header section is looked up
    // through Index(), and the position below is relative to the viewport, so scrolling is
    // accounted for.
    const int section = view.DataController().Columns()[1]->Index();
    const int left = header.sectionViewportPosition(section);
    // The filter button is hit 8 pixels in from the right edge, the menu 20 from the left. With
    // left at 100 and a width of 150 that is x = 242 or x = 120.
    const QPoint point(onFilterButton ? left + header.sectionSize(section) - 8 : left + 20, header.height() / 2);
    if (onFilterButton) {
        QMouseEvent press(
            QEvent::MouseButtonPress, point, header.mapToGlobal(point), Qt::LeftButton, Qt::LeftButton, {});
        // sendEvent delivers before it returns, so an event on the stack is enough. It goes to the
        // viewport, whose coordinates the point uses.
        QCoreApplication::sendEvent(header.viewport(), &press);
    } else {
        QContextMenuEvent click(QContextMenuEvent::Mouse, point, header.mapToGlobal(point));
        QCoreApplication::sendEvent(header.viewport(), &click);
    }
}

void AddScenes(TGalleryPage& page, TnvcxGridDBTableView& view)
{
    // This is a reference to the column itself, so the callbacks below may capture it by reference
    // and still use it after this function has returned.
    TGridColumn& customer = *view.DataController().Columns()[1];
    page.AddPopup({u"header-menu"_s, [&view] { ClickCustomerHeader(view, false); }});
    page.AddPopup({u"values"_s, [&view] { ClickCustomerHeader(view, true); }});
    page.AddPopup({u"operations"_s,
        [&view] { PopUp(CreateGridPopupMenu(view), view.viewport()->mapToGlobal(QPoint(120, 60))); }});
    page.AddDialog(u"Napredni filter"_s, {u"filter"_s, [&] { RunFilterDialog(view, &customer); }});
    page.AddDialog(u"Izpis"_s, {u"preview"_s, [&] { TnvcxPopupPrint().Execute(view); }});
}

} // namespace

void BuildGridsPage(TGalleryPage& page)
{
    auto& view = AddGrid<TnvcxGridDBTableView>(page.AddSection(u"Tabela"_s, true), NewInvoices(page));
    TGridModel& model = view.DataController();
    // The columns have to exist before they are looked up by field name, as the results are
    // dereferenced at once.
    model.CreateAllColumns();
    TGridColumn& premise = *model.ColumnByFieldName(u"acPremise"_s);
    TGridColumn& value = *model.ColumnByFieldName(u"anValue"_s);
    const auto premises = std::make_shared<TnvcxComboBoxProperties>();
    premises->Items = {u"PP1"_s, u"PP2"_s, u"PP3"_s};
    premise.SetProperties(premises);
    premise.SetGrouped(true);
    value.SetSortOrder(TSortOrder::soDescending);
    // Hides one invoice, number 7 with 174.70; the next smallest is 262.05.
    model.SetFilter({{{&value, TGridFilterOperator::foGreater, 200}}});
    model.SetGroupFooters(true);
    model.SetNewItemRow(true);
    view.SetOption(&TTableViewOptions::Footer, true);
    view.SetOption(&TTableViewOptions::MultiSelect, true);
    view.ApplyBestFit();
    AttachGridPopupMenu(view);
    AddScenes(page, view);
}

void BuildGridViewsPage(TGalleryPage& page)
{
    TDataSource* invoices = NewInvoices(page);
    QWidget& tables = page.AddSection(u"Pasovi v uporabnikovih barvah in prazna tabela"_s, true);
    auto& banded = AddGrid<TnvcxGridDBBandedTableView>(tables, invoices, 5);
    banded.DataController().SetGridMode(true);
    banded.DataController().AllowEditing = false;
    banded.SetOption(&TTableViewOptions::IncSearch, true);
    banded.SetOption(&TTableViewOptions::DataRowSizing, true);
    AddColumns(banded.DataController(), u"acKey acCustomer anValue anVat"_s);
    // Columns 0 and 1, the key and customer, go under the first band; 2 and 3, the two amounts,
    // under the second.
    for (TGridColumn* column : banded.DataController().Columns())
        column->SetBand(column->Index() < 2 ? u"Dokument"_s : u"Vrednosti"_s);
    // The section holds just the banded grid at this point; the empty table joins it afterwards.
    GetSkinController().ApplySkin(tables);
    // With no data source there are no fields to take columns from, so one is made by hand.
    AddGrid<TnvcxGridDBTableView>(tables, nullptr, 3).DataController().CreateColumn(u"acName"_s, u"Naziv"_s);

    QWidget& others = page.AddSection(u"Kartice in grafikon"_s, true);
    AddColumns(AddGrid<TnvcxGridDBCardView>(others, invoices, 2).DataController(), u"acKey acCustomer anValue"_s);
    AddColumns(AddGrid<TnvcxGridDBChartView>(others, invoices, 3).DataController(), u"acKey anValue anVat"_s);
}

} // namespace korvale::gallery
