/*
 * Tests the lookup combo box on a form, from the typed text to the value that it ends with. Typing
 * starts a timer, the timer a query, and the rows found fill the popup's grid; Enter, Tab, Escape,
 * a click or a focus loss then settles on the highlighted row, the typed text or the earlier
 * value. Tests either wait for the popup, with a short TypingTimeout, or set it to Never and end
 * the entry before the timer can fire. They judge by value, text, shown errors, server requests
 * and the order of OnCloseUp calls. The last two tests cover the label.
 */
#include "controls/base/Form.h"
#include "controls/buttons/Button.h"
#include "controls/skin/user/SkinController.h"
#include "lookup/combo/ComboFixture.h"

#include <QAction>
#include <QClipboard>

namespace korvale {
namespace {

using namespace fixtures;
using enum TVoLookupValueStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto NotInList = u"Vnešene vrednosti ni v seznamu!";

using LookupComboBox = TComboTest;

TEST_F(LookupComboBox, ThreeQuickKeysMakeOneQuery)
{
    Combo.Lookup().TypingTimeout = 250;
    // Straight to the editor, so that no timer can fire between the keys however slow the machine.
    for (const char character : {'a', 'p', 'r'}) {
        // Key codes of letters run in alphabetical order: for 'p' the offset is 15, and Qt::Key_A
        // + 15 is Qt::Key_P.
        QKeyEvent key(QEvent::KeyPress, character - 'a' + Qt::Key_A, Qt::NoModifier, QString(QLatin1Char(character)));
        QCoreApplication::sendEvent(&Combo.InnerEdit(), &key);
    }
    // sendEvent delivers each key at once without running the event loop, so the timer is still
    // pending and the table has not been asked.
    EXPECT_THAT(Server.Requests(u"tItem"_s), IsEmpty());
    // An empty text adds nothing to the entry; the call just waits until the popup shows what
    // "apr" finds.
    Search({});
    EXPECT_EQ(Server.Requests(u"order by"_s).size(), 1U);
    EXPECT_EQ(Codes(), u"A02"_s);
    EXPECT_EQ(Grid().ActiveNode(), 0);
}

enum class TEnding { Enter, Tab, Escape, FocusLoss, ClickElsewhere, ClickBesideThenFocusLoss };

// One entry typed over B01 and what is left of it. Value and Text are separate because they can
// part: in NoMatchEnter the value stays B01 while "zz" stays in the editor with an error, whereas
// NoMatchTab puts "B01 - Banana" back without one.
struct TEntryCase {
    const char* Name;
    bool IsFreeEntry;
    QStringView Typed;
    // With false the timer is set to Never, so a row can come only from a lookup that the ending
    // itself runs: "apr" and Enter still give A02.
    bool WaitsForPopup;
    TEnding Ending;
    QStringView Value;
    QStringView Text;
    bool IsRefused = false;
};

using enum TEnding;

// Each starts with the value B01.
constexpr TEntryCase EntryCases[] = {
    {"MatchEnter", false, u"ap", true, Enter, u"A01", u"A01 - Apple"},
    {"MatchEnterBeforeThePause", false, u"apr", false, Enter, u"A02", u"A02 - Apricot"},
    {"MatchTab", false, u"če", true, Tab, u"C01", u"C01 - Češnja"},
    {"MatchEscape", false, u"ap", true, Escape, u"B01", u"B01 - Banana"},
    {"MatchFocusLoss", false, u"ap", true, FocusLoss, u"A01", u"A01 - Apple"},
    {"MatchFocusLossBeforeThePause", false, u"o'", false, FocusLoss, u"O01", u"O01 - O'Brien pear"},
    {"MatchClickElsewhere", false, u"ap", true, ClickElsewhere, u"A01", u"A01 - Apple"},
    {"NoMatchEnter", false, u"zz", true, Enter, u"B01", u"zz", true},
    {"NoMatchTab", false, u"zz", true, Tab, u"B01", u"B01 - Banana"},
    {"NoMatchEscapeBeforeThePause", false, u"zz", false, Escape, u"B01", u"B01 - Banana"},
    {"NoMatchFocusLoss", false, u"zz", true, FocusLoss, u"B01", u"B01 - Banana"},
    {"FreeMatchEnter", true, u"ap", true, Enter, u"A01", u"A01 - Apple"},
    {"FreeMatchTab", true, u"ap", true, Tab, u"A01", u"A01 - Apple"},
    {"FreeMatchClickElsewhere", true, u"ap", true, ClickElsewhere, u"A01", u"A01 - Apple"},
    {"FreeMatchClickBesideThenFocusLoss", true, u"ap", true, ClickBesideThenFocusLoss, u"ap", u"ap"},
    {"FreeEnter", true, u"zz", true, Enter, u"zz", u"zz"},
    {"FreeTab", true, u"zz", true, Tab, u"zz", u"zz"},
    {"FreeFocusLoss", true, u"zz", true, FocusLoss, u"zz", u"zz"},
    {"FreeEscapeKeepsTheText", true, u"ap", true, Escape, u"B01", u"ap"},
    {"FreePatternPointsAtNoRow", true, u"a%", true, Enter, u"a%", u"a%"},
};

class LookupEntry : public TComboTest, public ::testing::WithParamInterface<TEntryCase> {
protected:
    void End(TEnding ending)
    {
        if (ending == ClickElsewhere) {
            ClickNext();
        } else if (ending == ClickBesideThenFocusLoss) {
            // A press where nothing takes the focus closes the popup, which the host hears of as the button comes
            // up; the focus leaves later, with the popup closed.
            const QPoint point(40, 5);
            // The point lies on the bare form, left of the combo box, which starts at x = 100.
            PressOnPopup(point);
            EXPECT_FALSE(Combo.DroppedDown());
            EXPECT_THAT(CloseUpsSeen, IsEmpty());
            QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, point);
            EXPECT_EQ(CloseUpsSeen, QStringList{u"B01"_s});
            Next.setFocus(Qt::MouseFocusReason);
        } else if (ending == FocusLoss) {
            Next.setFocus(Qt::MouseFocusReason);
        } else {
            PressKey(ending == Enter ? Qt::Key_Return : (ending == Tab ? Qt::Key_Tab : Qt::Key_Escape));
        }
        ProcessEvents();
    }

    /// As on a desktop: the open popup takes the press and closes, and the press goes on to the control beneath,
    /// which takes the focus before the button is up. The off-screen platform does not pass the press on.
    void ClickNext()
    {
        const QPoint point = Next.mapTo(Form.get(), QPoint(5, 5));
        PressOnPopup(point);
        Next.setFocus(Qt::MouseFocusReason);
        QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, point);
    }

    /// The value that OnCloseUp sees, and whether LookupValueChanged says that it has changed.
    static QString Seen(QStringView value, bool isChanged)
    {
        return value.toString() + (isChanged ? u" changed"_s : QString());
    }

    QStringList CloseUpsSeen;
};

TEST_P(LookupEntry, Ends)
{
    const TEntryCase& row = GetParam();
    if (row.IsFreeEntry)
        AllowFreeEntry();
    Combo.SetEditValue(u"B01"_s);
    if (row.WaitsForPopup) {
        Search(row.Typed.toString());
    } else {
        Combo.Lookup().TypingTimeout = Never;
        TypeText(row.Typed.toString());
    }
    // Replaces the fixture's counting handler, and only after the typing, so that CloseUpsSeen
    // holds just what the ending causes.
    Combo.Properties().OnCloseUp = [&](TCustomEdit&) { CloseUpsSeen << Seen(Value(), Combo.LookupValueChanged()); };
    End(row.Ending);

    EXPECT_EQ(Value(), row.Value.toString());
    // After Tab and after a click into another control, OnCloseUp comes once and sees the choice. Escape leaves the
    // previous value, and tells of the popup that it closes.
    const QString chosen = Seen(row.Value, row.Value != u"B01");
    // For "če" and Tab the one entry is "C01 changed"; for "zz" without free entry it is plain
    // "B01". The click beside the popup gives two, "B01" as the popup closes and "ap changed" when
    // the focus leaves. Enter and a plain focus loss are not checked here.
    if (row.Ending == Tab || row.Ending == ClickElsewhere)
        EXPECT_EQ(CloseUpsSeen, QStringList{chosen});
    else if (row.Ending == Escape)
        EXPECT_EQ(CloseUpsSeen, row.WaitsForPopup ? QStringList{u"B01"_s} : QStringList());
    else if (row.Ending == ClickBesideThenFocusLoss)
        EXPECT_EQ(CloseUpsSeen, (QStringList{u"B01"_s, chosen}));
    EXPECT_EQ(Combo.Text(), row.Text.toString());
    EXPECT_FALSE(Combo.DroppedDown());
    // A refused Enter keeps the focus as well, so the user can correct the text.
    EXPECT_EQ(Combo.Focused(), row.Ending == Enter || row.Ending == Escape);
    EXPECT_EQ(TakeShownErrors(), row.IsRefused ? QStringList{QString::fromUtf16(NotInList)} : QStringList());
}

// Name becomes part of the test's name, so GoogleTest needs it unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    , LookupEntry, ::testing::ValuesIn(EntryCases), [](const auto& row) { return row.param.Name; });

TEST_F(LookupComboBox, AClickTakesItsRowAndLeavingKeepsOnlyThatRow)
{
    Search(u"b"_s);
    ClickRow(1);
    EXPECT_EQ(Combo.InnerEdit().selectedText(), u"B02 - Blueberry"_s);
    EXPECT_TRUE(Combo.LookupValueChanged());
    EXPECT_EQ(CloseUps, 1);

    PressKey(Qt::Key_Tab);
    // The click has already settled the entry. Tab finds nothing left to decide and raises no
    // second event.
    EXPECT_EQ(CloseUps, 1);
    // Once the focus has left, the provider holds only the row of the value, from which its other
    // fields can still be read.
    EXPECT_TRUE(Provider().GetIsHibernating());
    EXPECT_EQ(Codes(), u"B02"_s);
    EXPECT_EQ(Provider().FieldByName(u"acName"_s).AsString(), u"Blueberry"_s);
}

TEST_F(LookupComboBox, LeavingKeepsTheRowOfTheValueWhereverTheHighlightWent)
{
    Combo.SetEditValue(u"B01"_s);
    PressKey(Qt::Key_F4);
    AwaitAllRows();
    PressKey(Qt::Key_Down);
    // Down has moved the highlight on to B02 and Escape drops it, so the row kept on leaving must
    // come from the value and not from the grid's position.
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(Codes(), u"B01"_s);
    EXPECT_EQ(Provider().FieldByName(u"acName"_s).AsString(), u"Banana"_s);

    // A row that the pointer rests on is not chosen when the focus is taken away.
    Combo.setFocus();
    PressKey(Qt::Key_F4);
    AwaitAllRows();
    QTest::mouseMove(Grid().viewport(), CellRect(2, 1).center());
    QTest::mouseMove(Grid().viewport(), CellRect(3, 1).center());
    ASSERT_EQ(Grid().ActiveNode(), 3);
    Next.setFocus();
    EXPECT_EQ(Value(), u"B01"_s);
    EXPECT_EQ(Combo.Text(), u"B01 - Banana"_s);
    EXPECT_EQ(Codes(), u"B01"_s);
}

TEST_F(LookupComboBox, TheListStartsAtTheValueAndTheKeysMoveInIt)
{
    // Three visible rows also set the length of a page for the PageUp and PageDown steps below.
    Combo.Properties().SetDropDownRows(3);
    Combo.SetEditValue(u"B01"_s);
    ClickButton(DropDownButtonTag);
    AwaitAllRows();
    // A01 and A02 sort before the value and are not listed.
    EXPECT_EQ(Codes(), u"B01 B02 C01 C02 O01 X01"_s);
    EXPECT_TRUE(Grid().GetCellValue(0, 0).IsDistinct);
    EXPECT_EQ(Grid().GetNodeText(3, 1), u"(brez)"_s);
    EXPECT_EQ(Grid().GetNodeText(1, 2), u"12,00"_s);

    // Without a focused row, each key starts at the first.
    for (const auto& [key, modifiers] :
        std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{{Qt::Key_Up, {}}, {Qt::Key_Down, {}},
            {Qt::Key_PageUp, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_Home, Qt::ControlModifier}}) {
        Grid().SetActiveNode(TVoGrid::NoNode);
        PressKey(key, modifiers);
        EXPECT_EQ(Grid().ActiveNode(), 0) << key;
    }
    // The moves follow on from each other over nodes 0 to 5. Up stays at 0, PageDown goes to 3,
    // and the next one stops at 5 instead of 6; after Ctrl+Home and Ctrl+End, PageUp goes from 5
    // to 2 and Down to 3.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, int> moves[] = {{Qt::Key_Up, {}, 0}, {Qt::Key_PageDown, {}, 3},
        {Qt::Key_PageDown, {}, 5}, {Qt::Key_Home, Qt::ControlModifier, 0}, {Qt::Key_End, Qt::ControlModifier, 5},
        {Qt::Key_PageUp, {}, 2}, {Qt::Key_Down, {}, 3}};
    for (const auto& [key, modifiers, node] : moves) {
        PressKey(key, modifiers);
        EXPECT_EQ(Grid().ActiveNode(), node) << key;
        // Each move also has to scroll its row into view, as only three of the six fit.
        EXPECT_TRUE(Grid().viewport()->rect().contains(CellRect(node, 0))) << key;
    }
    // Enter now does two things: it takes node 3, which is C02, and passes the focus on.
    Combo.FocusNextOnEnter = true;
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Value(), u"C02"_s);
    EXPECT_TRUE(Next.Focused());
}

TEST_F(LookupComboBox, TheValueIsHighlightedWhereverTheOrderPutsIt)
{
    // With the price as display value the list no longer begins with the value's own row. B02 and
    // C01 stand ahead of O01, so the highlight belongs on node 2 and cannot simply go to the first
    // row.
    UseSource([](TVoDataSourceInfo& source) { source.DisplayValue = u"[anPrice]"_s; });
    Combo.SetEditValue(u"O01"_s);
    PressKey(Qt::Key_F4);
    EXPECT_EQ(Codes(), u"B02 C01 O01 X01"_s);
    EXPECT_EQ(Grid().ActiveNode(), 2);
}

TEST_F(LookupComboBox, AValueThatShowsNoTextDropsDownToTheWholeList)
{
    // The new row has an empty name, so with acName as display value the combo box shows nothing
    // although it has a value.
    Server.RunScript(u"insert tItem (anQId, acCode, acName) values (9, 'E01', '')"_s);
    UseSource([](TVoDataSourceInfo& source) { source.DisplayValue = u"[acName]"_s; });
    Combo.Properties().SetDropDownRows(10);
    Combo.SetEditValue(u"E01"_s);
    ASSERT_EQ(Combo.Text(), u""_s);
    PressKey(Qt::Key_F4);
    AwaitAllRows();
    // An empty text gives the list no place to start from, so it has all nine rows, the fixture's
    // eight and E01.
    EXPECT_EQ(Codes(), u"A01 A02 B01 B02 C01 C02 E01 O01 X01"_s);
    PressKey(Qt::Key_Escape);
    // The empty editor is not taken for an erased one: nothing was typed, and the value stays.
    EXPECT_EQ(Value(), u"E01"_s);
}

TEST_F(LookupComboBox, ErasingOpensNoPopupAndAnEmptyTextIsTheEmptyValue)
{
    Combo.SetEditValue(u"B01"_s);
    // This one key empties the editor, as the check of the value after Enter confirms.
    PressKey(Qt::Key_Backspace);
    // The lookup still runs for the empty text and fetches all eight rows, but behind a closed
    // popup.
    ASSERT_TRUE(WaitFor([&] { return Grid().NodeCount() == 8; }));
    EXPECT_FALSE(Combo.DroppedDown());
    PressKey(Qt::Key_Return);
    // An erased text gives an empty string, whereas Clear gives null.
    EXPECT_EQ(Combo.EditValue(), QVariant(u""_s));

    QGuiApplication::clipboard()->setText(u"blue"_s);
    // Pasting counts as typing: it starts a lookup and opens the popup, here with a match on the
    // name.
    PressKey(Qt::Key_V, Qt::ControlModifier);
    Search({});
    EXPECT_EQ(Codes(), u"B02"_s);
}

TEST_F(LookupComboBox, ErasingAnOpenListForgetsItsRowAndListsEverything)
{
    Combo.SetEditValue(u"B01"_s);
    Combo.SelectAll();
    Search(u"a"_s);
    ASSERT_EQ(Grid().ActiveNode(), 0);
    // The longer timeout leaves a gap between the key and the query, in which the next checks can
    // see that the old row is dropped at once.
    Combo.Lookup().TypingTimeout = 250;
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(Grid().ActiveNode(), TVoGrid::NoNode);
    EXPECT_EQ(Provider().GetRecNo(), 0);
    ASSERT_TRUE(WaitFor([&] { return Grid().NodeCount() == 8; }));
    // The arriving rows must not bring a highlight back. With one, the Enter below would take a
    // row and not the empty text.
    EXPECT_EQ(Grid().ActiveNode(), TVoGrid::NoNode);
    EXPECT_TRUE(Combo.DroppedDown());
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Combo.EditValue(), QVariant(u""_s));
}

TEST_F(LookupComboBox, AValueFromOutsideIsLookedUpOrRefused)
{
    int changes = 0;
    Combo.Properties().OnEditValueChanged = [&](TCustomEdit&) { ++changes; };
    EXPECT_EQ(Combo.SetEditValueEx(u"A02"_s, true, true), lvsChanged);
    EXPECT_EQ(Combo.Text(), u"A02 - Apricot"_s);
    EXPECT_EQ(Server.Requests(u"tItem"_s).size(), 1U);
    EXPECT_EQ(CloseUps, 1);
    EXPECT_EQ(Combo.SetEditValueEx(u"A02"_s, false, true), lvsNotChanged);
    // The value stays A02 but its row on the server differs now, and that alone makes the same
    // call report a change. OnEditValueChanged is not raised for it, as the count of one below
    // shows.
    Server.RunScript(u"update tItem set anPrice = 9 where acCode = 'A02'"_s);
    EXPECT_EQ(Combo.SetEditValueEx(u"A02"_s, false, true), lvsChanged);

    // Clears the flag left by the calls above, so that the check after the throw speaks for the
    // refused value alone.
    Combo.ResetLookupValueChanged();
    EXPECT_THROW(Combo.SetEditValue(u"nope"_s), EEditValidationError);
    EXPECT_EQ(Value(), u"A02"_s);
    EXPECT_EQ(Combo.Text(), u"A02 - Apricot"_s);
    EXPECT_FALSE(Combo.LookupValueChanged());
    EXPECT_EQ(changes, 1);

    Combo.Clear();
    EXPECT_TRUE(VarIsNull(Combo.EditValue()));
    EXPECT_EQ(Grid().NodeCount(), 0);

    // From here on no request may reach the server: an unknown value is taken as it is, first
    // because the last argument is false, then because automatic lookup is off.
    Server.ClearRequests();
    const int closeUps = CloseUps;
    EXPECT_EQ(Combo.SetEditValueEx(u"nope"_s, false, false), lvsChanged);
    EXPECT_EQ(Value(), u"nope"_s);
    EXPECT_EQ(CloseUps, closeUps);
    Combo.DisableAutoLookup();
    Combo.SetEditValue(u"none"_s);
    EXPECT_EQ(Combo.Text(), u"none"_s);
    EXPECT_THAT(Server.Requests(), IsEmpty());
}

TEST_F(LookupComboBox, ANumericKeyIsFoundByItsTextAndFreeTextIsNoKey)
{
    UseSource([](TVoDataSourceInfo& source) {
        source.ResultField = u"anQId"_s;
        source.FreeEntryModes = TVoFreeEntryMode::feUnbound;
    });
    // The text is matched against the name, and the value becomes the row's numeric key, 3, while
    // the editor shows the usual display text.
    Combo.SetText(u"Banana"_s);
    EXPECT_EQ(Value(), u"3"_s);
    EXPECT_EQ(Combo.Text(), u"B01 - Banana"_s);

    Combo.SelectAll();
    Search(u"zz"_s);
    PressKey(Qt::Key_Return);
    // "zz" cannot be a value of the numeric key field, so the free text stays in the editor over a
    // null value.
    EXPECT_TRUE(VarIsNull(Combo.EditValue()));
    EXPECT_EQ(Combo.Text(), u"zz"_s);
}

TEST_F(LookupComboBox, OnCloseUpTakesAChoiceBack)
{
    Combo.SetEditValue(u"B01"_s);
    // Undo and an exception from the handler count alike, as a refusal of the choice.
    const TEditEvent handlers[] = {[&](TCustomEdit&) { Combo.Undo(); }, [](TCustomEdit&) { throw EAbort(u"No"_s); }};
    for (const TEditEvent& handler : handlers) {
        Combo.Properties().OnCloseUp = handler;
        Combo.SelectAll();
        Search(u"ap"_s);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(Combo.Text(), u"B01 - Banana"_s);
        // A value set by code passes through the same handler, is taken back too, and is therefore
        // reported as not changed. The provider has to return to the row of B01 as well, or it
        // would disagree with the value.
        EXPECT_EQ(Combo.SetEditValueEx(u"A01"_s, true, true), lvsNotChanged);
        EXPECT_EQ(Value(), u"B01"_s);
        EXPECT_EQ(Provider().GetResultValue(), QVariant(u"B01"_s));
    }
}

TEST_F(LookupComboBox, ARefusedFocusLossLeavesTheNextOneToTheStateOfThePopupThen)
{
    AllowFreeEntry();
    Combo.SetEditValue(u"B01"_s);
    Search(u"zz"_s);
    Combo.Properties().OnValidate = [](TCustomEdit&, TEditValidation& validation) {
        validation = {{}, true, u"Ni na zalogi."_s};
    };
    Next.setFocus(Qt::OtherFocusReason);
    // The focus does not come back within setFocus, so the test has to wait for it.
    ASSERT_TRUE(WaitFor([&] { return Combo.Focused(); }));
    EXPECT_THAT(TakeShownErrors(), ElementsAre(u"Ni na zalogi."_s));

    Combo.Properties().OnValidate = {};
    Search(u"ap"_s);
    // F4 closes the popup that the search opened. The refused focus loss came with an open popup;
    // if that state were still remembered, the next loss would take the row A01 and not the text
    // "ap".
    PressKey(Qt::Key_F4);
    ASSERT_FALSE(Combo.DroppedDown());
    QStringList closeUps;
    Combo.Properties().OnCloseUp = [&](TCustomEdit&) { closeUps << Value(); };
    Next.setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    EXPECT_EQ(Value(), u"ap"_s) << "with the popup closed, free entry keeps the text";
    EXPECT_EQ(closeUps, QStringList{u"ap"_s});
}

TEST_F(LookupComboBox, APressBesideThePopupIsOverWithoutARelease)
{
    // The press may land on another program's window, which comes to the front and takes the release. The
    // off-screen platform always has a window of ours in front, so the test tells what Qt tells when it has not.
    QAction& action = *new QAction(Form.get());
    action.setShortcut(Qt::Key_F9);
    Form->addAction(&action);
    int actionsRun = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++actionsRun; });
    // Each of these has to end the press without a release: the held-back OnCloseUp comes at once,
    // and the focus loss that follows counts as one with a closed popup.
    const std::pair<const char*, std::function<void()>> pressEnds[] = {
        {"the application loses the focus",
            [] {
                QEvent deactivated(QEvent::ApplicationDeactivate);
                QCoreApplication::sendEvent(qApp, &deactivated);
            }},
        {"a key is pressed", [] { PressKey(Qt::Key_Left); }},
        {"a key that an action takes is pressed",
            [&] {
                // Qt tries shortcuts before it delivers a key press to the focused widget, so F9
                // does not reach the editor as an ordinary key. The action still has to run, and
                // once only.
                PressKey(Qt::Key_F9);
                EXPECT_EQ(actionsRun, 1);
            }},
    };
    AllowFreeEntry();
    QStringList closeUps;
    Combo.Properties().OnCloseUp = [&](TCustomEdit&) { closeUps << Value(); };
    for (const auto& [name, endPress] : pressEnds) {
        SCOPED_TRACE(name);
        TypeOver(u"B01"_s, u"ap"_s);
        closeUps.clear();
        const QPoint beside(40, 5);
        PressOnPopup(beside);
        endPress();
        EXPECT_EQ(closeUps, QStringList{u"B01"_s}) << "the popup has closed";
        Next.setFocus(Qt::MouseFocusReason);
        ProcessEvents();
        EXPECT_EQ(Value(), u"ap"_s) << "with the popup closed, free entry keeps the text";
        EXPECT_EQ(closeUps, (QStringList{u"B01"_s, u"ap"_s}));
        // The late release comes after the checks, so that the next round starts with the button
        // up.
        QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, beside);
    }
}

TEST_F(LookupComboBox, APressBesideThePopupIsOverWhenThePopupOpensAgain)
{
    Combo.SetEditValue(u"B01"_s);
    Search(u"ap"_s);
    QStringList seen;
    Combo.Properties().OnInitPopup = [&](TCustomEdit&) { seen << u"opens"_s; };
    Combo.Properties().OnCloseUp = [&](TCustomEdit&) { seen << Value(); };
    const QPoint beside(40, 5);
    PressOnPopup(beside);
    Combo.DropDown();
    ASSERT_TRUE(WaitFor([&] { return Combo.DroppedDown(); }));
    // OnCloseUp for the first popup was waiting for the release. Opening again has to deliver it
    // first, or the host would hear of a second popup before the first had ended.
    EXPECT_EQ(seen, (QStringList{u"B01"_s, u"opens"_s})) << "the popup that the press closed, then the new one";
    PressKey(Qt::Key_Escape);
    // This release belongs to a press that is already over and must add no further event.
    QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(seen, (QStringList{u"B01"_s, u"opens"_s, u"B01"_s})) << "once for each popup";
}

/// Meta comes as Super on X and Wayland.
constexpr std::pair<const char*, Qt::Key> ModifierKeys[] = {{"Shift", Qt::Key_Shift}, {"Ctrl", Qt::Key_Control},
    {"Alt", Qt::Key_Alt}, {"AltGr", Qt::Key_AltGr}, {"Meta", Qt::Key_Meta}, {"Super", Qt::Key_Super_L}};

TEST_F(LookupComboBox, AModifierAloneLeavesAPressBesideThePopupUnderWay)
{
    AllowFreeEntry();
    QStringList seen;
    Combo.Properties().OnCloseUp = [&](TCustomEdit&) {
        seen << Value() + (Combo.LookupValueChanged() ? u" changed"_s : QString());
    };
    for (const auto& [name, modifier] : ModifierKeys) {
        SCOPED_TRACE(name);
        TypeOver(u"B01"_s, u"ap"_s);
        seen.clear();
        // The press is a click into the next control, which takes the focus before the button is up.
        const QPoint point = Next.mapTo(Form.get(), QPoint(5, 5));
        PressOnPopup(point);
        // Unlike the Left key in an earlier test, a modifier does not end the press. OnCloseUp
        // stays held back, and the focus loss is decided as with the popup open: the value is A01,
        // where an ended press would leave "ap".
        QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), modifier, QString(), Qt::NoModifier);
        EXPECT_THAT(seen, IsEmpty());
        Next.setFocus(Qt::MouseFocusReason);
        QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, {}, point);
        ProcessEvents();
        EXPECT_EQ(Value(), u"A01"_s) << "the highlighted row, as the popup was open";
        EXPECT_EQ(seen, QStringList{u"A01 changed"_s});
    }
}

TEST_F(LookupComboBox, AFocusLossDuringTheChoiceDoesNotDecideTheEntryAgain)
{
    Combo.SetEditValue(u"B01"_s);
    Search(u"ap"_s);
    int validations = 0;
    Combo.Properties().OnValidate = [&](TCustomEdit&, TEditValidation&) {
        ++validations;
        // The focus leaves while Enter's choice is still being validated. That nested loss must
        // not settle the entry a second time, which would show as a second validation.
        Next.setFocus(Qt::OtherFocusReason);
    };
    PressKey(Qt::Key_Return);
    ProcessEvents();
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(Value(), u"A01"_s);
    EXPECT_TRUE(Next.hasFocus());
}

TEST_F(LookupComboBox, ARowThatValidationRejectsTellsTheUserWhy)
{
    Combo.Properties().OnValidate = [](TCustomEdit&, TEditValidation& validation) {
        // DisplayValue arrives here as the row's code, not its display text. A01 is rejected with
        // a message, while A02 is replaced by C01, whose row is then looked up for the editor's
        // text.
        if (validation.DisplayValue == u"A01"_s)
            validation = {{}, true, u"Ni na zalogi."_s};
        else if (validation.DisplayValue == u"A02"_s)
            validation.DisplayValue = u"C01"_s;
    };
    Combo.SetEditValue(u"B01"_s);
    Search(u"ap"_s);
    ClickRow(0);
    ProcessEvents();
    EXPECT_THAT(TakeShownErrors(), ElementsAre(u"Ni na zalogi."_s));
    EXPECT_EQ(Combo.Text(), u"B01 - Banana"_s);

    Search(u"ap"_s);
    ClickRow(1);
    EXPECT_EQ(Combo.Text(), u"C01 - Češnja"_s);

    // Enter may be let through unchecked, a click not.
    Combo.Properties().ValidateOnEnter = false;
    Search(u"ap"_s);
    // Enter now takes the A01 that the click was refused, because the handler is skipped; the
    // click after it still turns A02 into C01.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Combo.Text(), u"A01 - Apple"_s);
    Search(u"ap"_s);
    ClickRow(1);
    EXPECT_EQ(Combo.Text(), u"C01 - Češnja"_s);
}

TEST_F(LookupComboBox, AValueThatCannotBeStoredIsTakenBackBeforeOnCloseUp)
{
    Combo.SetEditValue(u"B01"_s);
    Combo.OnPost = [] { throw Exception(u"Locked"_s); };
    QString seenByHost;
    // Appending makes a repeated event visible: two calls would leave "B01B01".
    Combo.Properties().OnCloseUp = [&](TCustomEdit&) { seenByHost += Value(); };
    // With the timer out of play, the lookup, the choice and the failing store all happen within
    // the one Enter.
    Combo.Lookup().TypingTimeout = Never;
    TypeText(u"ap"_s);
    PressKey(Qt::Key_Return);
    EXPECT_THAT(TakeShownErrors(), ElementsAre(u"Locked"_s));
    EXPECT_EQ(seenByHost, u"B01"_s);
    EXPECT_EQ(Combo.Text(), u"B01 - Banana"_s);
}

TEST_F(LookupComboBox, OnlyAnEnterThatFindsNoPopupGoesToTheDefaultButton)
{
    TForm dialog;
    auto& combo = *new TVoLookupComboBox(&dialog);
    combo.Lookup().SetDataSource(u"Items"_s);
    auto& button = *new TnvcxButton(&dialog);
    button.Default = true;
    int clicks = 0;
    button.OnClick = [&](auto&...) { ++clicks; };
    ShowActive(dialog);
    combo.setFocus();

    Search(combo, u"ap"_s);
    // This Enter is used up by the open popup, which takes its row. Only the next one finds no
    // popup and reaches the default button.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

TEST_F(LookupComboBox, IsEditedAtTheLeftUnlessItShowsADisplayValue)
{
    // This one starts without a data source, so it has no display value. Its text moves to the
    // left while it has the focus and back to the right when the focus goes; once a source is set,
    // it stays at the right even while focused.
    TVoLookupComboBox& combo = *new TVoLookupComboBox(Form.get());
    const auto isAtRight = [&] { return combo.InnerEdit().alignment().testFlag(Qt::AlignRight); };
    combo.Properties().Alignment = Qt::AlignRight;
    combo.show();
    combo.setFocus();
    EXPECT_FALSE(isAtRight());
    Next.setFocus();
    EXPECT_TRUE(isAtRight());

    combo.Lookup().SetDataSource(u"Items"_s);
    combo.setFocus();
    EXPECT_TRUE(isAtRight());
}

TEST_F(LookupComboBox, AReadOnlyOneTakesValuesOnlyFromOutside)
{
    Combo.SetReadOnly(true);
    Combo.SetEditValue(u"B01"_s);
    PressKey(Qt::Key_F4);
    // The second row is B02; the list opens and can be clicked, but the value does not follow.
    ClickRow(1);
    EXPECT_EQ(Combo.Text(), u"B01 - Banana"_s);
    for (const Qt::Key ending : {Qt::Key_Return, Qt::Key_Tab}) {
        Combo.setFocus();
        PressKey(Qt::Key_F4);
        AwaitAllRows();
        // Moves the highlight off the row of the value, so that an ending which did take a row
        // would show.
        PressKey(Qt::Key_Down);
        PressKey(ending);
        EXPECT_EQ(Value(), u"B01"_s) << ending;
    }
}

TEST_F(LookupComboBox, AFailedLookupIsReportedAndLeavesNoPopup)
{
    Search(u"a"_s);
    Server.Fail({u"tItem"_s}, 50000, u"No access"_s);
    // The popup is open with the rows for "a" when the query for "ap" fails, so it has to close on
    // old rows.
    TypeText(u"p"_s);
    ASSERT_TRUE(WaitFor([&] { return !Combo.DroppedDown(); }));
    EXPECT_THAT(
        TakeShownErrors(), ElementsAre(::testing::Truly([](auto text) { return text.contains(u"No access"); })));

    // Here the lookup fails before any query, as the source's name is not registered, and F4 opens
    // nothing.
    Combo.Lookup().SetDataSource(u"Missing"_s);
    PressKey(Qt::Key_F4);
    EXPECT_THAT(TakeShownErrors(), ElementsAre(u"Vir podatkov 'Missing' ni globalno registriran."_s));
    EXPECT_FALSE(Combo.DroppedDown());
}

TEST_F(LookupComboBox, TheFirstClickSelectsAllAndADoubleClickAsksToEditTheList)
{
    Combo.SetEditValue(u"B01"_s);
    // The focus has to leave first, because it is the click bringing it back that selects the
    // whole text.
    Next.setFocus();
    Click(Combo.InnerEdit());
    EXPECT_EQ(Combo.InnerEdit().selectedText(), Combo.Text());

    QString edited;
    Combo.Properties().OnLookupEdit = [&](auto&, const TVoDataSourceInfo& source) {
        // The pointer is set only while the event runs; after the double click it is null again.
        EXPECT_EQ(CurrentDblClickLookupComboBox(), &Combo);
        edited = source.Name + Provider().GetDisplayValue();
    };
    DoubleClick(Combo.InnerEdit());
    EXPECT_EQ(edited, u"ItemsB01 - Banana"_s);
    EXPECT_FALSE(CurrentDblClickLookupComboBox());

    // The handler runs with "zz" still waiting for its lookup. Validation finds no row, returns
    // false and empties the editor, yet the value stays B01.
    Combo.OnDblClick = [&](TCustomEdit&) { EXPECT_FALSE(Combo.ValidateEdit(false)); };
    Combo.Lookup().TypingTimeout = Never;
    Combo.SetEditingText(u"zz"_s);
    DoubleClick(Combo.InnerEdit());
    EXPECT_EQ(Combo.Text(), u""_s);
    EXPECT_EQ(Value(), u"B01"_s);
}

TEST_F(LookupComboBox, ItsLabelIsMadeOnDemandAndTravelsWithIt)
{
    TVoEditLabel& label = Combo.EditLabel();
    label.SetVisible(false);
    Combo.SetCaption(u"Artikel"_s);
    // Neither asking for the label nor setting a caption makes its control while it is hidden.
    EXPECT_EQ(label.Control(), nullptr);

    label.SetVisible(true);
    Combo.move(200, 100);
    // QRect::right() is the last pixel inside, so one is added: the label ends at 197, three
    // pixels left of the combo box at 200.
    EXPECT_EQ(label.Control()->geometry().right() + 1, 197);
    EXPECT_TRUE(label.Control()->isVisible());
    label.SetPosition(TVoEditLabelPosition::elpBelow);
    // The combo box is 21 high and stands at (200, 100), so 100 + 21 + 3 gives 124; the label
    // starts one pixel in from its left edge.
    EXPECT_EQ(label.Control()->pos(), QPoint(201, 124));
    label.SetColor(clRed);
    EXPECT_EQ(label.Control()->TextColor(), clRed);
    label.SetVisible(false);
    EXPECT_FALSE(label.Control()->isVisible());
}

TEST_F(LookupComboBox, ASkinGivesItsLabelTheCaptionsTextColour)
{
    Combo.SetCaption(u"Artikel"_s);
    TVoEditLabel& label = Combo.EditLabel();
    // The skin has to replace this conspicuous font with its own label font.
    label.SetFont(QFont(u"Courier"_s, 30));
    TnvSkinController controller;
    controller.Skin.EditorStyle.Caption.Font.Color = clRed;
    controller.Skin.EditorStyle.CaptionTransparent = false;
    controller.ApplySkinToEditor(Combo);

    EXPECT_EQ(label.Control()->TextColor(), clRed);
    EXPECT_FALSE(label.Control()->Transparent());
    EXPECT_EQ(label.Font(), SkinDefaults().Font(TnvSkinFontGroup::sfgLabel));
}

} // namespace
} // namespace korvale
