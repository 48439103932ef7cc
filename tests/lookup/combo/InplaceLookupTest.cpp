/*
 * Tests lookup combo boxes that serve as in-place editors, in a grid over a memory table and in a
 * tree list. The editors share one properties object, Column, whose lookup grid, source and events
 * the tests set and read. A grid test calls ShowLines, opens an editor through Edit, types or
 * clicks, and compares the record's field with the editor's text or the painted cell. Search waits
 * for the popup, so the key that follows it finds the rows already there.
 */
#include "controls/containers/TreeList.h"
#include "controls/editors/EditDelegate.h"
#include "controls/editors/EditRegistry.h"
#include "controls/grids/Grid.h"
#include "dataset/DataSource.h"
#include "dataset/MemoryTable.h"
#include "lookup/combo/ComboFixture.h"

#include <QHeaderView>

namespace korvale {
namespace {

using namespace fixtures;
using ::testing::ElementsAre;

/// What the view paints in a cell that has no editor.
QString PaintedText(const QAbstractItemView& view, int row, int column)
{
    // initStyleOption is protected in QStyledItemDelegate. The using-declaration makes it nameable
    // here, while the member pointer keeps the base class as its type, so it can be called on the
    // view's own delegate. The call stays virtual and reaches an override there.
    struct TOpenDelegate : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    const QModelIndex cell = view.model()->index(row, column);
    QStyleOptionViewItem option;
    const auto* delegate = static_cast<const QStyledItemDelegate*>(view.itemDelegateForIndex(cell));
    (delegate->*&TOpenDelegate::initStyleOption)(&option, cell);
    return option.text;
}

class InplaceLookup : public TComboTest {
protected:
    InplaceLookup()
    {
        Column->Lookup().SetDataSource(u"Items"_s);
        Column->Lookup().TypingTimeout = 1;
    }

    // The form takes the grid and its editors with it. It has to go here, because Column, Lines
    // and Source are destroyed before the base class destructor would reset the form.
    ~InplaceLookup() override { Form.reset(); }

    // Leaves the table at the first of two records, B01 and A02. Only acItem gets the lookup
    // properties; acNote is the plain neighbour that a test can move or click into.
    void ShowLines()
    {
        Lines.FieldDefs().Add(u"acItem"_s, TFieldType::ftString, 10);
        Lines.FieldDefs().Add(u"acNote"_s, TFieldType::ftString, 10);
        Lines.Open();
        Lines.AddRows({{u"B01"_s, u""_s}, {u"A02"_s, u""_s}});
        Lines.First();
        Source.SetDataSet(&Lines);
        auto* grid = new TnvcxGrid(Form.get());
        View = &grid->CreateView<TnvcxGridDBTableView>();
        View->DataController().SetDataSource(&Source);
        View->DataController().CreateColumn(u"acItem"_s, u"Artikel"_s).SetProperties(Column);
        View->DataController().CreateColumn(u"acNote"_s, u"Opomba"_s);
        grid->setGeometry(10, 50, 600, 300);
        grid->show();
    }

    // Opens the editor in column 0 of that row. Making the cell current may already have opened
    // one, so edit() is called only if the cell has no widget. The focus has to end up in the
    // inner edit, whose parent is the combo box; a parent of another type makes the cast throw
    // std::bad_cast.
    TVoCustomLookupComboBox& Edit(QAbstractItemView& view, int row)
    {
        view.setFocus();
        view.setCurrentIndex(view.model()->index(row, 0));
        if (!view.indexWidget(view.currentIndex()))
            view.edit(view.currentIndex());
        ProcessEvents();
        return dynamic_cast<TVoCustomLookupComboBox&>(*QApplication::focusWidget()->parentWidget());
    }

    QString Item() const { return Lines.FieldByName(u"acItem"_s).AsString(); }

    std::shared_ptr<TVoLookupComboBoxProperties> Column =
        std::dynamic_pointer_cast<TVoLookupComboBoxProperties>(CreateEditProperties(u"TVoLookupComboBoxProperties"_s));
    TMemoryTable Lines;
    TDataSource Source;
    TnvcxGridDBTableView* View = nullptr;
};

TEST_F(InplaceLookup, TheChosenValueGoesIntoTheRecord)
{
    ShowLines();
    TVoCustomLookupComboBox& editor = Edit(*View, 0);
    EXPECT_EQ(editor.Text(), u"B01 - Banana"_s);
    EXPECT_FALSE(Lines.IsEditing());

    QString seenByHost;
    Column->OnCloseUp = [&](TCustomEdit&) { seenByHost = Item(); };
    int keysSeenByView = 0;
    View->DataController().SetGridMode(true);
    View->OnKeyDown = [&](QKeyEvent&) { ++keysSeenByView; };
    Search(Edit(*View, 0), u"če"_s);
    // The first section goes to the third place. The list opened later for the other row still has
    // it there, so the layout outlives a single editor.
    Column->Lookup().Grid()->horizontalHeader()->moveSection(0, 2);
    PressKey(Qt::Key_Return);
    // The handler reads the field and not the editor, so C01 here shows that the choice was in the
    // record before OnCloseUp ran.
    EXPECT_EQ(seenByHost, u"C01"_s);
    EXPECT_EQ(keysSeenByView, 1);
    EXPECT_EQ(View->currentIndex().column(), 1);
    // The record being edited shows the row as it was chosen; the others show their values.
    EXPECT_EQ(PaintedText(*View, 0, 0), u"C01 - Češnja"_s);
    EXPECT_EQ(View->model()->index(0, 0).data().toString(), u"C01 - Češnja"_s);
    EXPECT_EQ(PaintedText(*View, 1, 0), u"A02"_s);
    // The display text belongs to the chosen value alone. When code puts A01 into the same record,
    // the cell paints the bare value again.
    Lines.FieldByName(u"acItem"_s).SetAsString(u"A01"_s);
    EXPECT_EQ(PaintedText(*View, 0, 0), u"A01"_s);
    // The list that is left open below closes with the form, when these variables are gone.
    Column->OnCloseUp = {};
    View->OnKeyDown = {};

    PressKey(Qt::Key_Escape);
    EXPECT_EQ(Edit(*View, 1).Text(), u"A02 - Apricot"_s);
    PressKey(Qt::Key_F4);
    EXPECT_EQ(Column->Lookup().Grid()->horizontalHeader()->visualIndex(0), 2);
    EXPECT_TRUE(Column->Lookup().Grid()->isVisible());
}

TEST_F(InplaceLookup, AClickIntoAnotherCellTakesTheHighlightedRowWhichTheCellShowsUntilThePost)
{
    ShowLines();
    QStringList seenByHost;
    // One string holds both facts, the field's value at the time and whether the editor reports a
    // change, so the list also shows how often the event came.
    Column->OnCloseUp = [&](TCustomEdit& editor) {
        const bool isChanged = dynamic_cast<TVoCustomLookupComboBox&>(editor).LookupValueChanged();
        seenByHost << Item() + (isChanged ? u" changed"_s : QString());
    };
    Search(Edit(*View, 0), u"če"_s);
    ASSERT_TRUE(Column->Lookup().Grid()->isVisible());

    // The open list takes the press and closes; the press then reaches the cell beneath, as on a desktop.
    const QPoint note = View->visualRect(View->model()->index(0, 1)).center();
    const QPoint global = View->viewport()->mapToGlobal(note);
    QWidget& popup = *Column->Lookup().Grid()->window();
    // The column's properties are every editor's of it, and the close leaves them as the host set them.
    struct THideWatcher : QObject {
        std::function<void()> OnHide;

        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                OnHide();
            return false;
        }
    } watcher;
    bool wasSetAsThePopupClosed = false;
    // Samples the column's handler at the moment of hiding, since a look after the close would
    // miss a handler that was gone only for a while.
    watcher.OnHide = [&] { wasSetAsThePopupClosed = bool(Column->OnCloseUp); };
    popup.installEventFilter(&watcher);
    QTest::mousePress(popup.windowHandle(), Qt::LeftButton, {}, popup.mapFromGlobal(global));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(wasSetAsThePopupClosed) << "OnCloseUp of the column";
    QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, note);
    ProcessEvents();
    Column->OnCloseUp = {};

    EXPECT_EQ(View->currentIndex().column(), 1);
    EXPECT_EQ(Item(), u"C01"_s);
    EXPECT_EQ(seenByHost, QStringList{u"C01 changed"_s}) << "once, after the choice";
    EXPECT_EQ(PaintedText(*View, 0, 0), u"C01 - Češnja"_s);
    // Posting ends the edit, and with it the cell's display text.
    Lines.Post();
    EXPECT_EQ(PaintedText(*View, 0, 0), u"C01"_s);
}

TEST_F(InplaceLookup, ARecordKeepsItsValueWhenTheChoiceIsRefused)
{
    // Free entry is only for editors without a field.
    TVoDataSourceInfo source = ItemsSource();
    source.FreeEntryModes = TVoFreeEntryMode::feUnbound;
    Column->Lookup().SetCustomDataSource(source);
    ShowLines();
    TVoCustomLookupComboBox& editor = Edit(*View, 0);
    // Throwing here keeps the record from entering the edit state, so the clicked row cannot be
    // stored. EAbort shows no message: the check after Tab finds only the error about the list.
    Lines.BeforeEdit = [](TDataSet&) { throw EAbort(u"Locked"_s); };
    PressKey(Qt::Key_F4);
    const TVoGrid& rows = *Column->Lookup().Grid();
    // Five pixels below the first row's height is in the second row, so the click picks something
    // other than B01.
    Click(*rows.viewport(), QPoint(5, rows.GetRowHeight() + 5));
    EXPECT_FALSE(editor.DroppedDown());
    EXPECT_EQ(editor.Text(), u"B01 - Banana"_s);
    Lines.BeforeEdit = {};

    Search(editor, u"zz"_s);
    PressKey(Qt::Key_Tab);
    EXPECT_THAT(TakeShownErrors(), ElementsAre(u"Vnešene vrednosti ni v seznamu!"_s));

    // The choice A01 is already in the record when the event comes. Undo has to bring B01 back
    // even though the handler has just written to another field of the same record.
    Column->OnCloseUp = [&](TCustomEdit&) {
        EXPECT_EQ(Item(), u"A01"_s);
        Lines.FieldByName(u"acNote"_s).SetAsString(u"seen"_s);
        editor.Undo();
    };
    editor.SelectAll();
    Search(editor, u"ap"_s);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Item(), u"B01"_s);
    EXPECT_TRUE(editor.Focused());
}

TEST_F(InplaceLookup, TheCustomButtonOfACellPutsTheRowChosenInTheFilterDialogIntoTheRecord)
{
    ShowLines();
    TVoCustomLookupComboBox& editor = Edit(*View, 0);
    const int button = editor.Properties().IndexOfButton(CustomButtonTag);
    ASSERT_GE(button, 0);
    {
        // The dialog lists from the cell's value on.
        const TOnNextWindow dialog([](QWidget& window) {
            // Without its rows the list would give the Down keys nothing to move to.
            window.findChild<TVoGrid*>()->Lookup().DataProvider().WaitForRows();
            PressKey(Qt::Key_Down);
            PressKey(Qt::Key_Down);
            // B02 is the second row of a list that starts at B01, so one of the two Downs is spent
            // on reaching B01.
            PressKey(Qt::Key_Return);
        });
        Click(editor, editor.ButtonRect(button).center());
    }
    EXPECT_EQ(Item(), u"B02"_s);
    EXPECT_EQ(editor.Text(), u"B02 - Blueberry"_s);
}

TEST_F(InplaceLookup, EditsAColumnOfATreeList)
{
    auto& tree = *new TnvcxTreeList(Form.get());
    tree.setItemDelegateForColumn(0, new TEditDelegate(Column, &tree));
    auto& node = *new QTreeWidgetItem(&tree, {u"B01"_s});
    // A QTreeWidgetItem is not editable by default, and the view would open no editor for it.
    node.setFlags(node.flags() | Qt::ItemIsEditable);
    tree.setGeometry(10, 50, 600, 300);
    tree.show();

    Search(Edit(tree, 0), u"ap"_s);
    // "ap" finds A01 and A02, and Down goes from the first to the second.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(node.text(0), u"A02"_s);
}

} // namespace
} // namespace korvale
