/*
 * Checks the navigator and its search edit together with the filter dialog that the edit opens.
 * Search clicks the edit's button and runs the user's steps in the dialog; afterwards the tests
 * look at the dataset's current record and step through the records with Walk. The cases differ in
 * whether the navigator moves by SQL, where the dataset holds the record of one key, or within the
 * rows of an open dataset. Open has to come before Search, since the dialog works from the
 * dataset's SQL.
 */
#include "../filter/FilterFixture.h"
#include "fixtures/BusinessDatabase.h"
#include "lookup/navigator/Navigator.h"
#include "lookup/search/LookupDlg.h"

namespace korvale {

using namespace fixtures;
using enum TNavigate3Btn;

namespace {

/// A navigator over the items, whose search edit opens the filter dialog.
class NavigatorFilterTest : public TFilterDialogTest {
protected:
    NavigatorFilterTest()
    {
        PointAt(Database, Server);
        Source.SetDataSet(&Items);
        Navigator.SetDataSource(&Source);
        Navigator.SetLookup_Field(u"acCode"_s);
        // An entry holds the field, its width and its caption, parted by tabs. These three columns
        // replace the fixture's six, so the tests here use plain column numbers instead of
        // TColumn.
        Navigator.SetLookupSelected({u"acCode\t7\tŠifra"_s, u"acName\t11\tNaziv"_s, u"anActive\t6\tAktiven"_s});
        Window.resize(400, 100);
        ShowActive(Window);
    }

    void Open(const QString& sql)
    {
        Items.SetSQL(sql);
        Items.SetDontHandleException(true);
        Items.Open();
    }

    void Search(const std::function<void()>& user)
    {
        TnvLookupDlg2& edit = Navigator.SearchLookup();
        InDialog([&] { Click(edit, edit.ButtonRect(0).center()); }, user);
    }

    void ClickRow(int row) const { Click(*Grid().viewport(), CellCentre(row, 1)); }
    QString Current() const { return Items.FieldByName(u"acCode"_s).AsString(); }

    QString Walk()
    {
        QStringList met;
        // Next is still enabled on the last record and goes off when a step finds no further one;
        // that is why the last code is in the result too.
        for (Navigator.BtnClick(nbFirst); Navigator.Button(nbNext).isEnabled(); Navigator.BtnClick(nbNext))
            met << Current();
        return met.join(u' ');
    }

    TnvDatabase Database;
    TnvDataset Items{Database};
    TDataSource Source;
    QWidget Window;
    TNavigator3 Navigator{&Window};
};

} // namespace

TEST_F(NavigatorFilterTest, TheChosenRecordIsShownAndMovesKeepToTheFilter)
{
    Navigator.SetSQLNavigation(true);
    Navigator.SearchLookup().VoFilter().FixedWhereSegment = {u"anPrice > 2 or acCode = 'B01'"_s, u"Dražji"_s, true};
    Open(u"select * from tItem where acCode = :acCode order by acCode"_s);
    Search([&] {
        // Column 2 is anActive and node 0 is A02, so this asks for active items and leaves B01
        // out, although the fixed segment lets it in. Row 1 is then B02.
        DragToCriteria(0, 2);
        Codes();
        ClickRow(1);
        Click(Control(u"btnOK"_s));
    });
    EXPECT_EQ(Current() + Navigator.SearchLookup().Text(), u"B02B02"_s);
    // The dialog lists three fields, but the dataset still reads the full record.
    EXPECT_TRUE(Items.FindField(u"adDate"_s));
    EXPECT_EQ(Walk(), u"A02 B02 C01 O01 X01"_s);

    Search([&] {
        Click(Control(u"Chk_FixedWhereSegment"_s), QPoint(8, 8));
        Codes();
        Click(Control(u"btnOK"_s));
    });
    // The criterion on anActive was kept from the first search. Without the fixed segment A01
    // comes back, and the inactive B01 and C02 stay out.
    EXPECT_EQ(Walk(), u"A01 A02 B02 C01 O01 X01"_s);
}

TEST_F(NavigatorFilterTest, TheDatasetFollowsTheDialogAndReturnsWhenThatIsCancelled)
{
    GetRedirectedFunctions().WriteIsNavigatorInternalDS([](QWidget*) { return true; });
    for (const bool bySQL : {false, true}) {
        Navigator.SetSQLNavigation(bySQL);
        Navigator.SearchLookup().UseInternalDS = true;
        Open(u"select * from tItem order by acCode"_s);
        Search([&] {
            ClickRow(2);
            // The dataset moves while the dialog is still open. The steps end without a result, so
            // InDialog cancels and the record from before, A01, must return.
            EXPECT_TRUE(WaitFor([&] { return Current() == u"B01"; }));
        });
        EXPECT_EQ(Current(), u"A01"_s);
    }
}

TEST_F(NavigatorFilterTest, WithoutSQLNavigationTheDatasetIsReadFromTheChosenKeyOn)
{
    Navigator.SearchLookup().UseInternalDS = true;
    Open(u"select * from tItem where anActive = 1 order by acCode"_s);
    Search([&] {
        // The dialog keeps to the dataset's own condition, so the rows are A01 A02 B02 C01 O01 X01
        // and row 4 is O01.
        ClickRow(4);
        Click(Control(u"btnOK"_s));
    });
    EXPECT_EQ(Walk(), u"O01 X01"_s);

    // Typing searches too, and among all the rows again.
    ShowActive(Window);
    Navigator.SearchLookup().setFocus();
    InDialog([] { TypeText(u"a"_s); },
        [&] {
            EXPECT_EQ(Pattern().Text(), u"a"_s);
            ClickRow(1);
            Click(Control(u"btnOK"_s));
        });
    // Read from A02 on, the six active items less A01 make five. A02 was not among the two rows
    // loaded before, so the search did not stay within those.
    EXPECT_EQ(Items.RecordCount(), 5);
    EXPECT_EQ(Current(), u"A02"_s);
}

TEST_F(NavigatorFilterTest, ADisplayedKeyIsShownAndSearchedButItsKeyOpensTheRecord)
{
    Server.RunScript(uR"(
create table tBill (acKey varchar(13) not null primary key, acKeyView varchar(15), acCode varchar(5))
GO
insert tBill values ('1630000000001', '16-3000-000001', 'a'), ('1630000000002', '16-3000-000002', 'b'),
    ('1730000000001', '17-3000-000001', 'c'))"_s);
    GetRedirectedFunctions().WriteGetKeyfromKeyView([](const QString& view) {
        // Turns the displayed key into the stored one: 16-3000-000001 gives 163000, a 0 and
        // 000001, which is 1630000000001. Text without exactly two dashes is returned as it is.
        return view.count(u'-') == 2 ? view.left(7).remove(u'-') + u'0' + view.mid(8) : view;
    });
    TNavigator3 bills(&Window);
    bills.move(0, 40);
    bills.show();
    bills.SetSQLNavigation(true);
    bills.SetLookup_Field(u"acKeyView"_s);
    bills.SetLookupSelected({u"acKeyView\t12\tŠtevilka"_s, u"acCode\t7\tŠifra"_s});
    bills.SetDataSource(&Source);
    Open(u"select * from tBill where acKey = :acKey order by acKey"_s);
    bills.BtnClick(nbFirst);
    bills.BtnClick(nbNext);
    TnvLookupDlg2& edit = bills.SearchLookup();
    const auto open = [&] { Click(edit, edit.ButtonRect(0).center()); };

    // The navigator stands on the second bill, and confirming at once must keep it, with the
    // displayed key in the edit.
    InDialog(open, [&] { Click(Control(u"btnOK"_s)); });
    EXPECT_EQ(Current() + edit.Text(), u"b16-3000-000002"_s);
    // The Return at the end of Enter confirms the dialog, so InDialog does not cancel it.
    InDialog(open, [&] { Enter(Pattern(), u"17-3000-000001"_s); });
    EXPECT_EQ(Current(), u"c"_s);
    bills.BtnClick(nbPrior);
    EXPECT_EQ(Current(), u"b"_s);
}

TEST_F(NavigatorFilterTest, ConfirmingWithoutMovingKeepsTheRecordAndTheWalk)
{
    Navigator.SetSQLNavigation(true);
    // The lookup field differs from the field the SQL sorts by, so the walk has to follow the
    // descending acCode and not the key.
    Navigator.SetLookup_Field(u"anQId"_s);
    Navigator.SetLookupSelected({u"acCode\t7\tŠifra"_s, u"anQId\t7\tŠt."_s});
    Open(u"select * from tItem where anQId = :anQId order by acCode desc"_s);
    Navigator.BtnClick(nbFirst);
    Navigator.BtnClick(nbNext);
    Search([&] { Click(Control(u"btnOK"_s)); });
    // First is X01 in descending order and Next gives O01, which must still be current.
    EXPECT_EQ(Current(), u"O01"_s);
    EXPECT_EQ(Walk(), u"X01 O01 C02 C01 B02 B01 A02 A01"_s);
}

} // namespace korvale
