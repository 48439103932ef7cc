/*
 * Tests the grid that shows a lookup's rows, in its popup or detached onto the form: sorting by
 * header, size and status text, painting, streaming of rows and the row limit. Searches run
 * against a test server and bring rows in while events are processed, so a test waits for them
 * before it reads the grid. To catch a fetch halfway, a test sets a hold on the server before it
 * searches, then acts while the fetch is stuck. Other tests call the grid or the provider directly
 * to give exact row counts.
 */
#include "controls/dialogs/form/DialogText.h"
#include "lookup/combo/ComboFixture.h"

#include <QHeaderView>
#include <QScrollBar>

namespace korvale {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;

class LookupResultGrid : public TComboTest {
protected:
    // Clicks through the window, so the point is mapped from the header to it. Sorting may fetch
    // anew, hence the wait for all rows before returning.
    void ClickHeader(int column, Qt::KeyboardModifiers modifiers = {})
    {
        const QHeaderView& header = *Grid().horizontalHeader();
        QWidget& window = *header.window();
        // 20 pixels into the section keeps clear of its edge, where a drag would resize the
        // column.
        const QPoint point(header.sectionViewportPosition(column) + 20, 5);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, modifiers, header.mapTo(&window, point));
        AwaitAllRows();
    }

    // Gives the sort order in a short form to compare: "acName desc, adDate asc" becomes
    // "acnamedesc,addate". The word asc is removed before the spaces, as it is found by the space
    // in front of it.
    QString Order() const { return Grid().SortColumns().ToOrderBy().ToSQL().toLower().remove(u" asc"_s).remove(u' '); }

    /// The pixels of the row that are as dark as text.
    int DarkPixels(int node) const
    {
        // Grabbing paints the cell afresh, so the count follows the current settings. A lone count
        // says little; it is meant to be compared with another of the same cell.
        const QImage cell = Grid().viewport()->grab(CellRect(node, 1)).toImage();
        int count = 0;
        for (int y = 0; y < cell.height(); ++y) {
            for (int x = 0; x < cell.width(); ++x)
                count += cell.pixelColor(x, y).lightness() < 60;
        }
        return count;
    }
};

/// Where the user's thread meets the fetch thread.
using LookupResultGridThreaded = LookupResultGrid;

TEST_F(LookupResultGrid, HeadersSortWithShiftAndCtrl)
{
    PressKey(Qt::Key_F4);
    EXPECT_EQ(Order(), u"accode"_s);
    ClickHeader(2);
    EXPECT_EQ(Codes(), u"C02 B01 A01 A02 O01 X01 C01 B02"_s);
    // A second click on the column that sorts turns its direction round.
    ClickHeader(2);
    EXPECT_EQ(Codes(), u"B02 C01 X01 O01 A02 A01 B01 C02"_s);
    EXPECT_EQ(Combo.KeyOrder(), TVoSortDirection::dsdDescending);

    // With Shift a new column joins at the end, here descending like the price before it. A second
    // Shift click on that last column turns it, which is why the date ends up ascending.
    ClickHeader(1, Qt::ShiftModifier);
    ClickHeader(3, Qt::ShiftModifier);
    ClickHeader(3, Qt::ShiftModifier);
    EXPECT_EQ(Order(), u"anpricedesc,acnamedesc,addate"_s);
    // The order must also reach the server, not just the header marks.
    EXPECT_TRUE(Server.Requests(u"order by"_s).back().Sql.contains(u"acName desc", Qt::CaseInsensitive));
    // Name is sorted by already but is not last, so it moves to the end and keeps its direction.
    ClickHeader(1, Qt::ShiftModifier);
    EXPECT_EQ(Order(), u"anpricedesc,addate,acnamedesc"_s);
    // Ctrl takes a column out of the order. What is left sorts by date, then by name descending.
    ClickHeader(2, Qt::ControlModifier);
    EXPECT_EQ(Codes(), u"C02 A01 A02 B01 B02 C01 O01 X01"_s);
    ClickHeader(3, Qt::ControlModifier);
    ClickHeader(1, Qt::ControlModifier);
    // With the last column taken out, the order falls back to the code, as when the list was first
    // opened.
    EXPECT_EQ(Order(), u"accode"_s);
    EXPECT_EQ(Codes(), u"A01 A02 B01 B02 C01 C02 O01 X01"_s);
    EXPECT_TRUE(Combo.DroppedDown());
}

TEST_F(LookupResultGrid, WithoutMultiSortOneColumnSorts)
{
    Grid().SetMultiSort(false);
    PressKey(Qt::Key_F4);
    ClickHeader(2);
    // Shift has nothing to add to without multi-sort, and the click leaves the price as the order.
    ClickHeader(1, Qt::ShiftModifier);
    EXPECT_EQ(Order(), u"anprice"_s);

    Grid().SetMultiSort(true);
    ClickHeader(1, Qt::ShiftModifier);
    ClickHeader(3, Qt::ShiftModifier);
    EXPECT_EQ(Order(), u"anprice,acname,addate"_s);
    // Of the three columns only the last one added, the date, survives the switch.
    Grid().SetMultiSort(false);
    EXPECT_EQ(Order(), u"addate"_s);
}

TEST_F(LookupResultGrid, ADataSetIsSortedByAHeaderOnlyThroughTheHostsHandler)
{
    const std::unique_ptr<TMSQuery> rows = OpenQuery(ItemsSource().SQL + u" order by acCode"_s);
    UseSource([&](TVoDataSourceInfo& source) {
        source.Source = TVoDataSource::dsDataSet;
        source.DataSet = rows.get();
    });
    PressKey(Qt::Key_F4);
    AwaitAllRows();
    // Rows of a data set come in the order that the host gave them. Without a handler the click
    // changes neither the rows nor the order shown.
    ClickHeader(2);
    EXPECT_EQ(Order(), u"accode"_s);
    EXPECT_EQ(Codes(), u"A01 A02 B01 B02 C01 C02 O01 X01"_s);
    EXPECT_EQ(Combo.KeyOrder(), TVoSortDirection::dsdAscending);

    int sorts = 0;
    // The handler only counts, so the rows are not compared again; the grid itself keeps track of
    // the column and its direction, descending after two clicks.
    Grid().OnUserSort = [&](TVoGrid&) { ++sorts; };
    ClickHeader(2);
    ClickHeader(2);
    EXPECT_EQ(sorts, 2);
    EXPECT_EQ(Order(), u"anpricedesc"_s);
    EXPECT_EQ(Combo.KeyOrder(), TVoSortDirection::dsdDescending);
}

TEST_F(LookupResultGrid, ThePopupFitsItsRowsAndSaysWhenThereAreNone)
{
    Search(u"ap"_s);
    // Two rows are found, and the viewport is exactly as high as both, with no room left over.
    EXPECT_EQ(Grid().viewport()->size(), QSize(390, 2 * Grid().GetRowHeight()));
    EXPECT_TRUE(Panel().Panel.isEmpty());

    Search(u"x"_s);
    EXPECT_FALSE(Grid().isVisible());
    EXPECT_EQ(Panel().ProgressStr(), u"Ni zapisov, ki bi ustrezali vnosu."_s);

    // The row is added behind the combo box's back. Only the refresh button runs the search again,
    // which finds it and brings the grid back.
    Server.RunScript(u"insert tItem (anQId, acCode) values (9, 'APX')"_s);
    Click(Combo.PopupWindow(), Panel().GetRefreshButtonRect().center());
    EXPECT_EQ(Codes(), u"APX"_s);
    EXPECT_TRUE(Grid().isVisible());
}

TEST_F(LookupResultGrid, MarksTheTypedTextAndLetsTheSourceColourCells)
{
    UseSource([](TVoDataSourceInfo& source) {
        // Called for each painted cell, with the record of that cell's row. Record numbers count
        // from 1, so record 2 is node 1 of the grid, the row of O01.
        source.BeforeGridCellPaint = [](QObject*, IVoRecord& record, TVoGridCellPaintInfo& info) {
            if (record.GetFieldValueByName(u"acCode"_s) == u"O01"_s && record.GetRecNo() == 2 && info.ColumnIndex == 3)
                info.BackColor = clYellow;
        };
    });
    Combo.Lookup().MatchMode = TVoMatchMode::mmAnywhere;
    Search(u"RI"_s);
    ASSERT_EQ(Codes(), u"A02 O01"_s);
    EXPECT_EQ(PixelAt(*Grid().viewport(), CellRect(1, 3).topLeft() + QPoint(1, 1)), clYellow);
    // Counted in the same cell before and after, so the highlight is the only thing that can add
    // the dark pixels.
    const int plain = DarkPixels(1);
    Combo.Lookup().MatchHighlight = true;
    EXPECT_GT(DarkPixels(1), plain + 30);

    // The handler sees each painted row, and the host still the one that it moved to.
    Provider().MoveToRecord(1);
    EXPECT_EQ(PixelAt(*Grid().viewport(), CellRect(1, 3).topLeft() + QPoint(1, 1)), clYellow);
    // Painting O01 reads another record than the host's, and must leave the host on A02.
    EXPECT_EQ(Provider().FieldByName(u"acCode"_s).AsString(), u"A02"_s);
}

TEST_F(LookupResultGridThreaded, RowsStreamInAndTypingOnShowsNoStaleRow)
{
    AddItems(3000);
    Combo.Properties().PopupSysPanelStyle = true;
    // 1500 lies between the 500 rows waited for and the full 3000, so the fetch is surely
    // unfinished during the checks below.
    const testdb::THold hold = Server.HoldAfterRows({u"order by"_s}, 1500);
    Search(u"n"_s);
    ASSERT_TRUE(WaitFor([&] { return Provider().GetRecordCount() > 500; }));
    EXPECT_EQ(Panel().ProgressStr(), u"Prenašam... (%1 of 3000)"_s.arg(Provider().GetRecordCount()));
    // All 3000 rows have nodes from the start. One whose data has not come shows the waiting text
    // in its first column and nothing in the others.
    EXPECT_EQ(Grid().GetNodeText(2999, 0), u"(čakam)"_s);
    EXPECT_EQ(Grid().GetNodeText(2999, 1), u""_s);
    // An open popup gets the wheel wherever the pointer is.
    QWheelEvent wheel({5, -5}, {}, {}, {0, -2 * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&Combo.PopupWindow(), &wheel);
    EXPECT_EQ(Grid().rowAt(0), 2 * QApplication::wheelScrollLines());

    // Typed while the first fetch is still held. Its rows must not show up among the new ones,
    // which run from N002000 to N002999.
    Search(u"002"_s);
    AwaitAllRows();
    ASSERT_EQ(Grid().NodeCount(), 1000);
    for (int node = 0; node < 1000; ++node)
        ASSERT_EQ(Grid().GetNodeText(node, 0), u"N00%1"_s.arg(2000 + node));
    // The new result starts at its top, although the old one had been scrolled.
    EXPECT_EQ(Grid().rowAt(0), 0);
    EXPECT_TRUE(Panel().ProgressStr().startsWith(u"Prenešenih 1000 zapisov v "));
}

TEST_F(LookupResultGrid, TheStatusTextIsRepaintedAsRowsArrive)
{
    struct TPaintWatcher : QObject {
        std::function<void(const QRegion&)> OnPaint;

        // Returns false so that the popup still gets the event and paints itself.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                OnPaint(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
    } watcher;
    QString painted;
    watcher.OnPaint = [&](const QRegion& region) {
        // QRegion::contains is true for a rectangle that the region merely overlaps, so a repaint
        // of part of the status text counts too.
        if (region.contains(Panel().GetProgressRect()))
            painted = Panel().ProgressStr();
    };
    Combo.Properties().PopupSysPanelStyle = true;
    Combo.PopupWindow().installEventFilter(&watcher);
    Search(u"a"_s);
    ASSERT_TRUE(WaitFor([&] { return painted.startsWith(u"Prenešenih"); }));

    for (const int rows : {80, 160}) {
        // Progress is reported by hand, with no total: the text is then "(80)" and not "(80 of
        // 3000)". It must be painted without any other cause to repaint.
        Provider().OnProgress(0, rows, 0, false);
        EXPECT_TRUE(WaitFor([&] { return painted == u"Prenašam... (%1)"_s.arg(rows); }));
    }
}

/// No event is run between the hold and the close, so the fetch's page waits for its answer.
TEST_F(LookupResultGridThreaded, TheFormMayCloseInMidFetch)
{
    AddItems(3000);
    const testdb::THold hold = Server.HoldAfterRows({u"order by"_s}, 1500);
    Search(u"n"_s);
    // The fetch thread is known to be inside the query from here on, so the form closes under a
    // running fetch.
    ASSERT_TRUE(hold.WaitUntilReached());
    ASSERT_TRUE(Provider().GetIsFetching());
    Form->close();
    // The combo box, its popup and the grid go with the form, so nothing of them may be used
    // below.
    Form.reset();
    // Runs what the fetch had queued for the form, which must cope with its receiver being gone.
    ProcessEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The hold lasts to the end of the test, so the connection must come back without the query
    // running to its end.
    EXPECT_TRUE(WaitFor([] { return LookupConnectionPool()->BusyCount() == 0; }));
}

TEST_F(LookupResultGridThreaded, ClearingThePoolLeavesARunningFetchItsConnection)
{
    AddItems(300);
    testdb::THold hold = Server.HoldAfterRows({u"order by"_s}, 200);
    Search(u"n"_s);
    ASSERT_TRUE(hold.WaitUntilReached());
    // Clearing must pass over the connection in use: the fetch still brings all 300 rows after its
    // release, and then gives the connection back.
    LookupConnectionPool()->Clear();
    hold.Release();
    AwaitAllRows();
    ASSERT_EQ(Grid().NodeCount(), 300);
    EXPECT_EQ(Grid().GetNodeText(299, 0), u"N000300"_s);
    EXPECT_TRUE(WaitFor([] { return LookupConnectionPool()->BusyCount() == 0; }));
}

TEST_F(LookupResultGrid, TheRowLimitShowsAButtonThatTellsOfTheRest)
{
    AddItems(2000);
    // With no rows left out there is nothing to tell, so no button appears.
    Combo.FetchStopped(0, 0);
    EXPECT_THAT(ButtonTags(), ElementsAre(DropDownButtonTag, CustomButtonTag));
    Combo.MaxRecordFetch = 100;
    Search(u"n"_s);
    AwaitAllRows();
    EXPECT_THAT(ButtonTags(), ElementsAre(DropDownButtonTag, CustomButtonTag, FetchStopButtonTag));
    const int shown = Grid().NodeCount();
    // The fetch may run somewhat past the limit of 100 before it stops, so the test asks only for
    // fewer than 300.
    EXPECT_LT(shown, 300);
    // Telling it again must not add a second button. The total given here is the 2.000 in the
    // dialog's text.
    Combo.FetchStopped(shown, 2000);
    EXPECT_THAT(ButtonTags(), ElementsAre(DropDownButtonTag, CustomButtonTag, FetchStopButtonTag));

    PressKey(Qt::Key_F4);
    // Set up before the click, as it has to be waiting when the dialog opens in order to read and
    // close it.
    const TOnNextWindow read([&](QWidget& dialog) {
        EXPECT_EQ(dialog.findChild<TDialogText*>(u"Instr"_s)->Text(),
            u"Prikazanih je %1 zapisov od 2.000!\r\nUporabite dodatni filter!"_s.arg(shown));
        PressKey(Qt::Key_Return);
    });
    ClickButton(FetchStopButtonTag);
    ShowActive(*Form);
    EXPECT_EQ(Combo.Text(), u"n"_s);

    Search(u"00001"_s);
    // A result that stays within the limit takes the button away again.
    EXPECT_THAT(ButtonTags(), ElementsAre(DropDownButtonTag, CustomButtonTag));
}

TEST_F(LookupResultGrid, AnnouncedRowsAreCappedAndGrowInSteps)
{
    // The grid makes nodes for at most 300,000 announced rows, however many are promised.
    Grid().DataStreamingStartNotification(500'000, 0, true);
    EXPECT_EQ(Grid().NodeCount(), 300'000);
    // The last row now has index 300,079, so 300,080 nodes are needed. The grid adds 50,000 more
    // to spare later steps: 350,080. The end notification cuts that back to the true count.
    Grid().DataAvailableNotification(300'079, 80, false);
    EXPECT_EQ(Grid().NodeCount(), 350'080);
    Grid().DataStreamingEndNotification(300'080);
    EXPECT_EQ(Grid().NodeCount(), 300'080);
}

TEST_F(LookupResultGrid, DetachedItIsAGridOnTheForm)
{
    AllowFreeEntry();
    auto* holder = new QWidget(Form.get());
    holder->setGeometry(10, 50, 600, 300);
    holder->show();
    // Clears what the setup has sent, so that the check below counts only requests of this lookup.
    Server.ClearRequests();
    Combo.PerformLookup(TVoSearchMode::smFullTextSearch, -1);
    EXPECT_THAT(Server.Requests(), ::testing::IsEmpty());
    Combo.DetachGrid(holder);
    EXPECT_THAT(ButtonTags(), ElementsAre());
    QString focused;
    Grid().OnScrollRow = [&](TVoGrid&, IVoRecord* record) {
        // The record may be null when no row is focused.
        focused = record ? VarToStr(record->GetFieldValueByName(u"acCode"_s)) : QString();
    };

    Combo.SetEditValueEx(u"C02"_s, false, false);
    Combo.PerformLookup(TVoSearchMode::smDistinctWithAll, TVoDataProviderOpenParams::AllRowsInBackground);
    AwaitAllRows();
    // The list starts at the current value and runs to the end, so the codes before C02 are left
    // out.
    EXPECT_EQ(Codes(), u"C02 O01 X01"_s);
    EXPECT_EQ(focused, u"C02"_s);
    EXPECT_FALSE(Grid().GetCellValue(0, 0).IsDistinct);

    // Selecting all lets the typed b replace the C02 in the editor instead of joining it.
    Combo.SelectAll();
    TypeText(u"b"_s);
    ASSERT_TRUE(WaitFor([&] { return Codes() == u"B01 B02"; }));
    EXPECT_FALSE(Combo.DroppedDown());
    PressKey(Qt::Key_Down);
    EXPECT_EQ(focused, u"B02"_s);
    // On the form a click only moves the focus to the grid and its column; the rows stay as they
    // were.
    ClickRow(0);
    EXPECT_TRUE(Grid().hasFocus());
    EXPECT_EQ(Grid().FocusedColumn(), 1);
    EXPECT_EQ(Codes(), u"B01 B02"_s);

    // Must come before the holder is deleted, since a parent widget deletes its children and would
    // take the grid along.
    Combo.ReattachGrid();
    delete holder;
    Combo.setFocus();
    Search(u"če"_s);
    ClickRow(0);
    // Back in the popup, a click on a row picks it as the value again.
    EXPECT_EQ(Value(), u"C01"_s);

    // A parent may also free the grid before the combo box goes.
    holder = new QWidget(Form.get());
    Combo.DetachGrid(holder);
    delete holder;
    PressKey(Qt::Key_F4);
    // The lookup must notice that the grid was deleted elsewhere and report none, even after F4
    // asks for the list.
    EXPECT_EQ(Combo.Lookup().Grid(), nullptr);
}

} // namespace
} // namespace korvale
