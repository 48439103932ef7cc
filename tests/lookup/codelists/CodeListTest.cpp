/*
 * Tests lookup editors that take their rows from a code list registered for a lookup type. The
 * fixture describes the list once, with its query, key field and columns, and SetLookupType
 * connects an editor to it. Rows are then picked from the drop-down grid, by typing or in a search
 * window, and the key of the row becomes the edit value. Lists and hooks are shared by the whole
 * process, so each test has to leave them empty.
 */
#include "../search/Documents.h"
#include "controls/editors/EditRegistry.h"
#include "controls/grids/Grid.h"
#include "dataaccess/source/DataSourceList.h"
#include "lookup/codelists/CodeListComboBox.h"
#include "lookup/codelists/LabeledCodeListComboBox.h"
#include "lookup/codelists/LookupDBGrid.h"

namespace korvale {

using namespace fixtures;

namespace {

constexpr TnvLookupType Kinds = TnvLookupType::ltCodeList012;

class CodeListTest : public TDocumentsTest {
protected:
    CodeListTest()
    {
        Server.RunScript(uR"(
create table tKind (acKind varchar(5) not null primary key, acName varchar(30), anRate int)
GO
insert tKind values ('a', 'Avans', 22), ('b', 'Bremepis', 9), ('c', 'Brisano', 0))"_s);
        // The hook holds this fixture, so the destructor has to take it away before another test
        // can call it.
        CodeListHooks().CreateDataset = [this](const QString& sql) { return NewDataset(sql); };
        List.SQL = u"select * from tKind order by acKind"_s;
        List.KeyField = u"acKind"_s;
        // Each line holds field, width, number format, caption and sort order, and parts at the
        // end may be left out.
        List.Fields.SetFromString(u"anRate;60;0.0;Stopnja;90\r\nacKind;50;;Šifra\r\nacName"_s);
        List.VisibleButtons = lbDropDown | lbEllipsisButton;
        Combo.setGeometry(80, 10, 160, 21);
        ShowActive(Window);
        Combo.setFocus();
    }

    ~CodeListTest() override
    {
        // Combo is destroyed after this body, so it has to cope with its list being gone already.
        CodeLists().Clear();
        CodeListHooks() = {};
    }

    // Index 0 is the drop-down button and 1 the ellipsis button.
    static void ClickButton(TCustomEdit& edit, int index) { Click(edit, edit.ButtonRect(index).center()); }

    TnvCodeList& List = CodeLists().Add(Kinds);
    TnvcxLabeledLookupComboBox Combo{&Window};
};

} // namespace

TEST_F(CodeListTest, FieldsAreReadFromLinesAndEveryTypeHasADataSource)
{
    List.Fields.SortFields();
    // A line without an order gets ten times its position: acKind was second and has 20, acName
    // third and has 30. With its own 90, anRate moves from first to last.
    EXPECT_EQ(List.Fields.GetAsString(), u"acKind;50;;Šifra;20\r\nacName;0;;;30\r\nanRate;60;0.0;Stopnja;90"_s);
    EXPECT_EQ(CodeLists().FindCodeList(TnvLookupType::ltCodeList001), nullptr);
    RegisterLookupTypeDataSources();
    EXPECT_TRUE(FindDataSource(u"ltEmpty"_s) && FindDataSource(u"ltCodeList630"_s));
    EXPECT_TRUE(CreateEditProperties(u"TnvcxLookupComboBoxProperties"_s));
}

TEST_F(CodeListTest, ARowIsPickedByMouseOrKeysAndLeavesItsValues)
{
    Combo.SetLookupType(Kinds);
    ClickButton(Combo, 0);
    ASSERT_TRUE(Combo.DroppedDown());
    const QAbstractItemModel& rows = *Combo.Grid().model();
    EXPECT_EQ(rows.headerData(0, Qt::Horizontal).toString() + rows.index(0, 2).data().toString(), u"Šifra22,0"_s);
    Click(*Combo.Grid().viewport(), Combo.Grid().visualRect(rows.index(1, 1)).center());
    EXPECT_EQ(Combo.EditValue(), u"b"_s);
    EXPECT_TRUE(Combo.Modified());
    EXPECT_EQ(Combo.SelectedStrValue(1), u"Bremepis"_s);
    // Columns count from 0. The text column 1 gives 0, the rate gives 9, and column 3 does not
    // exist and gives 0 as well.
    EXPECT_EQ(std::tuple(Combo.SelectedIntValue(1), Combo.SelectedIntValue(2), Combo.SelectedIntValue(3)),
        std::tuple(0, 9, 0));

    ShowActive(Window);
    // With the list closed, Down steps from b to the next row, and the shared dataset moves along
    // to record 3.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Combo.EditValue(), u"c"_s);
    EXPECT_EQ(List.DataSource().DataSet()->RecNo(), 3);
}

TEST_F(CodeListTest, TypedTextMustNameARowOnlyInAFixedList)
{
    // The name comes first here, so the typed text is compared with names: br leaves Bremepis and
    // Brisano, and Down goes on to the second.
    List.Fields.SetFromString(u"acName\r\nacKind"_s);
    Combo.SetLookupType(Kinds);
    Combo.Properties().IncrementalFiltering = true;
    TypeText(u"br"_s);
    EXPECT_EQ(Combo.Grid().RowCount(), 2);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(VarToStr(Combo.EditValue()) + Combo.Text(), u"cBrisano"_s);

    Combo.SetEditingText(u"Novo"_s);
    EXPECT_FALSE(Combo.ValidateEdit(false));
    List.IsFixedListNormal = false;
    // The type is set again so that the combo takes over the changed list setting. The typed text
    // then becomes the value itself.
    Combo.SetLookupType(Kinds);
    EXPECT_TRUE(Combo.ValidateEdit(false));
    EXPECT_EQ(Combo.EditValue(), u"Novo"_s);
}

TEST_F(CodeListTest, EditorsShareTheListUnlessIndividualAndReadItAgainWhenTheHostSaysSo)
{
    bool isStale = false;
    CodeListHooks().Refresh = [&](TnvLookupType type) { return type == Kinds && isStale; };
    Combo.SetLookupType(Kinds);
    TnvcxLabeledLookupComboBox other;
    other.SetLookupType(Kinds);
    EXPECT_EQ(other.Properties().ListDataSet(), Combo.Properties().ListDataSet());
    other.SetLookupTypeIndividualSettings(true);
    // Own settings bring a dataset of their own. The QPointer turns null when Clear destroys it,
    // which shows that the editor owned it.
    const QPointer own = other.Properties().ListDataSet();
    EXPECT_NE(own, Combo.Properties().ListDataSet());
    other.Properties().Clear();
    EXPECT_FALSE(own);

    // Setting a value reads the list, so the row inserted next is not in it. The first opening
    // still shows 3 rows, and 4 appear once the hook reports the list as stale.
    Combo.SetEditValue(u"a"_s);
    Server.RunScript(u"insert tKind values ('d', 'Dobropis', 5)"_s);
    for (const int rows : {3, 4}) {
        Combo.DropDown();
        EXPECT_EQ(Combo.Grid().RowCount(), rows);
        Combo.CloseUp(TCloseUpReason::crCancel);
        isStale = true;
    }
}

TEST_F(CodeListTest, TheSecondButtonSearchesUnlessTheFormHasItsOwnUse)
{
    Combo.SetLookupType(Kinds);
    QString heard;
    Combo.Properties().OnChange = [&](TCustomEdit&) { heard += u'c'; };
    Combo.Properties().OnEditValueChanged = [&](TCustomEdit&) { heard += u'v'; };
    Combo.Properties().OnCloseUp = [&](TCustomEdit&) { heard += u'u'; };
    {
        // The search window blocks ClickButton until it closes, so the typing has to be arranged
        // before the click.
        const TOnNextWindow form([](QWidget&) {
            TypeText(u"b"_s);
            PressKey(Qt::Key_Return);
        });
        ClickButton(Combo, 1);
    }
    // The letters record the order of events: the change, then the new value, then the closing,
    // once each.
    EXPECT_EQ(VarToStr(Combo.EditValue()) + Combo.SelectedStrValue(1) + heard, u"bBremepiscvu"_s);

    Combo.SetVisibleButtons(lbEllipsisButton);
    Combo.Properties().OnEllipsisButtonClick = [&](TCustomEdit&) { heard = u"own"_s; };
    // The ellipsis button keeps index 1 although it is now the only visible one. With a handler of
    // the form, no search window opens.
    ClickButton(Combo, 1);
    EXPECT_EQ(heard, u"own"_s);
}

TEST_F(CodeListTest, ASearchByANumericKeyGivesANumberOrWithoutARowNull)
{
    List.KeyField = u"anRate"_s;
    List.Fields.SetFromString(u"anRate\r\nacName"_s);
    Combo.SetLookupType(Kinds);
    // The search goes to the first rate not below the typed one: among 0, 9 and 22, 10 finds 22.
    // Nothing reaches 99, so the value becomes null. The result is the number 22 and not its text.
    for (const auto& row : {std::pair(u"10"_s, QVariant(22)), std::pair(u"99"_s, Null())}) {
        const TOnNextWindow form([&](QWidget&) {
            PressKey(Qt::Key_A, Qt::ControlModifier);
            TypeText(row.first);
            PressKey(Qt::Key_Return);
        });
        ClickButton(Combo, 1);
        EXPECT_EQ(Combo.EditValue(), row.second);
    }
}

TEST_F(CodeListTest, ACellShowsItsKeyWithoutTheListAndTakesWhatIsPickedOrFound)
{
    Open(u"select acKey, acKind, acName from tDoc order by anQId"_s);
    TnvcxGrid grid(&Window);
    grid.setGeometry(0, 40, 500, 200);
    auto& view = grid.CreateView<TnvcxGridDBTableView>();
    view.DataController().SetDataSource(&Source);
    const auto properties = std::make_shared<TnvcxLookupComboBoxProperties>();
    properties->SetLookupType(Kinds);
    view.DataController().CreateColumn(u"acKind"_s).SetProperties(properties);
    view.DataController().Columns()[0]->SetWidth(120);
    grid.show();
    // A cell that is only painted shows the bare key, so a grid does not read the list just to be
    // displayed.
    EXPECT_EQ(properties->DisplayText(u"b"_s), u"b"_s);
    EXPECT_FALSE(properties->ListDataSet()->Active());

    view.setFocus();
    TypeText(u"c"_s);
    PressKey(Qt::Key_Return);
    // Posts the pending edit, without which the query below would still find the old value.
    Documents.CheckBrowseMode();
    EXPECT_EQ(Stored(u"select acKind from tDoc where anQId = 1"_s), u"c"_s);

    ShowActive(Window);
    view.setFocus();
    Documents.SetRecNo(2);
    PressKey(Qt::Key_F2);
    ASSERT_TRUE(view.Controller().Editor());
    // Cancels just the drop-down button, so the ellipsis button below still opens the search.
    properties->OnBeforeButtonClick = [](TCustomEdit&, int index, bool& cancel) { cancel = index == 0; };
    ClickButton(*view.Controller().Editor(), 0);
    EXPECT_FALSE(QApplication::activePopupWidget());
    const TOnNextWindow form([](QWidget&) {
        PressKey(Qt::Key_Down);
        PressKey(Qt::Key_Return);
    });
    ClickButton(*view.Controller().Editor(), 1);
    // The picked key is in the record but not yet posted, so the dataset is still in edit mode.
    EXPECT_TRUE(Documents.IsEditing());
    EXPECT_EQ(Number(Documents) + Documents.FieldByName(u"acKind"_s).AsString(), u"2b"_s);
}

} // namespace korvale
