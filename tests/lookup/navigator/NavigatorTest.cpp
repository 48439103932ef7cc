/*
 * Clicks the buttons of a record navigator, sends it keys, and compares the last digits of the
 * keys it meets with an expected string. The fixture inherits the table, dataset and window and
 * binds the navigator to them. Walk steps from one end until the button goes dead, and ExpectWalks
 * does so in both directions, so an order has to hold forwards and backwards. With SQL navigation
 * on, a step asks the server for the neighbouring key and reopens the dataset; with it off, the
 * buttons move the cursor within the open rows.
 */
#include "lookup/navigator/Navigator.h"

#include "../search/Documents.h"
#include "common/hooks/RedirectedFunctions.h"
#include "lookup/navigator/DuplicateRecord.h"
#include "lookup/navigator/KeysetQuery.h"
#include "lookup/search/LookupDlg.h"

namespace korvale {

using namespace fixtures;
using enum TNavigate3Btn;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

QString Reversed(QString text)
{
    std::ranges::reverse(text);
    return text;
}

class NavigatorTest : public TDocumentsTest {
protected:
    // nbCopy joins the visible set because Press clicks the button itself. Deletion runs unasked
    // unless a test turns ConfirmDelete on, and such a test must have its answer ready before it
    // presses nbDelete.
    NavigatorTest()
    {
        Navigator.SetDataSource(&Source);
        Navigator.SetLookup_Field(u"acKey"_s);
        Navigator.SetSQLNavigation(true);
        Navigator.SetVisibleButtons(Navigator.VisibleButtons().With(nbCopy));
        Navigator.ConfirmDelete = false;
        ShowActive(Window);
    }

    ~NavigatorTest() override
    {
        // The hooks are reached through a free function and not held by the fixture, so one left
        // set would still act in the tests that follow. The destructor also runs when an ASSERT
        // ends a test early.
        GetRedirectedFunctions().WriteIsNavigatorDocTypeForm({});
        GetRedirectedFunctions().WriteIsNavigatorDescendingOrder({});
    }

    void Press(TNavigate3Btn button) { Click(Navigator.Button(button)); }
    bool CanPress(TNavigate3Btn button) const { return Navigator.Button(button).isEnabled(); }

    /// The documents that are met from one end until the button for the step is disabled.
    QString Walk(TNavigate3Btn start, TNavigate3Btn step)
    {
        QString met;
        // The end shows itself only when a step finds nothing: on the last record the button is
        // still enabled, so that record is counted, and the next press disables it. The limit of
        // 20, above the eight documents, turns an endless walk into a failed comparison.
        for (Press(start); CanPress(step) && met.size() < 20; Press(step))
            met += Number(Documents);
        return met;
    }

    void ExpectWalks(const QString& numbers)
    {
        EXPECT_EQ(Walk(nbFirst, nbNext), numbers);
        // The press that found no further record must leave the last one on show.
        EXPECT_EQ(Number(Documents), numbers.right(1));
        EXPECT_EQ(Walk(nbLast, nbPrior), Reversed(numbers));
    }

    // Being a member of the derived class, it is destroyed before Window, which therefore doesn't
    // delete it as a child.
    TNavigator3 Navigator{&Window};
};

} // namespace

TEST_F(NavigatorTest, WalksEveryOrderAsTheServerSortsItThroughTiesAndNulls)
{
    for (const QString& order : {u"acKind, adTime, anAmount, acKey"_s, u"acKind ASC, adTime DESC, acKey ASC"_s,
             u"adTime DESC, acKind DESC, [anAmount], acKey DESC"_s, u"anAmount, acKey"_s}) {
        SCOPED_TRACE(order.toStdString());
        Open(u"select * from tDoc\r\nwhere acKey = :acKey order by "_s + order);
        // The server's own sort supplies the expected digits, so Nulls and ties stand where it
        // puts them. The lists end in acKey, which leaves no tie open.
        ExpectWalks(Stored(u"select right(acKey, 1) from tDoc order by "_s + order).remove(u';'));
    }
    Open(u"select * from tDoc order by acKind desc"_s);
    // Ties on acKind fall back on the key, here descending like acKind: 1, 8, 3 for 'b', then 2,
    // 6, 5 for 'a', then 7, 4 for Null.
    ExpectWalks(u"18326574"_s);
    Open(u"select * from tDoc"_s);
    ExpectWalks(u"34567812"_s);
}

TEST_F(NavigatorTest, StaysWithinTheStatementTheStoredFilterAndTheFixedSegment)
{
    Documents.SetSQL(u"select * from tDoc where anAmount >= :anAmount and acKey = :acKey order by anAmount"_s);
    Documents.SetParam(u"anAmount"_s, 3);
    Documents.Open();
    // The condition on acKey doesn't limit the walk, while the one on anAmount does. Amounts 3, 7,
    // 10, 10, 100 give 8, 5, 3, 1, 6, with the tie at 10 settled by the key: 00... comes before
    // 98...
    ExpectWalks(u"85316"_s);

    Documents.slTag.SetValue(u"FilterStorage"_s, u"(adTime >= (gdtDateTime) '2016-01-01')"_s);
    // The segment holds an "or" and has to be joined as one unit; otherwise kind 'a' would let in
    // 2 and 5. The stored filter drops 5, whose time is Null, and the segment drops 3, leaving 8,
    // 1, 6.
    Navigator.SearchLookup().VoFilter().FixedWhereSegment = {u"acName = 'Novak' or acKind = 'a'"_s, {}, true};
    ExpectWalks(u"816"_s);
    EXPECT_EQ(Navigator.SearchLookup().Properties().Buttons->first().Kind, TEditButtonKind::bkGlyph);
}

TEST_F(NavigatorTest, DocumentKeysFollowTheirYearsAcrossTheCentury)
{
    GetRedirectedFunctions().WriteIsNavigatorDocTypeForm([](QWidget*) { return true; });
    Navigator.SearchLookup().FieldsMapping.SetText(u"acKeyView=acKey");
    Navigator.SetLookup_Field(u"acKeyView"_s);
    Open(u"select * from tDoc where acKey = :acKey order by acKey"_s);
    // Compared as plain text the keys would run 34567812; here years 98 and 99 come before 00.
    ExpectWalks(u"12345678"_s);
    // The walk ended at the first record, whose acKeyView is shown although the navigation runs on
    // acKey through the mapping.
    EXPECT_EQ(Navigator.SearchLookup().Text(), u"98-3000-000001"_s);

    GetRedirectedFunctions().WriteIsNavigatorDescendingOrder([](QWidget*) { return true; });
    Open(u"select * from tDoc where acKey = :acKey order by acKind desc, acKey desc"_s);
    // By year the statement's order is 83165274. The hook swaps the ends, so nbFirst starts at 4
    // and the walk is that order reversed.
    ExpectWalks(u"47256138"_s);
}

TEST_F(NavigatorTest, AMoveIsOneKeysetQueryAndOneReopen)
{
    Open(u"select * from tDoc where acKey = :acKey order by acName, anAmount"_s);
    Press(nbFirst);
    // Cleared after nbFirst, so that the two requests counted belong to nbNext alone.
    Server.ClearRequests();
    Press(nbNext);
    EXPECT_EQ(Server.Requests().size(), 2U);

    TKeysetQuery keyset(Documents.SQL(), u"acKey"_s);
    keyset.ReadCurrentValues(Documents);
    // Columns before the compared one must be equal, and the compared one strictly greater. The
    // key is appended as the last column, so records that tie on name and amount are neither
    // skipped nor met twice.
    EXPECT_EQ(keyset.SQL(nbNext),
        u"SELECT TOP 1 acKey FROM tDoc WHERE (acName > :acName) OR (acName = :acName AND anAmount > :anAmount) OR "
        u"(acName = :acName AND anAmount = :anAmount AND acKey > :acKey) ORDER BY acName, anAmount, acKey"_s);
}

TEST_F(NavigatorTest, AFailedMoveIsReportedAndIsNotTheEnd)
{
    Open(u"select * from tDoc where acKey = :acKey"_s);
    Press(nbFirst);
    // The two texts hit the two requests of a move in turn: first the search for the next key,
    // then the reopening of the dataset. After either failure the old record must be back.
    for (const QString& failing : {u"TOP 1"_s, u"select *"_s}) {
        Server.Fail({failing}, 1205, u"deadlock"_s);
        Press(nbNext);
        EXPECT_THAT(TakeShownErrors().join(u' ').toStdString(), HasSubstr("deadlock"));
        ASSERT_TRUE(Documents.Active());
        EXPECT_EQ(Number(Documents), u"3"_s);
        EXPECT_TRUE(CanPress(nbNext));
    }
}

TEST_F(NavigatorTest, DeletingAsksAndThenShowsTheNextOrElseThePriorRecord)
{
    Open(u"select * from tDoc where acKey = :acKey order by acName"_s);
    Press(nbFirst);
    Navigator.ConfirmDelete = true;
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
        EXPECT_EQ(Number(Documents), u"7"_s);
        // Set up before the press, because the dialog opens while the click is still being
        // handled. Escape comes first, and the check at the top of the second turn shows that 7 is
        // still there.
        const TOnNextWindow dialog([answer](QWidget&) { PressKey(answer); });
        Press(nbDelete);
    }
    EXPECT_EQ(Number(Documents), u"5"_s);

    Navigator.ConfirmDelete = false;
    Press(nbLast);
    // Read before the deletion, while the last record still counts among the top two. The server
    // decides which name precedes Zupan, as that depends on how it sorts the apostrophe in
    // O'Brien.
    const QString beforeLast = Stored(u"select top 2 right(acKey, 1) from tDoc order by acName desc"_s).right(1);
    Press(nbDelete);
    EXPECT_EQ(Number(Documents), beforeLast);
    EXPECT_EQ(Stored(u"select count(*) from tDoc"_s), u"6"_s);
}

TEST_F(NavigatorTest, DeletingAnEditedRecordGoesOnFromWhereItWasStored)
{
    Open(u"select * from tDoc where acKey = :acKey order by acName"_s);
    Press(nbFirst);
    Documents.Edit();
    Documents.FieldByName(u"acName"_s).SetAsString(u"Zzz"_s);
    Press(nbDelete);
    // The stored name is Bizjak, so Kos (5) follows. Going on from the unsaved Zzz would find
    // nothing after it and fall back to the prior record.
    EXPECT_EQ(Number(Documents), u"5"_s);
}

TEST_F(NavigatorTest, AnInsertedRecordIsPostedAndBecomesThePlaceToMoveFrom)
{
    Open(u"select * from tDoc where acKey = :acKey"_s);
    EXPECT_FALSE(CanPress(nbPost) || CanPress(nbDelete));
    Press(nbInsert);
    Documents.FieldByName(u"acKey"_s).SetAsString(u"1630000000009"_s);
    Press(nbPost);
    EXPECT_FALSE(CanPress(nbPost));
    EXPECT_EQ(Documents.ParamByName(u"acKey"_s).AsString(), u"1630000000009"_s);
    Press(nbNext);
    // The parameter is unset at first, so no row is open and there is nothing to delete. Once
    // posted, the new key is the place to move from, and the next one after 1630000000009 is
    // 2130000000007.
    EXPECT_EQ(Number(Documents), u"7"_s);
}

TEST_F(NavigatorTest, ADuplicateHasAMarkedKeyItsOwnIdentityAndTheSameBytes)
{
    // The second index row lists two columns in one text, in another case and with a space after
    // the semicolon. Both get the mark in the copy, while acName from the first row stays as it
    // is.
    Server.RunScript(uR"(
insert tSV_SysIndex values ('tDoc', 'acName', 'F', 'T', 0), ('tDoc', 'ACKEY; acKind', 'T', 'T', 1)
update tDoc set acScan = 0x00FF8100, anUserIns = 7, adTime = '1899-12-30' where anQId = 2)"_s);
    Open(u"select * from tDoc where anQId = 2"_s);
    Press(nbCopy);
    EXPECT_TRUE(Documents.FieldByName(u"anQId"_s).IsNull());
    Press(nbPost);
    // The full 13-character key loses its last digit to the mark, while the short kind 'a' has
    // room to grow to 'a?'. The zero date and anUserIns become Null, and the new identity is 9,
    // after the eight inserted rows.
    EXPECT_EQ(Stored(u"select acKey, acKind, acName, adTime, acScan, anUserIns from tDoc where anQId = 9"_s),
        u"993000000000?,a?,O'Brien,NULL,0x00FF8100,NULL"_s);
    // A text that is full and already marked gives up one more character, so a copy of a copy
    // differs from its source.
    EXPECT_EQ(MarkedAsCopy(u"ABCDEFGHI?"_s, 10), u"ABCDEFGH??"_s);
}

TEST_F(NavigatorTest, PlainlyItMovesTheCursorByMouseAndKeysAndTellsItsOwner)
{
    Navigator.SetSQLNavigation(false);
    EXPECT_FALSE(CanPress(nbInsert));
    Open(u"select * from tDoc order by anQId"_s);
    EXPECT_FALSE(CanPress(nbPrior));
    QStringList heard;
    Navigator.BeforeAction = Navigator.OnClick = [&](TNavigator3&, TNavigate3Btn) { heard << Number(Documents); };
    Navigator.SetTabStop(true);
    DoubleClick(Navigator.Button(nbNext));
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Space);
    Press(nbCopy);
    // Both handlers add a digit, before and after the action: 12 and 23 from the double click, 38
    // from Space on the button that Right moved to, and 88 from nbCopy, which here changes no
    // data.
    EXPECT_EQ(heard.join(u""), u"12233888"_s);
    EXPECT_FALSE(Documents.IsEditing() || CanPress(nbNext));
    EXPECT_EQ(Navigator.SearchLookup().Text(), u"2130000000008"_s);
}

TEST_F(NavigatorTest, TypingOpensTheSearchFormAndCancelBringsTheKeyBack)
{
    Navigator.SetSQLNavigation(false);
    Navigator.SetLookup_Field(u"acName"_s);
    Open(u"select * from tDoc order by acName"_s);
    Navigator.SearchLookup().setFocus();
    {
        // The "k" typed below opens the form, which gets "ov" as the rest of the same word, so the
        // search is for "kov".
        const TOnNextWindow form([](QWidget&) {
            TypeText(u"ov"_s);
            PressKey(Qt::Key_Return);
        });
        TypeText(u"k"_s);
    }
    EXPECT_EQ(Navigator.SearchLookup().NewValue(), u"Kovač"_s);
    EXPECT_EQ(Number(Documents), u"6"_s);

    // Keys go to the active window, so the main window has to be activated again after the form.
    ShowActive(Window);
    const TOnNextWindow form([](QWidget&) { PressKey(Qt::Key_Escape); });
    TypeText(u"b"_s);
    EXPECT_EQ(Navigator.SearchLookup().Text(), u"Bizjak"_s);
}

TEST_F(NavigatorTest, ItsSizeFollowsItsControls)
{
    TNavigator3 navigator;
    EXPECT_EQ(navigator.size(), QSize(342, 22));
    navigator.SetSearchLookupVisible(false);
    EXPECT_EQ(navigator.width(), 201);

    navigator.SetVisibleButtons({nbFirst, nbLast, nbPost});
    // Two buttons of 22 end at 44, and 11 more pixels precede nbPost. With the height at 30 and
    // the gap at 5 the sum becomes 30 + 30 + 2 x 5 + 7 = 77, and the width 77 + 30 + 7 = 114
    // replaces the 100 asked for.
    EXPECT_EQ(navigator.Button(nbPost).geometry(), QRect(55, 0, 22, 22));
    navigator.resize(100, 30);
    navigator.SetButtonGap(5);
    navigator.SetButtonsAutoSize(true);
    EXPECT_EQ(navigator.Button(nbPost).geometry(), QRect(77, 0, 30, 30));
    EXPECT_EQ(navigator.width(), 114);

    navigator.SetHints({{}, u"Na začetek"_s});
    // The second text of the list lands on nbFirst, and nbDelete, which was given none, keeps its
    // built-in hint.
    EXPECT_THAT((QStringList{navigator.Button(nbDelete).toolTip(), navigator.Button(nbFirst).toolTip()}),
        ElementsAre(u"Briši zapis"_s, u"Na začetek"_s));
}

} // namespace korvale
