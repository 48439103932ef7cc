/*
 * Drives a grid's table view with key presses, clicks and drags, and checks that view, model and
 * dataset stay on the same record. The tests read the fixture's four records through Shown(),
 * which joins the visible rows with "|". Input goes in at the widgets while the effects are read
 * from View, Model or Table, so a failure can lie in the layers between them. Later tests swap in
 * a server query, and add card and chart views on the same source.
 */
#include "controls/combos/ComboBox.h"
#include "controls/grids/GridFixture.h"
#include "controls/grids/menus/HeaderMenu.h"
#include "controls/grids/views/CardView.h"
#include "controls/grids/views/ChartView.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/FakeUserInterface.h"

#include <QDrag>

namespace korvale {
namespace {

using namespace fixtures;
using TableView = TGridTest;

TEST_F(TableView, FocusAndCursorFollowEachOther)
{
    EXPECT_TRUE(View.selectionModel()->isRowSelected(0));
    PressKey(Qt::Key_Down);
    EXPECT_EQ(CurrentName(), u"Čep"_s);
    ClickCell(2, 2);
    EXPECT_EQ(View.Controller().FocusedValue(), QVariant(30.0));
    Table.Last();
    EXPECT_EQ(View.currentIndex(), Model.index(3, 2));
    EXPECT_EQ(View.Controller().SelectedRows(), QList{3});

    Table.Close();
    EXPECT_EQ(Model.rowCount(), 0);
    EXPECT_FALSE(View.Controller().FocusedValue().isValid());
    Table.Open();
    EXPECT_EQ(View.currentIndex().row(), 0);
}

TEST_F(TableView, HeaderClicksSortWithoutLeavingTheRecord)
{
    QTest::mouseClick(&Header(), Qt::LeftButton, {}, CaptionOf(u"acName"));
    EXPECT_EQ(Shown(), u"Cev|Čep|Ventil|Vijak 5\""_s);
    EXPECT_EQ(View.currentIndex().row(), 3);

    // A plain click replaces the sort by name, while Shift adds a column to the sort. The first
    // Shift click sorts the names upwards and the second reverses them, so Ventil precedes Čep in
    // group A and Vijak precedes Cev in group B.
    QTest::mouseClick(&Header(), Qt::LeftButton, {}, CaptionOf(u"acGroup"));
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(&Header(), Qt::LeftButton, Qt::ShiftModifier, CaptionOf(u"acName"));
    EXPECT_EQ(Shown(), u"Ventil|Čep|Vijak 5\"|Cev"_s);

    Model.SetGridMode(true);
    EXPECT_EQ(Shown(), u"Vijak 5\"|Čep|Cev|Ventil"_s);
    EXPECT_EQ(Table.RecNo(), 1);
}

TEST_F(TableView, ColumnsAreMovedSizedAndHidden)
{
    QString moved;
    View.OnColumnPosChanged = [&](TGridColumn& column) { moved = column.FieldName(); };
    Column(u"anPrice").SetWidth(90);
    Column(u"acGroup").SetVisible(false);
    Drag(Header(), CaptionOf(u"anPrice"), {6, 8});
    EXPECT_EQ(moved, u"anPrice"_s);
    EXPECT_EQ(Column(u"anPrice").Index(), 0);
    EXPECT_EQ(View.columnViewportPosition(1), 90);
    EXPECT_TRUE(View.isColumnHidden(2));
    EXPECT_TRUE(View.selectionModel()->isRowSelected(0));
    // A drag along the header must not count as a click too, or the moved column would also be
    // sorted.
    EXPECT_TRUE(Model.SortedColumns().isEmpty());

    // The press at 89 is just inside the right edge of the 90 pixel column, so the 30 pixel drag
    // resizes it to 120 instead of moving it.
    Drag(Header(), {89, 8}, {119, 8});
    EXPECT_EQ(Column(u"anPrice").Width(), 120);
    Choose(*CreateHeaderMenu(View, &Column(u"anPrice")), u"Najboljše ujemanje");
    EXPECT_LT(View.columnWidth(0), 120);
}

TEST_F(TableView, AHeaderDroppedOnTheBoxGroups)
{
    Drag(Header(), CaptionOf(u"acGroup"), {20, -12});
    EXPECT_EQ(Shown(), u"acGroup: A|Čep|Ventil|acGroup: B|Vijak 5\"|Cev"_s);
    EXPECT_EQ(Column(u"acGroup").Index(), 1);

    ClickCell(0, 0);
    PressKey(Qt::Key_Left);
    EXPECT_EQ(Shown(), u"acGroup: A|acGroup: B|Vijak 5\"|Cev"_s);
    // Last() goes to Ventil, inside the collapsed group A. With the group open its rows are the
    // heading at 0, Čep at 1 and Ventil at 2.
    Table.Last();
    EXPECT_EQ(View.currentIndex().row(), 2) << "the group opens for its record";

    Choose(*CreateHeaderMenu(View, nullptr), u"Noga za grupo");
    // Each group now ends in a footer, so A takes rows 0 to 3 and B rows 4 to 7. Row 7 is B's sum,
    // 1234.5 + 30.
    EXPECT_EQ(Model.index(7, 2).data().toString(), u"1264,5"_s);
    Choose(*CreateHeaderMenu(View, &Column(u"acGroup")), u"Odstrani iz grupiranja");
    EXPECT_EQ(Model.rowCount(), 4);
}

TEST_F(TableView, TheColumnMenuAndTheDialogFilter)
{
    Choose(*CreateColumnFilterMenu(View, Column(u"acGroup")), u"A");
    EXPECT_EQ(Shown(), u"Čep|Ventil"_s);
    EXPECT_EQ(CurrentName(), u"Čep"_s);

    // The handler must exist before the menu choice below brings up the dialog. The refused "x"
    // leaves the dialog open, so the same handler can select the text and type a valid number over
    // it.
    TOnNextWindow answer([this](QWidget& dialog) {
        dialog.findChild<TComboBox*>(u"cbJoin"_s)->SetItemIndex(1);
        dialog.findChildren<TComboBox*>(u"cbOperator"_s).last()->SetText(u">"_s);
        TypeText(u"x"_s);
        PressKey(Qt::Key_Return);
        ProcessEvents();
        EXPECT_EQ(TakeShownErrors(), QStringList{u"Neveljavna vrednost za stolpec anPrice: x"_s});
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeText(u"30,5"_s);
        PressKey(Qt::Key_Return);
    });
    Choose(*CreateColumnFilterMenu(View, Column(u"anPrice")), u"(Po meri...)");
    // Čep and Ventil pass by group and Vijak by its price of 1234.5, while Cev, in group B at 30,
    // fails both conditions. The sum covers the shown rows only, and the dataset itself still
    // counts four records.
    EXPECT_EQ(Model.Filter().Text(), u"(acGroup = A) ali (anPrice > 30,5)"_s);
    EXPECT_EQ(Shown(), u"Vijak 5\"|Čep|Ventil"_s);
    EXPECT_EQ(Model.SummaryText(Column(u"anPrice")), u"1236,5"_s);
    EXPECT_EQ(Table.RecordCount(), 4);
}

TEST_F(TableView, TypingSearchesAColumnThatIsNotEditable)
{
    Model.AllowEditing = false;
    View.SetOption(&TTableViewOptions::IncSearch, true);
    // Nothing matches "vex", so the x is not taken and the search stays at "ve". Backspace and "i"
    // turn it into "vi", which finds Vijak in record 1.
    TypeText(u"vex"_s);
    EXPECT_EQ(CurrentName(), u"Ventil"_s);
    EXPECT_EQ(View.Controller().SearchText(), u"ve"_s);
    PressKey(Qt::Key_Backspace);
    TypeText(u"i"_s);
    EXPECT_EQ(Table.RecNo(), 1);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(View.Controller().SearchText(), QString());
}

TEST_F(TableView, AnEditIsPostedToItsOwnRecordThoughItChangesTheOrder)
{
    Model.SortBy(Column(u"acName"), TSortOrder::soAscending);
    ClickCell(0, 0);
    TypeText(u"Žica"_s);
    EXPECT_TRUE(Table.IsEditing());
    // The click on Čep at row 1 posts the new name, which sorts last and shifts Čep up to row 0.
    // The cursor has to follow the clicked record, not the clicked row number.
    ClickCell(1, 0);
    ProcessEvents();
    EXPECT_EQ(Shown(), u"Čep|Ventil|Vijak 5\"|Žica"_s);
    EXPECT_EQ(CurrentName(), u"Čep"_s);
    EXPECT_EQ(View.Controller().SelectedRows(), QList{0});

    TypeText(u"Cev"_s);
    Table.First();
    EXPECT_EQ(Shown(), u"Cev|Ventil|Vijak 5\"|Žica"_s) << "a move by code takes the editor's text along";
}

TEST_F(TableView, RefusedValuesAndPostsKeepTheUserOnTheRecord)
{
    ClickCell(0, 2);
    TypeText(u"abc"_s);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(TakeShownErrors().size(), 1);
    ASSERT_TRUE(View.Controller().IsEditing());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeText(u"7,25"_s);

    // This refusal comes from the dataset's post, not from the editor. Down must then stay on row
    // 0 with 7.25 kept, until Escape brings back the stored 1234.5.
    Table.BeforePost = [](TDataSet&) { throw EDatabaseError(u"No"_s); };
    PressKey(Qt::Key_Down);
    EXPECT_EQ(TakeShownErrors(), QStringList{u"No"_s});
    EXPECT_EQ(View.Controller().SelectedRows(), QList{0});
    EXPECT_EQ(View.Controller().FocusedValue(), QVariant(7.25));
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(View.Controller().FocusedValue(), QVariant(1234.5));
}

TEST_F(TableView, RecordsAreInsertedAndDeleted)
{
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Insert);
    TypeText(u"Nov"_s);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Shown(), u"Vijak 5\"|Nov|Čep|Cev|Ventil"_s);
    EXPECT_EQ(CurrentName(), u"Čep"_s);

    TFakeUserInterface user;
    View.SetOption(&TTableViewOptions::MultiSelect, true);
    ClickCell(0, 0, Qt::ControlModifier);
    PressKey(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(user.Messages.value(0).Text, u"Ali želite izbrisati vse zapise?"_s);
    EXPECT_EQ(Shown(), u"Nov|Cev|Ventil"_s);

    // The new item row comes after the three records, at row 3. When its record is posted, an
    // empty row appears below it, hence the trailing "|".
    Model.SetNewItemRow(true);
    ClickCell(3, 0);
    TypeText(u"Zadnji"_s);
    Table.Post();
    EXPECT_EQ(Shown(), u"Nov|Cev|Ventil|Zadnji|"_s);
}

// The off-screen platform ends a drag at once, so it is looked at afterwards.
TEST_F(TableView, ACellIsDraggedOutWithItsView)
{
    Drag(*View.viewport(), CellCentre(0, 0), CellCentre(3, 2));
    EXPECT_FALSE(View.findChild<QDrag*>());

    View.SetOption(&TTableViewOptions::DragCells, true);
    Drag(*View.viewport(), CellCentre(2, 2), CellCentre(0, 0));
    const QDrag* drag = View.findChild<QDrag*>();
    ASSERT_TRUE(drag);
    EXPECT_EQ(TCellMimeData::SourceOf(drag->mimeData()), &View);
    // Focus stays on the cell where the drag began, Cev's price, not the one it was dropped on.
    EXPECT_EQ(View.Controller().FocusedValue(), QVariant(30.0));
}

TEST_F(TableView, GridModeFetchesAsTheUserScrolls)
{
    TBusinessDatabase database;
    const auto rows = database.NewDataset(u"with n(i) as (select 1 union all select i + 1 from n where i < 3000)"
                                          " select i from n option (maxrecursion 0)"_s);
    database.Database.SetAllowFetchAllFalse(true);
    rows->SetFetchAll(false);
    rows->Open();
    Model.SetGridMode(true);
    Model.ClearColumns();
    Source.SetDataSet(rows.get());
    Model.CreateAllColumns();
    const int known = Model.rowCount();
    ASSERT_LT(known, 3000);
    // The cursor starts on value 1, so known + 5 steps end on known + 6, beyond the rows counted
    // at first. With 100 known rows, 105 steps would reach 106.
    for (int row = 0; row < known + 5; ++row)
        PressKey(Qt::Key_Down);
    EXPECT_EQ(View.Controller().FocusedValue(), QVariant(known + 6));
    EXPECT_FALSE(rows->Fetched());
    PressKey(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(rows->RecNo(), 3000);
}

TEST_F(TableView, CardsAndBarsMoveTheSameCursor)
{
    auto& cards = Grid.CreateView<TnvcxGridDBCardView>();
    auto& chart = Grid.CreateView<TnvcxGridDBChartView>();
    for (TCustomGridView* view : Grid.Views()) {
        view->DataController().SetDataSource(&Source);
        view->DataController().CreateAllColumns();
    }
    Grid.SetActiveView(cards);
    ProcessEvents();
    Click(*cards.viewport(), cards.visualRect(cards.DataController().index(2, 0)).center());
    EXPECT_EQ(View.currentIndex().row(), 2);

    Grid.SetActiveView(chart);
    ProcessEvents();
    EXPECT_NEAR(chart.BarRect(2, 0).height() / chart.BarRect(1, 0).height(), 15, 1e-6);
    Click(*chart.viewport(), chart.BarRect(0, 0).center().toPoint());
    EXPECT_EQ(cards.currentIndex().row(), 0);
}

} // namespace
} // namespace korvale
