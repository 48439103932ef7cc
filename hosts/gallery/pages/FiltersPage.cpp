// The filter dialog, its criterion rows, and the check combo box.

#include "controls/combos/ComboBox.h"
#include "dataset/MemoryTable.h"
#include "gallery/GalleryPage.h"
#include "gallery/Host.h"
#include "lookup/checkcombo/CheckComboBox.h"
#include "lookup/filter/FilterDialog.h"
#include "lookup/filter/SearchRow.h"
#include "platform/Literals.h"

#include <QApplication>

namespace korvale::gallery {

using enum TVoComparisonOperator;
using enum TVoGenericDataType;

namespace {

// Fills the filters page with modal filter dialogs over a sales query, a group box holding three
// criteria, and check combo boxes over rows made in memory. BuildFiltersPage is the entry point;
// it adds the dialogs only when HasSampleData() is true, as their query reads tSampleSale, while
// the other two parts need no database. Dialogs and popups are registered as callbacks that run
// after the page is built, so they must not hold references to locals of the functions that
// register them.
constexpr int DateColumn = 2;

TVoDataSourceInfo Orders()
{
    TVoDataSourceInfo source;
    source.SQL = u"select anNo, acName, adDate, anValue, anPaid from tSampleSale"_s;
    source.SearchFields = u"acName"_s;
    source.ResultField = u"anNo"_s;
    // The lists run in parallel, split at the bars: names, captions, widths, formats. The format
    // list has five entries too, and its one filled entry is the fourth, so it belongs to anValue.
    source.Columns = {u"anNo|acName|adDate|anValue|anPaid"_s, u"Številka|Kupec|Datum|Znesek|Plačano"_s,
        u"90|300|110|110|80"_s, u"|||#,##0.00|"_s, {}};
    return source;
}

void ShowFilterDialog(QWidget& owner, const QString& storage, bool searchesDates)
{
    TVoFilter filter(storage);
    filter.DataSource = Orders();
    // The fixed condition goes in only with stored criteria, so the "empty" and "date" scenes open
    // without it.
    if (!storage.isEmpty())
        filter.FixedWhereSegment = {u"anNo > 20"_s, u"Samo naročila tega leta"_s, true};
    const auto form = CreateForm<TVoFilterDialogForm>(owner.window(), filter, nullptr, true, nullptr, nullptr);
    // Counted from zero, adDate is at 2 in the column list of Orders(); reordering those columns
    // means changing DateColumn.
    if (searchesDates)
        form->SearchRow().SearchFields().SetItemIndex(DateColumn);
    form->ShowModal();
}

// Tells when the dialog is ready. It is false while no filter dialog is the active modal window,
// and stays false until the lookup's provider has stopped fetching.
bool HasAllRows()
{
    const auto* form = qobject_cast<TVoFilterDialogForm*>(QApplication::activeModalWidget());
    return form && !form->SearchRow().SearchPattern().Lookup().DataProvider().GetIsFetching();
}

void AddDialogs(TGalleryPage& page)
{
    const auto add = [&page](const QString& caption, const QString& name, const QString& storage, bool searchesDates) {
        // The scene runs long after add has returned, so storage and searchesDates are copied and
        // just the page is held by reference.
        page.AddDialog(caption, {name, [=, &page] { ShowFilterDialog(page, storage, searchesDates); }, HasAllRows});
    };
    page.AddSection(u"Okno s filtrom"_s).hide();
    add(u"Brez pogojev"_s, u"empty"_s, {}, false);
    // The \b is a backspace character inside the text. It marks the AND between the two bounds of
    // BETWEEN, unlike the ANDs that join conditions.
    add(u"S pogoji"_s, u"criteria"_s,
        u"(acName LIKE (gdtString) '%d.o.o.%') AND (anValue BETWEEN (gdtFloat) 100 \bAND 750.5) AND "
        u"(adDate >= (gdtDateTime) '2024-02-01') AND (anPaid = (gdtBoolean) True)"_s,
        false);
    add(u"Iskanje po datumu"_s, u"date"_s, {}, true);
}

void AddCriteria(TGalleryPage& page)
{
    auto* criteria = new TVoGroupBox;
    criteria->MaxLabelWidth = 60;
    criteria->AddFilterCriterion({u"acName"_s, coStarts, gdtString, {u"Pek"_s}}, u"Kupec"_s);
    criteria->AddFilterCriterion({u"anNo"_s, coDiffers, gdtInteger, {17}}, u"Številka"_s);
    // The upper bound is Null, which leaves the range open after 1 January 2024.
    criteria->AddFilterCriterion({u"adDate"_s, coBetween, gdtDateTime, {EncodeDate(2024, 1, 1), Null()}}, u"Datum"_s);
    auto* column = new QVBoxLayout(&page.AddSection(u"Pogoji"_s));
    column->setContentsMargins({});
    column->addWidget(criteria);
}

// Cycles through five towns and numbers each round: index 7 gives Celje in round 2, so the code is
// CE2. The towns differ in their first two letters, which keeps the codes unique.
TDataSet& NewPlaces(int count, QObject* owner)
{
    const QStringList names{u"Ljubljana"_s, u"Maribor"_s, u"Celje"_s, u"Kranj"_s, u"Koper"_s};
    auto* table = new TMemoryTable(owner);
    table->FieldDefs().Add(u"Šifra"_s, TFieldType::ftString, 10);
    table->FieldDefs().Add(u"Naziv"_s, TFieldType::ftString, 40);
    table->Open();
    for (int index = 0; index < count; ++index) {
        const QString& name = names[index % names.size()];
        const QString number = QString::number(index / names.size() + 1);
        table->AddRow({name.left(2).toUpper() + number, u"Skladišče %1 %2"_s.arg(name, number)});
    }
    return *table;
}

TnvCheckComboBox& AddCheckCombo(QBoxLayout& column, const QString& caption, int count)
{
    auto* combo = new TnvCheckComboBox;
    column.addWidget(combo);
    combo->setFixedWidth(EditWidth);
    combo->SetCaption(caption);
    combo->Properties().AutoCheckOnPattern = true;
    combo->Properties().LoadData(NewPlaces(count, combo), u"Šifra"_s, u"Šifra;Naziv"_s, u"4,0"_s, u"Naziv"_s);
    return *combo;
}

void AddCheckCombos(TGalleryPage& page)
{
    auto* column = new QVBoxLayout(&page.AddSection(u"Izbira več šifer"_s));
    column->setContentsMargins(110, 0, 0, 0);
    // Fifteen rows make three per town, so LJ1, CE1 and MA2 all exist.
    TnvCheckComboBox& checked = AddCheckCombo(*column, u"Skladišča:"_s, 15);
    checked.SetText(u"LJ1,CE1,MA2"_s);
    TnvCheckComboBox& typed = AddCheckCombo(*column, u"Z vzorcem:"_s, 15);
    // KO7 is the row at index 34, the seventh round of Koper.
    AddCheckCombo(*column, u"Preveč za seznam:"_s, 3001).SetText(u"KO7"_s);

    page.AddPopup({u"checks"_s, [&checked] { checked.DropDown(); }});
    // K% fits the codes of Kranj and Koper, and X% fits none. Both scenes share one combo box, so
    // each sets its own text before dropping the list.
    for (const auto& [name, pattern] : {std::pair(u"pattern"_s, u"K%"_s), {u"nothing"_s, u"X%"_s}}) {
        page.AddPopup({name, [&typed, text = pattern] {
                           typed.SetEditingText(text);
                           typed.DropDown();
                       }});
    }
}

} // namespace

void BuildFiltersPage(TGalleryPage& page)
{
    if (HasSampleData())
        AddDialogs(page);
    AddCriteria(page);
    AddCheckCombos(page);
}

} // namespace korvale::gallery
