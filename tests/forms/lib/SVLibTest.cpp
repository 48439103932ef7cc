/*
 * Drives the SV form library through real widgets: its own helper objects, then the TnvSVComp
 * functions that focus a control and read or write its value as a QVariant. Most tests build a
 * control, write to it and read the value back. What ValueWrite returns is checked apart from the
 * value, because several writes return false and still take effect. The lookup tests also need a
 * table or a connection pool set up before the editor is used.
 */
#include "forms/lib/SVLib.h"
#include "controls/editors/CheckBox.h"
#include "controls/editors/RadioGroup.h"
#include "controls/grids/Grid.h"
#include "controls/pages/PageControl.h"
#include "dataset/DataSource.h"
#include "dataset/MemoryTable.h"
#include "fixtures/LookupDatabase.h"
#include "fixtures/Widgets.h"
#include "lookup/codelists/CodeListComboBox.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"

#include <QRadioButton>
#include <QScopeGuard>

namespace korvale {
namespace {

using namespace fixtures;

class SVLib : public TWidgetTest { };

TEST_F(SVLib, HasHelpersOfItsOwn)
{
    EXPECT_NE(&GetSVLib().Convert(), &GetLib()->Convert());
    EXPECT_EQ(GetSVLib().Convert().DateToStr(u"dd/mm/yyyy"_s, EncodeDate(2016, 2, 2), u'.'), u"02.02.2016"_s);

    // The handler has to be in place before InputBox is called, since it supplies the text and the
    // Return key that end the dialog.
    const TOnNextWindow user([](QWidget&) {
        TypeText(u"Novak"_s);
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(GetSVLib().Dialogs().InputBox(u"Vnos"_s, u"Ime"_s, {}), u"Novak"_s);
}

TEST_F(SVLib, OnlyAControlOnTheActivePageTakesTheFocus)
{
    TnvcxPageControl pages;
    auto* shown = new TTextEdit(&pages.AddPage(u"Prva"_s));
    auto* covered = new TTextEdit(&pages.AddPage(u"Druga"_s));
    ShowActive(pages);

    // The first page is the one showing, so the edit on the second page is refused the focus.
    EXPECT_FALSE(TnvSVComp::Focus(covered, false));
    EXPECT_TRUE(TnvSVComp::Focus(shown, true));
    EXPECT_TRUE(shown->InnerEdit().hasFocus());
    pages.setEnabled(false);
    EXPECT_FALSE(TnvSVComp::CanFocus(shown));
}

TEST_F(SVLib, ARadioGroupTakesASmallIntegerAsAnIndexAndAnIntAsAValue)
{
    // Index 0 carries the value 2, index 1 carries none and index 2 carries "T", so the number 2
    // means different items as an index and as a value.
    TRadioGroup group;
    group.AddItem(u"Dva"_s, 2);
    group.AddItem(u"Brez"_s);
    group.AddItem(u"T"_s, u"T"_s);
    ShowActive(group);
    EXPECT_EQ(TnvSVComp::SelectedValue(group, -1), Unassigned());

    // A quint8 of 2 picks index 2 and reads back "T", while 3 lies past the last index and leaves
    // that choice alone. An int of 2 picks the item whose value is 2, yet the call returns false.
    // An unmatched text clears the choice, which reads as -1.
    const std::tuple<QVariant, bool, QVariant> writes[] = {{QVariant::fromValue<quint8>(2), true, u"T"_s},
        {QVariant::fromValue<quint8>(3), false, u"T"_s}, {2, false, 2}, {u"none"_s, false, -1}};
    for (const auto& [value, result, read] : writes) {
        EXPECT_EQ(TnvSVComp::ValueWrite(&group, value), result);
        EXPECT_EQ(TnvSVComp::ValueRead(&group), read);
    }
    // The second item has no value of its own, so its index 1 is read instead.
    Click(*group.findChildren<QRadioButton*>()[1], QPoint(5, 8));
    EXPECT_EQ(TnvSVComp::ValueRead(&group), 1);
}

TEST_F(SVLib, ACheckBoxTakesABooleanAsItsState)
{
    TnvcxCheckBox box;
    // With this set, a checked box reads back as "T" and not as true.
    box.Properties().ValueChecked = QVariant(u"T"_s);
    EXPECT_TRUE(TnvSVComp::ValueWrite(&box, true));
    EXPECT_EQ(TnvSVComp::ValueRead(&box), u"T"_s);
    EXPECT_FALSE(TnvSVComp::ValueWrite(&box, u""_s));
    EXPECT_FALSE(box.Checked());
}

TEST_F(SVLib, AGridGivesItsFocusedRecordAndACodeListInACellWritesIt)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"anNo"_s, TFieldType::ftInteger);
    table.FieldDefs().Add(u"anQty"_s, TFieldType::ftInteger);
    table.Open();
    table.AddRows({{1, 10}, {2, 20}});
    TDataSource source;
    source.SetDataSet(&table);
    TnvcxGrid grid;
    auto& view = grid.CreateView<TnvcxGridDBTableView>();
    view.DataController().SetDataSource(&source);
    view.DataController().CreateAllColumns();
    // Moving the table to its last record moves the grid's focus too, hence the 2 and the 20
    // below.
    table.Last();

    EXPECT_EQ(TnvSVComp::ValueRead(&view), 2);
    EXPECT_EQ(TnvSVComp::FocusedValue(&grid, u"anQty"_s), 20);
    EXPECT_EQ(TnvSVComp::FocusedValue(&view, u"absent"_s), Unassigned());
    EXPECT_EQ(TnvSVComp::ValueRead(&table), Unassigned());

    // The properties must be set before editing starts, because they decide which editor the cell
    // opens.
    view.DataController().Columns()[0]->SetProperties(std::make_shared<TnvcxLookupComboBoxProperties>());
    ShowActive(grid);
    view.edit(view.currentIndex());
    ASSERT_TRUE(view.Controller().IsEditing());
    // The result is false, but the 7 still reaches the field of the current record.
    EXPECT_FALSE(TnvSVComp::ValueWrite(view.Controller().Editor(), 7));
    EXPECT_EQ(table.FieldByName(u"anNo"_s).AsInteger(), 7);
}

TEST_F(SVLib, ALookupEditorLooksTheValueUpWithOrWithoutAParent)
{
    TLookupDatabase database;
    SetLookupConnectionPool(std::move(database.Pool));
    // The guard is declared after the database, so it takes the pool out of global use before the
    // database is destroyed, even if a check fails.
    const auto release = qScopeGuard([] { SetLookupConnectionPool(nullptr); });
    QWidget form;
    for (QWidget* parent : QWidgetList{&form, nullptr}) {
        TVoLookupComboBox combo(parent);
        combo.Lookup().SetDataSource(u"Items"_s);
        int closeUps = 0;
        combo.Properties().OnCloseUp = [&](TCustomEdit&) { ++closeUps; };

        EXPECT_FALSE(TnvSVComp::ValueWrite(&combo, u"B01"_s));
        EXPECT_EQ(TnvSVComp::ValueRead(&combo), u"B01"_s);
        // A written value counts as a choice by the user: OnCloseUp runs once.
        EXPECT_EQ(closeUps, 1);
    }
}

} // namespace
} // namespace korvale
