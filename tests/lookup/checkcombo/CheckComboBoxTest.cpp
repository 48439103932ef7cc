/*
 * Drives the check combo box with real mouse and key events on a visible form, and compares its
 * list, its texts and its value. Load fills the items from a query; checking rows or typing keys
 * and patterns changes the text, and leaving the editor settles the value. Above a limit of rows a
 * lookup combo takes its place, while callers go on reading the original. The last tests put the
 * same editor on a dataset field and in a tree cell.
 */
#include "lookup/checkcombo/CheckComboBox.h"
#include "controls/containers/TreeList.h"
#include "controls/editors/EditDelegate.h"
#include "controls/editors/EditRegistry.h"
#include "dataset/Field.h"
#include "dataset/MemoryTable.h"
#include "fixtures/LookupDatabase.h"
#include "fixtures/Widgets.h"
#include "lookup/checkcombo/CheckList.h"
#include "lookup/codelists/LabeledCodeListComboBox.h"
#include "sqlserver/MSQuery.h"

namespace korvale::fixtures {

namespace {

class CheckComboBox : public TWidgetTest, public TLookupDatabase {
protected:
    CheckComboBox()
    {
        Form.resize(500, 300);
        Combo.setGeometry(100, 10, 220, 21);
        Next.setGeometry(340, 10, 120, 21);
        // Keys go to the focused widget of the active window, so the form has to be active before
        // the combo takes the focus.
        ShowActive(Form);
        Combo.setFocus();
    }

    void Load(TnvCustomCheckComboBoxProperties& properties, int rows = 5)
    {
        // Items keeps the query alive after this method returns, until the next Load or the end of
        // the test.
        Items = OpenQuery(u"select top %1 acCode, acName from tItem order by acCode"_s.arg(rows));
        properties.LoadData(*Items, u"acCode"_s, u"acCode;acName"_s, u"5,6"_s, u"acName"_s);
    }

    void ClickItem(int row) const
    {
        Click(*Combo.List().viewport(), Combo.List().visualItemRect(Combo.List().item(row)).center());
    }

    /// The keys in the open list, the checked ones with a "+".
    QString Listed() const
    {
        QStringList keys;
        for (int row = 0; row < Combo.List().count(); ++row) {
            const QListWidgetItem& item = *Combo.List().item(row);
            // The item text is the key and the name padded into columns, so this cut suits just
            // the three-character keys of the sample.
            keys << item.text().left(3) + (item.checkState() == Qt::Checked ? u"+"_s : QString());
        }
        return keys.join(u' ');
    }

    QString Value() const { return VarToStr(Combo.EditValue()); }

    std::unique_ptr<TMSQuery> Items;
    QWidget Form;
    // The form owns both editors and deletes them as its children. It must stay declared before
    // them, since they are built on it.
    TnvCheckComboBox& Combo = *new TnvCheckComboBox(&Form);
    TTextEdit& Next = *new TTextEdit(&Form);
};

TEST_F(CheckComboBox, ItemsAreCheckedWithMouseAndKeys)
{
    Load(Combo.Properties());
    EXPECT_EQ(Combo.Properties().Items().first().DisplayValue, u"A01     - Apple  "_s);
    PressKey(Qt::Key_F4);
    ClickItem(2);
    ClickItem(0);
    // The click on row 0 left the cursor there, so Down goes to A02 and Space checks it.
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Space);
    EXPECT_EQ(Listed(), u"A01+ A02+ B01+ B02 C01"_s);
    PressKey(Qt::Key_Space);
    // A02 is still the current row, but Space has just cleared it and Return does not check it
    // again. The keys come in list order, not in the order of the clicks.
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(Combo.DroppedDown());
    EXPECT_EQ(Combo.Text(), u"A01,B01"_s);
    EXPECT_EQ(Combo.QuotedText(), u"'A01','B01'"_s);
    EXPECT_EQ(Combo.LongText(), u"A01-Apple, B01-Banana"_s);

    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_PageDown);
    // Here the cursor merely moved to C01. Tab checks that row, closes the list and goes on to the
    // next editor.
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Value(), u"A01,B01,C01"_s);
    EXPECT_TRUE(Next.Focused());

    Combo.setFocus();
    PressKey(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(Combo.Text(), QString());
}

TEST_F(CheckComboBox, ATypedPatternNarrowsTheListAndMayCheckIt)
{
    Load(Combo.Properties());
    TypeText(u"C01,b%"_s);
    // C01 is a whole key and gets checked, while b% only narrows the list, whatever the case of
    // its letters.
    EXPECT_EQ(Listed(), u"B01 B02 C01+"_s);
    ClickItem(1);
    EXPECT_EQ(Combo.Text(), u"B02,C01,b%"_s);
    // A pattern stays in the text while it is being edited and is dropped on leaving.
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Combo.Text(), u"B02,C01"_s);

    Combo.Properties().AutoCheckOnPattern = true;
    Combo.Properties().QuotedItems = true;
    Combo.Properties().AutoSelect = false;
    PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    TypeText(u"a%"_s);
    // The typed a% has been given its comma, and the keys stay unquoted during editing. On
    // leaving, the pattern turns into A01 and A02, and the quotes go into the text but not into
    // the value.
    EXPECT_EQ(Combo.Text(), u"B02,C01,a%"_s);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Value(), u"A01,A02,B02,C01"_s);
    EXPECT_EQ(Combo.Text(), u"'A01','A02','B02','C01'"_s);
}

TEST_F(CheckComboBox, AFilterThatLeavesNothingSaysSo)
{
    Load(Combo.Properties());
    TypeText(u"Z%"_s);
    // The single row is a message and not an item, so neither the mouse nor the keys may check it.
    ASSERT_EQ(Combo.List().count(), 1);
    ClickItem(0);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Value(), QString());
}

TEST_F(CheckComboBox, SelectsAllNoneAndTheInverse)
{
    Combo.AddItem({}, u"Brez"_s);
    Combo.AddItem(u"A"_s, u"Prvi"_s);
    Combo.AddItem(u"O'K"_s, u"Drugi"_s);
    // An empty key could not be told from no key at all, so it becomes a single space, shown as '
    // ' in the texts.
    Combo.FixEmptyEntry();
    Combo.SelectAllItems();
    EXPECT_EQ(Combo.Text(), u"*"_s);
    EXPECT_EQ(Combo.QuotedText(), u"' ','A','O''K'"_s);
    Combo.SelectInverse();
    EXPECT_EQ(Combo.Text(), QString());
    Combo.SetText(u"A"_s);
    Combo.SelectInverse();
    // Without QuotedItems just the keys that need quotes get them: the space does, O'K does not.
    EXPECT_EQ(Combo.Text(), u"' ',O'K"_s);
    Combo.SelectNone();
    EXPECT_EQ(Combo.QuotedText(), QString());
}

TEST_F(CheckComboBox, LoadingRefusesAMissingKeyAndABadWidth)
{
    Items = OpenQuery(u"select acCode from tItem"_s);
    EXPECT_THROW(Combo.LoadData(*Items, u"acGone"_s, u"acCode"_s, {}), EDatabaseError);
    EXPECT_THROW(Combo.LoadData(*Items, u"acCode"_s, u"acCode"_s, u"wide"_s), EConvertError);
}

TEST_F(CheckComboBox, GivesWayToALookupAbove3000Rows)
{
    AddItems(3000);
    Combo.SetCaption(u"Artikli:"_s);
    // Exactly 3000 rows still fit; the 3001 loaded below are the first count that is too many.
    Load(Combo.Properties(), 3000);
    EXPECT_FALSE(Combo.BigDataCount());
    EXPECT_EQ(Combo.Properties().Items().size(), 3000);

    Combo.Properties().ClearItems();
    Load(Combo.Properties(), 3001);
    ASSERT_TRUE(Combo.BigDataCount() && Combo.isHidden());
    // The form keeps talking to Combo, whose texts and value now come from the replacement.
    TnvcxLabeledLookupComboBox& replacement = *Combo.BigDataCombo();
    EXPECT_EQ(replacement.geometry(), Combo.geometry());
    EXPECT_EQ(replacement.Caption(), u"Artikli:"_s);
    EXPECT_EQ(replacement.Properties().ListFieldNames(), u"acCode;acName"_s);
    EXPECT_EQ(Combo.QuotedText(), QString());
    Click(replacement);
    TypeText(u"N002995"_s);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Combo.Text(), u"N002995"_s);
    EXPECT_EQ(Combo.QuotedText(), u"'N002995'"_s);

    Click(replacement);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeText(u"A02"_s);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Value(), u"A02"_s);

    // Few rows bring the check list back and BigDataCombo() becomes null, so the reference taken
    // above is not to be used from here on.
    Load(Combo.Properties());
    EXPECT_TRUE(Combo.isVisible() && !Combo.BigDataCombo());
}

TEST_F(CheckComboBox, TheDataAwareOneEditsItsField)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"acCodes"_s, TFieldType::ftString, 50);
    table.Open();
    table.AddRows({{u"A02"_s}, {Null()}});
    table.First();
    TDataSource source;
    source.SetDataSet(&table);
    // Declared after the table and the source, so that it is destroyed before them.
    TnvDBCheckComboBox bound(&Form);
    bound.show();
    Load(bound.Properties());
    bound.DataBinding().SetDataSource(&source);
    bound.DataBinding().SetDataField(u"acCodes"_s);
    EXPECT_EQ(bound.Text(), u"A02"_s);

    bound.setFocus();
    PressKey(Qt::Key_End);
    TypeText(u",Z%"_s);
    // The filter now hides the keys that are in the text. They must still be recognised when Next
    // posts the record: A02,Z%,A01 is stored as A01,A02.
    bound.Properties().ApplyFilter(u"Z%"_s);
    EXPECT_TRUE(bound.Properties().Items().isEmpty());
    TypeText(u",A01"_s);
    table.Next();
    EXPECT_EQ(bound.Text(), QString());
    EXPECT_EQ(table.ValueAt(1, table.Fields()[0]), QVariant(u"A01,A02"_s));
}

TEST_F(CheckComboBox, TheDataAwareOneShowsItsFieldWheneverAndHoweverItIsLoaded)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"acCodes"_s, TFieldType::ftString, 50);
    table.Open();
    table.AddRows({{u"A02"_s}, {u"B01"_s}});
    TDataSource source;
    source.SetDataSet(&table);
    // Five rows are loaded, so the limit of 3000 keeps the check list and the limit of 2 brings in
    // the lookup. The field is bound before loading, so its value has to appear once the items
    // arrive.
    for (const int maxDataCount : {3000, 2}) {
        table.First();
        TnvDBCheckComboBox bound(&Form);
        bound.show();
        bound.Properties().MaxDataCount = maxDataCount;
        bound.DataBinding().SetDataSource(&source);
        bound.DataBinding().SetDataField(u"acCodes"_s);
        Load(bound.Properties());
        EXPECT_EQ(bound.Text() + bound.QuotedText(), u"A02'A02'"_s);
        table.Next();
        EXPECT_EQ(bound.Text() + bound.QuotedText(), u"B01'B01'"_s);
        // Showing a value must not put the table into edit mode, or just moving through it would
        // change records.
        EXPECT_FALSE(table.IsEditing());
    }
}

TEST_F(CheckComboBox, EditsACell)
{
    const auto properties = std::dynamic_pointer_cast<TnvCustomCheckComboBoxProperties>(
        CreateEditProperties(u"TnvCustomCheckComboBoxProperties"_s));
    ASSERT_TRUE(properties);
    Load(*properties);
    TnvcxTreeList list(&Form);
    list.setGeometry(10, 50, 300, 100);
    list.setItemDelegate(new TEditDelegate(properties, &list));
    auto* node = new QTreeWidgetItem(&list, {u"C01"_s});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    list.show();
    list.editItem(node);
    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_Down);
    // The first Return checks A01 and closes the list; the second ends the editing and writes the
    // text into the node.
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(node->text(0), u"A01,C01"_s);
}

} // namespace

} // namespace korvale::fixtures
