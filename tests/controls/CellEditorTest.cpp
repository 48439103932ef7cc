/*
 * Drives in-place editors inside a QTableWidget with simulated keys, clicks and wheel turns, and
 * checks when an entry reaches the model. The fixture puts a delegate with its own editor
 * properties on each of four columns and fills row 0. The tests open an editor in that row, act on
 * it, and compare the cell's value, the editor's own value and the current index. Whether the
 * editor widget still exists tells if the edit has ended.
 */
#include "controls/combos/ComboBox.h"
#include "controls/combos/DateEdit.h"
#include "controls/combos/ImageComboBox.h"
#include "controls/editors/CheckBox.h"
#include "controls/editors/EditDelegate.h"
#include "controls/editors/EditRegistry.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"

#include <QScrollBar>
#include <QTableWidget>

namespace korvale {
namespace {

using namespace fixtures;

class CellEditorTest : public TWidgetTest {
protected:
    // The enumerators serve as column numbers and as positions in the constructor's two arrays, so
    // all of them must keep the same order.
    enum { City, Status, Date, Paid };

    CellEditorTest()
    {
        Cities->Items = {u"Celje"_s, u"Koper"_s};
        Statuses->Items = {{1, u"Odprt"_s}, {2, u"Zaprt"_s}};
        const std::shared_ptr<TEditProperties> columns[] = {Cities, Statuses, std::make_shared<TDateEditProperties>(),
            CreateEditProperties(u"TnvcxCustomCheckBoxProperties"_s)};
        const QVariant values[] = {u"Celje"_s, 1, Null(), false};
        for (int column = 0; column < Grid.columnCount(); ++column) {
            // The grid does not take ownership of a column delegate, so the parent passed here is
            // what deletes it.
            Grid.setItemDelegateForColumn(column, new TEditDelegate(columns[column], &Grid));
            Grid.model()->setData(Cell(column), values[column]);
        }
        Grid.resize(500, 200);
        ShowActive(Grid);
    }

    QModelIndex Cell(int column) const { return Grid.model()->index(0, column); }
    QVariant Value(int column) const { return Cell(column).data(Qt::EditRole); }
    // Null when no editor is open in the cell, which the tests use as the sign that an edit has
    // ended.
    TCustomEdit* Editor(int column) const { return qobject_cast<TCustomEdit*>(Grid.indexWidget(Cell(column))); }

    void Edit(int column)
    {
        Grid.setCurrentIndex(Cell(column));
        PressKey(Qt::Key_F2);
        ASSERT_NE(Editor(column), nullptr);
    }

    // A single Key_Down reaches the second item because the cells start on the first: Celje
    // becomes Koper, and 1 becomes 2.
    void PickSecondItem(int column, Qt::Key closingKey)
    {
        Edit(column);
        PressKey(Qt::Key_F4);
        PressKey(Qt::Key_Down);
        PressKey(closingKey);
    }

    std::shared_ptr<TnvcxComboBoxProperties> Cities = std::make_shared<TnvcxComboBoxProperties>();
    std::shared_ptr<TnvcxImageComboBoxProperties> Statuses = std::make_shared<TnvcxImageComboBoxProperties>();
    QTableWidget Grid{100, 4};
};

TEST_F(CellEditorTest, EnterOnAnOpenListTakesTheItemAndMovesOn)
{
    PickSecondItem(Status, Qt::Key_Return);
    // The cell receives the item's value, 2, and not its description, Zaprt.
    EXPECT_EQ(Value(Status), QVariant(2));
    EXPECT_EQ(Grid.currentIndex(), Cell(Date));
}

TEST_F(CellEditorTest, TabOnAnOpenListMovesOnOnlyFromTheTextCombo)
{
    PickSecondItem(City, Qt::Key_Tab);
    EXPECT_EQ(Value(City), u"Koper"_s);
    EXPECT_EQ(Grid.currentIndex(), Cell(Status));
    PickSecondItem(Status, Qt::Key_Tab);
    // In the image combo Tab takes the item but does not leave the cell, so the 2 is read from the
    // editor that is still open.
    EXPECT_EQ(Grid.currentIndex(), Cell(Status));
    EXPECT_EQ(Editor(Status)->EditValue(), QVariant(2));
}

TEST_F(CellEditorTest, UndoDuringCloseUpKeepsTheKeyFromTheGrid)
{
    // The handler takes the picked Koper back while the list is closing. Return then neither ends
    // the edit nor moves on, and the cell keeps Celje. The cast relies on the City editor being a
    // TTextEdit.
    Cities->OnCloseUp = [](TCustomEdit& editor) { static_cast<TTextEdit&>(editor).Undo(); };
    PickSecondItem(City, Qt::Key_Return);
    EXPECT_NE(Editor(City), nullptr);
    EXPECT_EQ(Value(City), u"Celje"_s);
}

TEST_F(CellEditorTest, TheWheelScrollsTheGridAndKeepsTheValue)
{
    Edit(City);
    TurnWheel(*Editor(City), -1);
    // The grid's 100 rows do not fit into its height of 200 pixels, so there is something to
    // scroll.
    EXPECT_GT(Grid.verticalScrollBar()->value(), 0);
    EXPECT_EQ(Editor(City)->EditValue(), u"Celje"_s);
}

TEST_F(CellEditorTest, ArrowsAndClicksPostButEscapeDoesNot)
{
    Edit(City);
    TypeText(u"Ptuj"_s);
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(Value(City), u"Celje"_s);
    EXPECT_EQ(Editor(City), nullptr);

    // No F2 is needed here, as the first typed character opens the editor. Key_Down posts Bled and
    // moves to row 1, while Cell and Value go on reading row 0.
    TypeText(u"Bled"_s);
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Value(City), u"Bled"_s);
    EXPECT_EQ(Grid.currentRow(), 1);

    Edit(City);
    TypeText(u"Izola"_s);
    Click(*Grid.viewport(), Grid.visualRect(Cell(Date)).center());
    EXPECT_EQ(Value(City), u"Izola"_s);
    EXPECT_EQ(Editor(City), nullptr);
}

TEST_F(CellEditorTest, AnInvalidEntryNeverReachesTheCell)
{
    Edit(Date);
    TypeText(u"jutri"_s);
    PressKey(Qt::Key_Return);
    EXPECT_NE(Editor(Date), nullptr);
    Click(*Grid.viewport(), Grid.visualRect(Cell(City)).center());
    ProcessEvents();
    // Return and the click on another cell each try to post the entry, hence the same message
    // twice.
    EXPECT_EQ(TakeShownErrors(), QStringList(2, u"Neveljaven datum"_s));
    EXPECT_TRUE(VarIsEmptyOrNull(Value(Date)));
}

TEST_F(CellEditorTest, ACheckMarkIsCentredUnlessItUsesItsAlignment)
{
    const auto paid = std::make_shared<TnvcxCustomCheckBoxProperties>();
    QImage mark(10, 10, QImage::Format_RGB32);
    mark.fill(Qt::red);
    paid->Glyph = mark;
    paid->GlyphCount = 1;
    Grid.setItemDelegateForColumn(Paid, new TEditDelegate(paid, &Grid));
    const QRect cell = Grid.visualRect(Cell(Paid));
    const QPoint atLeft(cell.left() + 8, cell.center().y());
    EXPECT_NE(PixelAt(*Grid.viewport(), cell.center()), clRed);
    Grid.model()->setData(Cell(Paid), true);
    EXPECT_EQ(PixelAt(*Grid.viewport(), cell.center()), clRed);
    // The delegate shares these properties, so the flag takes effect without a new delegate. The
    // mark, 10 pixels wide, must then cover the point 8 pixels from the cell's left edge.
    paid->UseAlignmentWhenInplace = true;
    EXPECT_EQ(PixelAt(*Grid.viewport(), atLeft), clRed);
    Edit(Paid);
    EXPECT_EQ(PixelAt(*Grid.viewport(), atLeft), clRed);
}

TEST_F(CellEditorTest, ACheckBoxIgnoresAClickAndTogglesOnceOnTwo)
{
    const QPoint onBox = Grid.visualRect(Cell(Paid)).topLeft() + QPoint(10, 14);
    Click(*Grid.viewport(), onBox);
    EXPECT_EQ(Value(Paid), QVariant(false));
    DoubleClick(*Grid.viewport(), onBox);
    EXPECT_EQ(Value(Paid), QVariant(true));

    Edit(Paid);
    Click(*Grid.viewport(), onBox);
    EXPECT_EQ(Editor(Paid)->EditValue(), QVariant(true));
    // The single click left the editor at true, so one toggle from the double-click gives the
    // false that Return posts.
    DoubleClick(*Grid.viewport(), onBox);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Value(Paid), QVariant(false));
}

} // namespace
} // namespace korvale
