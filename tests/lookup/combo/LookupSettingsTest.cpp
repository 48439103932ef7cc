/*
 * Tests how a lookup combo box takes its settings: which data source it uses, what that does to
 * its buttons and text, and how global handlers, shortcuts and the control menu act on it. A test
 * sets up the combo box of the shared form, drives it through real key and mouse events or its
 * properties, and then reads back rows, button tags, text or recorded calls. Handlers go into one
 * registry for the whole process, so the fixture empties it after each test. Key events go to the
 * form's window rather than to the editor, so they take the same route through focus as a user's
 * keys.
 */
#include "dataset/MemoryTable.h"
#include "lookup/combo/ComboFixture.h"
#include "lookup/globals/ControlMenu.h"

#include <QMessageBox>

namespace korvale {
namespace {

using namespace fixtures;
using enum TVoGlobalEventHandlerMode;
using ::testing::ElementsAre;

class LookupSettings : public TComboTest {
protected:
    // The handlers registered by tests capture local variables by reference. Left in the registry,
    // they would be called in the next test with references to variables that are gone.
    ~LookupSettings() override { GlobalEventHandlerRegistry() = {}; }

    // Sends only a press or only a release, so a key stays down until a second call with false.
    // That lets a test hold several modifiers while it clicks.
    void SetKeyDown(Qt::Key key, bool isDown)
    {
        QTest::simulateEvent(Form->windowHandle(), isDown, key, {}, {}, false);
    }

    /// With Shift and Ctrl held.
    void ChooseFromMenu(int item)
    {
        // The control button is there only while both keys are down, so a caller presses them with
        // SetKeyDown first.
        ClickButton(ControlButtonTag);
        // The item is an index into the menu's actions, counted from 0. It is clicked by its
        // position, whether or not it is enabled.
        QMenu& menu = LookupControlMenu();
        const QPoint point = menu.actionGeometry(menu.actions()[item]).center();
        // A menu triggers the action under the pointer, so the pointer is moved there before the
        // click.
        QTest::mouseMove(menu.windowHandle(), point);
        Click(menu, point);
    }
};

TEST_F(LookupSettings, DefinitionsHaveUniqueNamesAndOneCanBeTheDataSource)
{
    TMemoryTable units;
    units.FieldDefs().Add(u"acUnit"_s, TFieldType::ftString, 5);
    units.Open();
    units.AddRows({{u"kg"_s}, {u"kos"_s}, {u"m"_s}});

    TnvVoLookup& lookup = Combo.Lookup();
    TVoCustomDataSourceDefs& definitions = lookup.CustomDataSourceDefs();
    definitions.Add();
    TVoCustomDataSourceDef& definition = definitions.Add();
    EXPECT_EQ(definition.Name(), u"DataSource2"_s);
    // Names are compared without regard to case: the first definition already holds DataSource1,
    // so this spelling of it is taken.
    EXPECT_THROW(definition.SetName(u"datasource1"_s), EVoError);
    EXPECT_THROW(definition.SetSQL(u"select 1\r\nfrom t"_s), EVoError);
    // No definition has this name yet. The same call works below, after the rename.
    EXPECT_THROW(lookup.SetCustomDataSource(u"Units"_s), EVoError);
    definition.SetKeyFields(u"a;b"_s);
    // Key fields are written with semicolons but handed on with bars: a;b becomes a|b.
    EXPECT_EQ(definition.DataSourceInfo().KeyFields, u"a|b"_s);

    definition.SetName(u"Units"_s);
    // The name is found in any case, and the lookup then reports it as the definition spells it,
    // Units.
    lookup.SetCustomDataSource(u"units"_s);
    // The fields a and b from above do not exist in the data set, whose one field is acUnit.
    definition.SetKeyFields({});
    definition.SetSource(TVoDataSource::dsDataSet);
    definition.SetDataSet(&units);
    definition.SetSearchFields(u"acUnit"_s);
    definition.Columns().Add().SetFieldName(u"acUnit"_s);
    EXPECT_EQ(lookup.CustomDataSource(), u"Units"_s);
    Search(u"k"_s);
    EXPECT_EQ(Codes(), u"kg kos"_s);

    // Assigned before the definition is deleted, to show that the copy keeps a definition and grid
    // columns of its own.
    const auto copy = std::make_shared<TVoLookupComboBoxProperties>();
    copy->Assign(Combo.Properties());
    // Index 1 is the second definition, the one in use. The reference to it must not be used from
    // here on; the lookup falls back to Unassigned and closes its list.
    definitions.Delete(1);
    EXPECT_EQ(lookup.DataSource(), u"Unassigned"_s);
    EXPECT_FALSE(Combo.DroppedDown());
    EXPECT_EQ(copy->Lookup().DataSourceOrigin(), u"Units"_s);
    // A column is found with a table prefix and in any case, so t.ACUNIT leads to the column
    // acUnit.
    EXPECT_EQ(copy->Lookup().Grid()->GetColumnIndexByFieldName(u"t.ACUNIT"_s), 0);
}

TEST_F(LookupSettings, ACopyOfTheLookupQueriesItsDefinitionsAsTheOriginalDoes)
{
    TVoCustomDataSourceDef& definition = Combo.Lookup().CustomDataSourceDefs().Add();
    definition.SetSQL(u"select t.acCode as Code, t.acName as Name from tItem t"_s);
    definition.SetSearchFields(u"Code"_s);
    // Code is only an alias of the select list, which SQL does not let a where clause of the same
    // query use. The mapping names the column behind it, and the copy needs it as much as the
    // original.
    definition.SetSQLFieldMappings(u"Code=t.acCode"_s);
    definition.Columns().Add().SetFieldName(u"Code"_s);
    Combo.Lookup().SetCustomDataSource(definition.Name());

    const auto properties = std::make_shared<TVoLookupComboBoxProperties>();
    properties->Assign(Combo.Properties());
    // The form is the parent and frees the combo box, so the test does not delete it.
    TVoLookupComboBox& copy = *new TVoLookupComboBox(properties, Form.get());
    copy.setGeometry(100, 40, 220, 21);
    copy.show();
    copy.setFocus();
    Search(copy, u"b"_s);
    // Checked before the grid, so that a query that failed is reported as such and not just as a
    // missing row.
    EXPECT_TRUE(TakeShownErrors().isEmpty());
    EXPECT_EQ(copy.Lookup().Grid()->GetNodeText(0, 0), u"B01"_s);
}

TEST_F(LookupSettings, TheDataSourceDecidesTheButtonsAndTheText)
{
    Combo.SetEditValue(u"B01"_s);
    Combo.Properties().AddButton({.Tag = LastingButtonTag});
    Combo.Properties().AddButton({.Tag = 1});
    UseSource([](TVoDataSourceInfo& source) {
        source.HiddenButtons = TVoLookupButton::btDropDown;
        source.DisplayValue = u"[acName]"_s;
    });
    // The drop-down button is missing while the source hides it, and comes back in its place
    // before the custom button once the source changes. The lasting button stays first through
    // both.
    EXPECT_THAT(ButtonTags(), ElementsAre(LastingButtonTag, CustomButtonTag));
    EXPECT_EQ(Combo.Text(), u"Banana"_s);

    // What was typed against the list before is dropped with that list.
    Search(u"c"_s);
    Combo.Lookup().SetDataSource(u"ITEMS"_s);
    EXPECT_EQ(Combo.Lookup().DataSource(), u"Items"_s);
    EXPECT_THAT(ButtonTags(), ElementsAre(LastingButtonTag, DropDownButtonTag, CustomButtonTag));
    EXPECT_FALSE(Combo.DroppedDown());
    // Text and value are checked in one string: the text B01 - Banana followed by the value B01.
    // The typed c is gone, and the text follows the new source's own display format again.
    EXPECT_EQ(Combo.Text() + Value(), u"B01 - BananaB01"_s);
}

TEST_F(LookupSettings, AGlobalButtonHandlerFollowsOrReplacesTheControlsOwn)
{
    QString calls;
    Combo.Properties().OnButtonClick = [&](TCustomEdit&, int) { calls += u"own "_s; };
    // The first pass adds "own global ", the second only "global ", as an overriding handler keeps
    // the control's own from running. The second registration also takes the place of the first,
    // or global would appear once more.
    for (const auto mode : {ghmChain, ghmOverride}) {
        GlobalEventHandlerRegistry().RegisterHandler_PropertiesOnButtonClick(
            [&](TCustomEdit&, int) { calls += u"global "_s; }, mode);
        ClickButton(CustomButtonTag);
    }
    // With the default refused before the click, neither handler runs, so the last click adds
    // nothing to the calls.
    Combo.Properties().OnBeforeButtonClick = [](TCustomEdit&, int, bool& allowDefault) { allowDefault = false; };
    ClickButton(CustomButtonTag);
    EXPECT_EQ(calls, u"own global global "_s);
}

TEST_F(LookupSettings, AShortcutReachesTheHostOnceAndTheEditorToo)
{
    QList<TShortCut> shortCuts;
    GlobalEventHandlerRegistry().RegisterHandler_PropertiesOnGlobalShortCut(
        [&](TVoCustomLookupComboBox&, TShortCut shortCut) { shortCuts << shortCut; });
    Search(u"b"_s);
    PressKey(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    PressKey(Qt::Key_F1, Qt::ControlModifier);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A was reported to the host and still selected the text in the editor.
    EXPECT_EQ(Combo.InnerEdit().selectedText(), u"b"_s);
    Next.setFocus();
    PressKey(Qt::Key_B, Qt::ControlModifier);
    // Two of the four keys are reported: Ctrl+Shift+F and Ctrl+A. Ctrl+F1 is not, nor is Ctrl+B,
    // pressed when the focus had left the combo box.
    EXPECT_THAT(shortCuts, ElementsAre(0x6046, 0x4041));
}

enum class TPlatform { Linux, Windows, Other };

#if defined(Q_OS_WIN)
constexpr TPlatform ThisPlatform = TPlatform::Windows;
#elif defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
// Android defines Q_OS_LINUX as well, so it is ruled out above and counts as Other.
constexpr TPlatform ThisPlatform = TPlatform::Linux;
#else
constexpr TPlatform ThisPlatform = TPlatform::Other;
#endif

/// A key as a platform reports it, with the codes of its own that QTest cannot give.
struct TNativeKey {
    const char* Name;
    TPlatform Platform;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    quint32 ScanCode;
    quint32 VirtualKey;
    const char16_t* Text;
    // The key's code plus 0x4000 for Ctrl, 0x2000 for Shift and 0x8000 for Alt: Ctrl+Shift+1 is
    // 0x4000 + 0x2000 + 0x31 = 0x6031. Zero means that the handler must not be called.
    TShortCut Expected;
};

TEST_F(LookupSettings, AShortcutNamesTheKeyNotWhatItTypes)
{
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers ctrlKeypad = Qt::ControlModifier | Qt::KeypadModifier;
    using enum TPlatform;
    // Rows come in pairs that differ in one thing. Scan code 10 gives the digit 1 whether it types
    // ! or &, while the same ! from scan code 61 gives nothing.
    const TNativeKey keys[] = {
        // X and Wayland: the scan code is the keycode, the virtual key the symbol typed.
        {"Shift+1 types !", Linux, Qt::Key_Exclam, ctrlShift, 10, 0x21, u"!", 0x6031},
        {"Shift+0 types )", Linux, Qt::Key_ParenRight, ctrlShift, 19, 0x29, u")", 0x6030},
        {"1 types & on a French layout", Linux, Qt::Key_Ampersand, ctrl, 10, 0x26, u"&", 0x4031},
        {"the keypad's 1", Linux, Qt::Key_1, ctrlKeypad, 87, 0xffb1, u"1", 0},
        {"! of its own key", Linux, Qt::Key_Exclam, ctrlShift, 61, 0x21, u"!", 0},
        {"a letter", Linux, Qt::Key_F, ctrlShift, 41, 0x46, u"F", 0x6046},
        // Windows: the virtual key is the key's.
        {"Windows, Shift+1 types !", Windows, Qt::Key_Exclam, ctrlShift, 0x02, 0x31, u"!", 0x6031},
        {"Windows, the keypad's 1", Windows, Qt::Key_1, ctrlKeypad, 0x4f, 0x61, u"1", 0},
        {"Windows, a letter", Windows, Qt::Key_F, ctrlShift, 0x21, 0x46, u"F", 0x6046},
        {"Windows, AltGr+V types @", Windows, Qt::Key_At, ctrl | Qt::AltModifier, 0x2f, 0x56, u"@", 0xC056},
        // Elsewhere the codes of X mean nothing: only what the key types counts.
        {"elsewhere, the 1 key's code of X", Other, Qt::Key_Exclam, ctrlShift, 10, 0x21, u"!", 0},
        {"elsewhere, a digit typed", Other, Qt::Key_1, ctrl, 18, 0x31, u"1", 0x4031},
    };
    TShortCut seen = 0;
    GlobalEventHandlerRegistry().RegisterHandler_PropertiesOnGlobalShortCut(
        [&](TVoCustomLookupComboBox&, TShortCut shortCut) { seen = shortCut; });
    for (const TNativeKey& key : keys) {
        // A build checks only the rows of its own platform, so a change to the others has to be
        // run there.
        if (key.Platform != ThisPlatform)
            continue;
        // Cleared for each key, or a key that is not reported would pass or fail by the shortcut
        // of the one before.
        seen = 0;
        // Qt asks the window first, as for any key that could be a shortcut.
        for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(
                type, key.Key, key.Modifiers, key.ScanCode, key.VirtualKey, 0, QString::fromUtf16(key.Text));
            QCoreApplication::sendEvent(Form->windowHandle(), &event);
        }
        EXPECT_EQ(seen, key.Expected) << key.Name;
    }
}

TEST_F(LookupSettings, ShiftAndCtrlShowTheControlMenu)
{
    SetKeyDown(Qt::Key_Control, true);
    SetKeyDown(Qt::Key_Shift, true);
    // Another modifier pressed and released in between must not take the control button away.
    SetKeyDown(Qt::Key_Alt, true);
    SetKeyDown(Qt::Key_Alt, false);
    EXPECT_THAT(ButtonTags(), ElementsAre(DropDownButtonTag, CustomButtonTag, ControlButtonTag));

    ChooseFromMenu(1);
    EXPECT_FALSE(LookupControlMenu().actions()[3]->isEnabled());
    ChooseFromMenu(3);
    EXPECT_EQ(Combo.Lookup().MatchMode, TVoMatchMode::mmAnywhere);
    EXPECT_TRUE(Combo.Lookup().MatchHighlight);

    ClickButton(ControlButtonTag);
    // Letting go of either key ends the mode: an open menu closes and the button goes with it.
    SetKeyDown(Qt::Key_Shift, false);
    EXPECT_FALSE(LookupControlMenu().isVisible());
    EXPECT_THAT(ButtonTags(), ElementsAre(DropDownButtonTag, CustomButtonTag));

    // Ctrl is still down from the start, so Shift alone brings the button back.
    SetKeyDown(Qt::Key_Shift, true);
    ChooseFromMenu(5);
    SetKeyDown(Qt::Key_Shift, false);
    SetKeyDown(Qt::Key_Control, false);
    // The box is looked for while it is still open, so showing it must not have blocked the calls
    // above.
    const auto* box = Form->findChild<QMessageBox*>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains(u"ClassName: 'TVoLookupComboBox'") && box->text().contains(u"from tItem"));
}

} // namespace
} // namespace korvale
