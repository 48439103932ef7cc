// The lookup combo box: on a form, in the cells of a list, and with its grid detached.

#include "component/nvdatabase/Database.h"
#include "controls/containers/TreeList.h"
#include "controls/editors/EditDelegate.h"
#include "gallery/GalleryPage.h"
#include "gallery/Host.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/ControlMenu.h"
#include "lookup/globals/LookupGlobals.h"
#include "lookup/grid/Grid.h"
#include "platform/Literals.h"

namespace korvale::gallery {

namespace {

// Shows the lookup combo box on a form, as a cell editor in a tree list, and with its grid
// detached into a separate widget. Partners() and Articles() describe the queries, and AddLookup
// binds one to a new combo box. BuildLookupsPage creates the controls in any case, but sets a
// value, runs a search and registers the typing scenes only when sample data is there. The count
// sets both the number of generated articles and the fetch limit of the article box.
constexpr int ArticleCount = 300'000;

TVoDataSourceInfo Partners()
{
    TVoDataSourceInfo source;
    source.SQL = u"select acSubject, acName, acCode from tTK_SetSubj"_s;
    source.SearchFields = u"acSubject|acName"_s;
    source.DisplayValue = u"[acName]"_s;
    source.Columns = {u"acSubject|acName|acCode"_s, u"Subjekt|Naziv|Davčna št."_s, u"100|220|100"_s, {}, {}};
    return source;
}

/// The table is filled only when this page is opened, since that takes a moment.
TVoDataSourceInfo Articles()
{
    // Without sample data the table is not made, yet the description is still returned, so the
    // combo box can be built.
    if (HasSampleData()) {
        // The recursive query counts from 1 to ArticleCount; maxrecursion 0 lifts the server's
        // default limit of 100 levels. For i = 1 the row is A000001, "Matica, jeklena M4", 0.42.
        // Six digits keep the keys unique below a million. The modulo signs are followed by a
        // space, so replacing %1 touches just the count. The table is created without a check for
        // an existing one, so this can run once per database.
        GetDefaultDatabase().ExecSQLNoParam(uR"(
create table tSampleArticle (acIdent varchar(10) not null primary key, acName nvarchar(40), anPrice money);
with n(i) as (select 1 union all select i + 1 from n where i < %1)
insert tSampleArticle
select 'A' + right(cast(1000000 + i as char(7)), 6),
    case i % 4 when 0 then N'Vijak, jeklen' when 1 then N'Matica, jeklena' when 2 then N'Podložka, jeklena'
        else N'Jeklena kovica' end + ' M' + cast(3 + i % 21 as varchar(2)),
    0.05 + (i * 37 % 900) * 0.01
from n option (maxrecursion 0))"_s.replace(u"%1"_s, QString::number(ArticleCount)));
    }
    TVoDataSourceInfo source;
    source.SQL = u"select acIdent, acName, anPrice from tSampleArticle"_s;
    source.SearchFields = u"acIdent|acName"_s;
    source.DisplayValue = u"[acIdent] - [acName]"_s;
    // The format list is empty for the first two columns, so 0.00 applies to the price.
    source.Columns = {u"acIdent|acName|anPrice"_s, u"Šifra|Naziv|Cena"_s, u"90|220|80"_s, u"||0.00"_s, {}};
    return source;
}

TVoLookupComboBox& AddLookup(QBoxLayout& column, const QString& caption, const TVoDataSourceInfo& source)
{
    auto* combo = new TVoLookupComboBox;
    combo->setFixedWidth(EditWidth);
    combo->SetCaption(caption);
    combo->Lookup().SetCustomDataSource(source);
    column.addWidget(combo);
    return *combo;
}

// Makes a scene that focuses the box, types the text and drops the list. It counts as ready once
// the provider is no longer fetching, because rows arrive after DropDown has returned.
TScene Typing(const QString& name, TVoLookupComboBox& combo, const QString& text)
{
    const auto open = [&combo, text] {
        combo.setFocus();
        // Empty text leaves the box as it is, which lets the "value" scene open on the partner
        // already chosen.
        if (!text.isEmpty())
            combo.SetEditingText(text);
        combo.DropDown();
    };
    return {name, open, [&combo] { return !combo.Lookup().DataProvider().GetIsFetching(); }};
}

void AddCells(TGalleryPage& page)
{
    auto* list = new TnvcxTreeList;
    list->setHeaderLabels({u"Subjekt"_s, u"Vloga"_s});
    list->setRootIsDecorated(false);
    list->setColumnWidth(0, EditWidth);
    list->setFixedHeight(90);
    // The delegate shares these properties, so they live on after this function returns. It serves
    // column 0 alone; the role column keeps the default one.
    const auto properties = std::make_shared<TVoLookupComboBoxProperties>();
    properties->Lookup().SetCustomDataSource(Partners());
    list->setItemDelegateForColumn(0, new TEditDelegate(properties, list));
    for (const QStringList& row : {QStringList{u"BREZA"_s, u"Dobavitelj"_s}, {u"DRAVA"_s, u"Prevoznik"_s}}) {
        auto* node = new QTreeWidgetItem(list, row);
        // Tree items are not editable by default, and without this flag the view would not open
        // the lookup editor.
        node->setFlags(node->flags() | Qt::ItemIsEditable);
    }
    page.AddForm(u"V celici"_s).addWidget(list);
}

TVoLookupComboBox& AddDetached(TGalleryPage& page)
{
    QVBoxLayout& column = page.AddForm(u"Z ločeno mrežo"_s, true);
    TVoDataSourceInfo source = Partners();
    source.FreeEntryModes = TVoFreeEntryMode::feUnbound;
    TVoLookupComboBox& combo = AddLookup(column, u"Išči:"_s, source);
    auto* holder = new QWidget;
    // The holder takes the spare height of the column, since the detached grid is shown there and
    // not in a popup.
    column.addWidget(holder, 1);
    combo.DetachGrid(holder);
    TVoGridSortColumns& order = combo.Lookup().Grid()->SortColumns();
    // Names sort first, ascending; the code, descending, decides between partners of the same
    // name.
    order.Add(1, u"acName"_s, TVoSortDirection::dsdAscending);
    order.Add(2, u"acCode"_s, TVoSortDirection::dsdDescending);
    return combo;
}

} // namespace

void BuildLookupsPage(TGalleryPage& page)
{
    QVBoxLayout& form = page.AddForm(u"Na obrazcu"_s);
    TVoLookupComboBox& partner = AddLookup(form, u"Kupec:"_s, Partners());
    TVoLookupComboBox& article = AddLookup(form, u"Artikel:"_s, Articles());
    // Three of the four article kinds have "jeklen" after a comma, as in "Vijak, jeklen M3", so a
    // match from the start of the name would miss them.
    article.Lookup().MatchMode = TVoMatchMode::mmAnywhere;
    article.Lookup().MatchHighlight = true;
    article.Properties().PopupSizeable = true;
    // Twice the row count, 600,000, so the limit does not cut the article list short.
    article.MaxRecordFetch = 2 * ArticleCount;
    TVoLookupComboBox& carrier = AddLookup(form, u"Prevoznik:"_s, Partners());
    AddCells(page);
    TVoLookupComboBox& detached = AddDetached(page);
    page.AddPopup({u"menu"_s, [&article] { LookupControlMenu().PopUpFor(article); }});
    // The menu scene above needs no rows and is registered either way; what follows relies on
    // stored partners and articles.
    if (!HasSampleData())
        return;

    partner.SetEditValue(u"JAVOR"_s);
    detached.PerformLookup(TVoSearchMode::smFullTextSearch, -1);
    page.AddPopup(Typing(u"value"_s, partner, {}));
    page.AddPopup(Typing(u"none"_s, carrier, u"xyz"_s));
    page.AddPopup(Typing(u"match"_s, article, u"jeklen"_s));
}

} // namespace korvale::gallery
