// The record navigator, the code-list combo boxes on a form and in a grid, and the search form.

#include "component/nvdatabase/Dataset.h"
#include "controls/editors/EditDataBinding.h"
#include "controls/editors/LabeledEditors.h"
#include "controls/grids/Grid.h"
#include "gallery/GalleryPage.h"
#include "gallery/Host.h"
#include "lookup/codelists/CodeListComboBox.h"
#include "lookup/codelists/LabeledCodeListComboBox.h"
#include "lookup/navigator/Navigator.h"
#include "lookup/search/FilterPanel.h"
#include "lookup/search/LookupForm.h"
#include "platform/Literals.h"

#include <QCoreApplication>
#include <QDropEvent>

namespace korvale::gallery {

namespace {

// Shows record navigation and code lists: a form that shows one partner at a time, two code-list
// boxes, a grid of orders with code lists in its cells, and a modal search form. PrepareSamples
// runs first, because the boxes and cells refer to list types that it registers in the shared
// registry. OpenSource supplies the data sources, owned by the page, and opens them only with
// sample data; without it the controls are built on closed datasets. The search form works on the
// same source as the order grid.
constexpr TnvLookupType Partners = TnvLookupType::ltCodeList001;
constexpr TnvLookupType DocumentTypes = TnvLookupType::ltCodeList002;

void AddCodeList(TnvLookupType type, const QString& sql, const QString& keyField, const QString& fields)
{
    // A type that is already registered is left as it is, so a repeated call neither adds it twice
    // nor changes its query.
    if (CodeLists().FindCodeList(type))
        return;
    TnvCodeList& list = CodeLists().Add(type);
    list.SQL = sql;
    list.KeyField = keyField;
    // Fields come one per line with their parts split by semicolons. Empty parts hold their place:
    // in "acName;;;Naziv" the caption is still the fourth.
    list.Fields.SetFromString(fields);
    list.VisibleButtons = lbDropDown | lbEllipsisButton;
}

void PrepareSamples(QObject& page)
{
    if (!HasSampleData())
        return;
    // The code lists get their datasets through this hook. It captures nothing, so it stays valid
    // after the page is gone.
    CodeListHooks().CreateDataset = [](const QString& sql) {
        auto dataSet = GetDefaultDatabase().CreateDataset();
        dataSet->SetSQL(sql);
        return dataSet;
    };
    AddCodeList(Partners, u"select * from tTK_SetSubj order by acName"_s, u"acSubject"_s,
        u"acName;230;;Naziv\nacSubject;90;;Subjekt"_s);
    AddCodeList(DocumentTypes, u"select * from tSV_SetDocType order by acDocType"_s, u"acDocType"_s,
        u"acDocType;50;;Vrsta\nacName;;;Naziv\nacWorkPlace;;;Prostor"_s);
    // The registry outlives the page, so its lists are cleared when the page is destroyed. This
    // drops every registered list, not just the two above.
    QObject::connect(&page, &QObject::destroyed, [] { CodeLists().Clear(); });
}

TDataSource& OpenSource(QObject& owner, const QString& sql)
{
    auto* dataSet = new TnvDataset(&owner);
    dataSet->SetSQL(sql);
    dataSet->SetActive(HasSampleData());
    auto* source = new TDataSource(&owner);
    source->SetDataSet(dataSet);
    return *source;
}

template <typename TEdit>
TEdit& AddEdit(QBoxLayout& column, const QString& caption)
{
    auto* edit = new TEdit;
    edit->setFixedWidth(EditWidth);
    edit->SetCaption(caption);
    column.addWidget(edit);
    return *edit;
}

void AddPartnerForm(TGalleryPage& page)
{
    // The :acSubject condition narrows the query to one partner, and this function gives the
    // parameter no value itself; moving between records is left to the navigator.
    TDataSource& partner =
        OpenSource(page, u"select * from tTK_SetSubj where acSubject = :acSubject order by acName"_s);
    QVBoxLayout& form = page.AddForm(u"En zapis naenkrat"_s);
    auto* navigator = new TNavigator3;
    navigator->SetDataSource(&partner);
    navigator->SetLookup_Field(u"acSubject"_s);
    navigator->SetLookupSelected({u"acSubject\t10\tSubjekt"_s, u"acName\t26\tNaziv"_s, u"acCode\t10\tDavčna št."_s});
    navigator->SetSQLNavigation(true);
    // Adds the copy button to the ones already shown instead of replacing the set.
    navigator->SetVisibleButtons(navigator->VisibleButtons().With(TNavigate3Btn::nbCopy));
    form.addWidget(navigator);
    for (const auto& [field, caption] : {std::pair(u"acSubject"_s, u"Subjekt"_s), {u"acName"_s, u"Naziv"_s}}) {
        auto* binding = new TEditDataBinding(AddEdit<TnvcxLabeledTextEdit>(form, caption));
        binding->SetDataField(field);
        binding->SetDataSource(&partner);
    }
    // Comes last, when the source, the lookup field and both editors are connected, so that the
    // first record has somewhere to appear.
    navigator->BtnClick(TNavigate3Btn::nbFirst);
}

void AddCodeLists(TGalleryPage& page)
{
    QVBoxLayout& form = page.AddForm(u"Šifranti"_s);
    auto& type = AddEdit<TnvcxLabeledLookupComboBox>(form, u"Vrsta"_s);
    // The list type is set before the value, which is a key in that list.
    type.SetLookupType(DocumentTypes);
    type.SetEditValue(u"3100"_s);
    auto& partner = AddEdit<TnvcxLabeledLookupComboBox>(form, u"Kupec"_s);
    partner.SetLookupType(Partners);
    partner.SetEditValue(u"JAVOR"_s);
    page.AddPopup({u"types"_s, [&type] { type.DropDown(); }});
    page.AddPopup({u"partners"_s, [&partner] { partner.DropDown(); }});
}

// Each line holds a field name, a width and a caption, split by tabs. The navigator, the order
// grid and the search form all take their columns from here, so a change shows in all three.
QStringList OrderColumns()
{
    return {u"acKeyView\t13\tŠtevilka"_s, u"acDocType\t8\tVrsta"_s, u"acSubject\t24\tKupec"_s, u"adDate\t10\tDatum"_s,
        u"anAmount\t10\tZnesek"_s};
}

TDataSource& AddOrders(TGalleryPage& page)
{
    TDataSource& orders = OpenSource(page, u"select * from tSampleDocument order by acKey"_s);
    auto* column = new QVBoxLayout(&page.AddSection(u"Vsi zapisi, s šifrantoma v celicah"_s, true));
    column->setContentsMargins({});
    auto* navigator = new TNavigator3;
    navigator->SetDataSource(&orders);
    navigator->SetLookup_Field(u"acKeyView"_s);
    navigator->SetLookupSelected(OrderColumns());
    auto* grid = new TnvcxGrid;
    auto& view = grid->CreateView<TnvcxGridDBTableView>();
    view.SetOption(&TTableViewOptions::GroupByBox, false);
    TGridModel& model = view.DataController();
    model.SetDataSource(&orders);
    for (const QString& line : OrderColumns()) {
        // TFieldProps splits the line: "acDocType\t8\tVrsta" becomes the field acDocType with the
        // caption Vrsta. The 8 is not in pixels, so the width goes through WidthInPixels().
        const TFieldProps field(line);
        model.CreateColumn(field.FieldName, field.FieldCaption).SetWidth(field.WidthInPixels());
    }
    // Runs after the columns are made, as it looks them up by name. Each of the two gets
    // properties of its own, since the list types differ.
    for (const auto& [field, type] : {std::pair(u"acDocType"_s, DocumentTypes), {u"acSubject"_s, Partners}}) {
        const auto properties = std::make_shared<TnvcxLookupComboBoxProperties>();
        properties->SetLookupType(type);
        model.ColumnByFieldName(field)->SetProperties(properties);
    }
    column->addWidget(navigator);
    column->addWidget(grid);
    return orders;
}

/// As if the user had dragged a cell of the first row there.
void DropOnStrip(TnvLookupForm2& form, const QString& fieldName)
{
    auto& view = *form.findChild<TnvcxGridDBTableView*>();
    // The dragged cell is taken from the view's focus, so the column must be focused before the
    // mime data is built. The field has to be among the form's columns.
    view.Controller().SetFocusedColumn(*view.DataController().ColumnByFieldName(fieldName));
    const TCellMimeData cell(view);
    // A drop is preceded by an enter event, in which the target accepts the drag. Both events
    // point to the cell data, which must stay alive until they are delivered.
    QDragEnterEvent enter({}, Qt::CopyAction, &cell, Qt::LeftButton, {});
    QDropEvent drop({}, Qt::CopyAction, &cell, Qt::LeftButton, {});
    QCoreApplication::sendEvent(form.findChild<TFilterStrip*>(), &enter);
    QCoreApplication::sendEvent(form.findChild<TFilterStrip*>(), &drop);
}

void ShowSearchForm(TGalleryPage& page, TDataSource& orders)
{
    const auto form = CreateForm<TnvLookupForm2>(page.window(),
        TLookupSearch{.DataSource = &orders, .FieldName = u"acKeyView"_s, .Value = u"24"_s, .UseIntDS = true},
        OrderColumns());
    // ShowModal does not return until the form closes, so the filters are dropped and set up
    // before it.
    DropOnStrip(*form, u"acDocType"_s);
    DropOnStrip(*form, u"adDate"_s);
    // The box is found by its object name, after the drops. findChild gives null when no child has
    // that name, and the result is used unchecked, so the two must agree.
    form->findChild<TComboBox*>(u"cbFilter_1"_s)->SetItemIndex(int(TSearchCriterion::scRange));
    form->ShowModal();
}

} // namespace

void BuildNavigationPage(TGalleryPage& page)
{
    PrepareSamples(page);
    AddPartnerForm(page);
    AddCodeLists(page);
    TDataSource& orders = AddOrders(page);
    // The dialog runs later, but orders refers to a source owned by the page, not to a local of
    // this function.
    if (HasSampleData())
        page.AddDialog(u"Iskanje"_s, {u"search"_s, [&page, &orders] { ShowSearchForm(page, orders); }});
}

} // namespace korvale::gallery
