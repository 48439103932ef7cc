/*
 * Exercises the stand-alone editors on a form: text, combo, image combo, date, check box and tree.
 * Show puts one editor and a plain line edit into the fixture's form and activates it, so that
 * keys go to the editor and Tab has somewhere to go. Most checks follow an entry from typed text
 * through validation to the edit value, and tell apart what is merely being edited from what has
 * been posted. The later tests tie editors to stored settings and to a dataset record.
 */
#include "controls/base/Form.h"
#include "controls/containers/TreeList.h"
#include "controls/editors/CheckBox.h"
#include "controls/editors/EditDataBinding.h"
#include "controls/editors/LabeledEditors.h"
#include "dataset/DataSource.h"
#include "dataset/MemoryTable.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvale {
namespace {

using namespace fixtures;

class EditorTest : public TWidgetTest {
protected:
    /// Shows a focused editor with a plain control after it.
    template <typename TEdit>
    TEdit& Show()
    {
        // The form owns both controls, so the returned reference holds until the form goes or a
        // test deletes the editor. Call this once per test, since a widget takes just one layout.
        auto* edit = new TEdit(&Form);
        Next = new QLineEdit(&Form);
        auto* column = new QVBoxLayout(&Form);
        column->addWidget(edit);
        column->addWidget(Next);
        ShowActive(Form);
        return *edit;
    }

    // Item indexes follow the list: Celje is 0, Koper 1 and Kranj 2, with nothing selected at
    // first.
    TnvcxLabeledComboBox& ShowCities(TDropDownListStyle style)
    {
        auto& combo = Show<TnvcxLabeledComboBox>();
        combo.Properties().Items = {u"Celje"_s, u"Koper"_s, u"Kranj"_s};
        combo.Properties().DropDownListStyle = style;
        return combo;
    }

    // Declared before the form so that it is destroyed after it, and the format settings stay in
    // force as long as the editors live.
    TScopedFormatSettings Slovenian;
    TForm Form;
    QLineEdit* Next = nullptr;
};

TEST_F(EditorTest, TypingBecomesTheValueOnlyWhenItIsValidated)
{
    auto& edit = Show<TTextEdit>();
    edit.SetEditValue(7);
    int changes = 0;
    int posts = 0;
    edit.Properties().OnEditValueChanged = [&](TCustomEdit&) { ++changes; };
    QObject::connect(&edit, &TCustomEdit::EditValuePosted, [&] { ++posts; });

    // The character joins the 7 in the editing value alone. The edit value is still the number 7,
    // and that is what Escape brings back.
    TypeText(u"ž"_s);
    EXPECT_EQ(edit.EditValue(), QVariant(7));
    EXPECT_EQ(edit.EditingValue(), u"7ž"_s);
    PressKey(Qt::Key_Escape);
    EXPECT_EQ(edit.Text(), u"7"_s);

    TypeText(u"1"_s);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(edit.EditValue(), u"71"_s);
    // Return has already validated 71, so the Tab after it finds nothing new and adds neither a
    // change nor a post.
    EXPECT_EQ(std::pair(changes, posts), std::pair(1, 1));
    EXPECT_TRUE(Next->hasFocus());
}

TEST_F(EditorTest, AnInvalidEntryIsReportedAndKeepsTheFocusAndTheDefaultButtonStill)
{
    auto& edit = Show<TTextEdit>();
    QPushButton ok(&Form);
    ok.setDefault(true);
    ok.show();
    int clicks = 0;
    QObject::connect(&ok, &QPushButton::clicked, [&] { ++clicks; });
    edit.Properties().OnValidate = [](TCustomEdit&, TEditValidation& entry) {
        // The new entry is built completely before it is assigned, so both reads of DisplayValue
        // see what was typed. For x it carries X, the error flag and the message; for a it carries
        // A and no error.
        entry = {entry.DisplayValue.toString().toUpper(), entry.DisplayValue == u"x"_s, u"Ni šifre"_s};
    };

    TypeText(u"x"_s);
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Tab);
    // The focus may come back only after further events have run, so the test polls for it instead
    // of checking at once.
    EXPECT_TRUE(WaitFor([&] { return edit.Focused(); }));
    EXPECT_EQ(TakeShownErrors(), QStringList(2, u"Ni šifre"_s));
    EXPECT_TRUE(VarIsNull(edit.EditValue()));

    TypeText(u"a"_s);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(edit.Text(), u"A"_s);
    // The first Return was refused and did not reach the default button; the one click comes from
    // the accepted entry.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EditorTest, LimitsWhatIsTypedButNotWhatIsSet)
{
    auto& edit = Show<TTextEdit>();
    edit.Properties().MaxLength = 3;
    edit.Properties().CharCase = TEditCharCase::ecUpperCase;
    TypeText(u"č"_s);
    QApplication::clipboard()->setText(u"abcdef"_s);
    // One of the three places is taken by Č, so the paste is cut to its first two letters, in
    // upper case, and the x that follows finds no room.
    PressKey(Qt::Key_V, Qt::ControlModifier);
    TypeText(u"x"_s);
    PostFocusedEdit();
    EXPECT_EQ(edit.EditValue(), u"ČAB"_s);

    // Neither limit applies to a value set by code: six lower-case letters stay as they are. The
    // OnEditing handler then refuses the Backspace, so the editor does not count as modified.
    edit.SetText(u"longer"_s);
    edit.OnEditing = [](bool& canEdit) { canEdit = false; };
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), u"longer"_s);
    EXPECT_FALSE(edit.ModifiedAfterEnter());
}

TEST_F(EditorTest, ButtonsAreFoundByTagAndLeaveTheTextItsRoom)
{
    auto& edit = Show<TTextEdit>();
    TEditProperties& properties = edit.Properties();
    properties.AddButton({.Tag = 43, .Width = 20});
    properties.AddButton({.Tag = 42, .Width = 10, .LeftAlignment = true});
    properties.AddButton({.Tag = 44, .Width = 30, .Enabled = false});
    QList<int> clicked;
    properties.OnButtonClick = [&](TCustomEdit&, int index) { clicked << properties.Buttons->at(index).Tag; };
    // The clicks hit button 42 on the left, 43 on the right and 44 at the far right. The last is
    // disabled and reports nothing.
    for (const int left : {5, edit.width() - 40, edit.width() - 10})
        Click(edit, QPoint(left, 10));
    EXPECT_EQ(clicked, (QList{42, 43}));
    // A border of 2 pixels surrounds the text. On the left the button adds 10, giving 12; on the
    // right 20 and 30 add up to 52, as a disabled button still takes its room.
    EXPECT_EQ(edit.InnerEdit().geometry(), edit.rect().adjusted(12, 2, -52, -2));

    properties.RemoveButtons(42);
    EXPECT_EQ(edit.InnerEdit().x(), 2);
    // Button 44 was at index 2 and moves up when 42 is removed, so indexes must not be kept across
    // a removal, while tags may be.
    EXPECT_EQ(properties.IndexOfButton(44), 1);
}

TEST_F(EditorTest, TheListIsDrivenByKeysWhileTheEditorKeepsTheFocus)
{
    auto& combo = ShowCities(TDropDownListStyle::lsEditList);
    combo.SetItemIndex(0);
    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_Down);
    // Escape undoes the step to Koper along with closing the list, so the combo does not count as
    // modified.
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(combo.DroppedDown() || combo.Modified());

    PressKey(Qt::Key_Down, Qt::AltModifier);
    combo.SelectAll();
    // The selected text is replaced, and kr finds Kranj without regard to case. The list stays
    // open without taking the focus, and Tab then accepts the item and moves on.
    TypeText(u"kr"_s);
    EXPECT_TRUE(combo.Focused() && combo.PopupWindow().isVisible());
    PressKey(Qt::Key_Tab);
    EXPECT_EQ(combo.EditValue(), u"Kranj"_s);
    EXPECT_TRUE(combo.Modified());
    EXPECT_TRUE(Next->hasFocus());
}

TEST_F(EditorTest, AFixedListIsPickedByMouseWheelOrFirstLetters)
{
    auto& combo = ShowCities(TDropDownListStyle::lsFixedList);
    // With a fixed list a click on the editor itself, not just on its button, opens the list.
    Click(combo);
    ASSERT_TRUE(combo.DroppedDown());
    Click(*combo.List().viewport(), combo.List().visualItemRect(combo.List().item(1)).center());
    EXPECT_FALSE(combo.DroppedDown());
    EXPECT_EQ(combo.Text(), u"Koper"_s);
    // A positive turn goes towards the start of the list, from Koper at 1 to Celje at 0.
    TurnWheel(combo, 1);
    EXPECT_EQ(combo.ItemIndex(), 0);
    TypeText(u"kr"_s);
    EXPECT_EQ(combo.Text(), u"Kranj"_s);

    combo.SetReadOnly(true);
    PressKey(Qt::Key_Up);
    EXPECT_EQ(combo.Text(), u"Kranj"_s);
}

TEST_F(EditorTest, AnEditableFixedListCompletesOrRefuses)
{
    auto& combo = ShowCities(TDropDownListStyle::lsEditFixedList);
    TypeText(u"ko"_s);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(combo.Text(), u"Koper"_s);
    TypeText(u"x"_s);
    // Posting from code throws to the caller, whereas a refusal after a key is shown as a message.
    // The last accepted value stays in place.
    EXPECT_THROW(combo.PostEditValue(), EEditValidationError);
    EXPECT_EQ(combo.EditValue(), u"Koper"_s);
}

TEST_F(EditorTest, TheImageComboShowsDescriptionsAndClearsToItsClearValue)
{
    auto& combo = Show<TnvcxLabeledImageComboBox>();
    auto images = std::make_unique<TImageList>();
    combo.Properties().Images = images.get();
    combo.Properties().Items = {{u"P"_s, u"Plačan"_s, 0}, {u"-"_s, u"Brez"_s}};
    combo.Properties().ClearValue = u"-"_s;
    combo.Properties().ClearKey = Qt::Key_Delete;
    // The combo holds a plain pointer to the image list, which is deleted here while still
    // assigned. The grab at the end paints the combo afterwards, so it must have dropped that
    // pointer by then.
    images.reset();
    // With no value yet, Down selects the first item. The edit value is the item's P, while the
    // text is its description.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(std::pair(combo.EditValue(), combo.Text()), std::pair(QVariant(u"P"_s), u"Plačan"_s));
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(combo.Text(), u"Brez"_s);
    combo.grab();
}

TEST_F(EditorTest, ADateIsTypedOrPickedFromTheCalendar)
{
    auto& edit = Show<TnvcxLabeledDateEdit>();
    EXPECT_EQ(edit.GetDate(), TDateTime());
    // The first has the form of a date but no such day exists; the second is a time without a
    // date. Both are refused with the same message.
    for (const QString& wrong : {u"30.2.2024"_s, u"12:30"_s}) {
        edit.SetEditingText(wrong);
        PressKey(Qt::Key_Return);
        EXPECT_EQ(TakeShownErrors(), QStringList{u"Neveljaven datum"_s});
    }
    TypeText(u"28.2.2024"_s);
    edit.SetCalendarFontSize(14);
    Click(edit, edit.ButtonRect(0).center());
    EXPECT_EQ(edit.Calendar().font().pointSize(), 14);
    // The month arrows grow with the calendar's font at its first opening.
    const auto* arrow = edit.Calendar().findChild<QToolButton*>(u"qt_calendar_nextmonth"_s);
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(arrow->font().pointSizeF(), 14);
    EXPECT_EQ(edit.Calendar().verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
    // Down moves one week on. As 2024 is a leap year, seven days after 28 February is 6 March.
    EXPECT_EQ(edit.GetDate(), EncodeDate(2024, 3, 6));

    PressKey(Qt::Key_F4);
    // The last push button in the popup clears the date and closes the calendar.
    Click(*edit.PopupWindow().findChildren<QPushButton*>().last());
    EXPECT_TRUE(VarIsNull(edit.EditValue()) && !edit.DroppedDown());
}

TEST_F(EditorTest, TheCalendarsYearCanBeTypedWithoutLeavingTheEditor)
{
    auto& edit = Show<TnvcxLabeledDateEdit>();
    edit.SetDate(EncodeDate(2024, 3, 14));
    PressKey(Qt::Key_F4);
    Click(*edit.Calendar().findChild<QWidget*>(u"qt_calendar_yearbutton"_s));
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeText(u"1991"_s);
    // One Return both ends the typing of the year and takes the date. Day and month are kept, so
    // 14 March 2024 becomes 14 March 1991.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(edit.GetDate(), EncodeDate(1991, 3, 14));
    EXPECT_TRUE(!edit.DroppedDown() && edit.hasFocus());
}

TEST_F(EditorTest, AnOpenListClosesOnAClickBesideItAndGoesWithItsEditor)
{
    auto& combo = ShowCities(TDropDownListStyle::lsEditList);
    PressKey(Qt::Key_F4);
    PressKey(Qt::Key_Down);
    // The click on the combo's own button must close the list and not open it again. The item
    // reached with Down is dropped, so the index is still -1.
    Click(combo, combo.ButtonRect(0).center());
    EXPECT_FALSE(combo.DroppedDown());
    EXPECT_EQ(combo.ItemIndex(), -1);

    TypeText(u"Ptuj"_s);
    PressKey(Qt::Key_F4);
    // Deleting a child takes it out of its parent's list, so the form will not delete it again.
    // The open popup has to disappear with it.
    delete &combo;
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(EditorTest, TheCheckBoxTogglesThroughItsValues)
{
    auto& box = Show<TnvcxCheckBox>();
    box.SetCaption(u"&Aktiven"_s);
    box.Properties().ValueChecked = u"T"_s;
    box.Properties().ValueUnchecked = u"F"_s;
    box.Properties().AllowGrayed = true;
    box.SetChecked(false);
    const QPoint onBox(6, 10);
    Click(box, onBox);
    EXPECT_EQ(box.EditValue(), u"T"_s);
    // With AllowGrayed the cycle has three steps: F, then T, then null for the grayed state.
    PressKey(Qt::Key_Space);
    EXPECT_TRUE(VarIsNull(box.EditValue()));

    int toggles = 0;
    // Attached after the first two toggles, so the total covers the double-click and the click on
    // the read-only box.
    box.Properties().OnChange = [&](TCustomEdit&) { ++toggles; };
    box.Properties().ChangeOnDblClick = true;
    DoubleClick(box, onBox);
    box.SetReadOnly(true);
    Click(box, onBox);
    EXPECT_EQ(toggles, 3);
}

TEST_F(EditorTest, TheCheckBoxGrowsAwayFromItsAlignedEdge)
{
    for (const Qt::AlignmentFlag alignment : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter}) {
        TnvcxCheckBox box(&Form);
        box.Properties().Alignment = alignment;
        box.setGeometry(200, 0, 30, 21);
        box.SetCaption(u"Davčni zavezanec"_s);
        // The box starts with its edges at 200 and 230. Left alignment holds the 200 and right
        // alignment the 230, while a centred box must hold both and so keeps its width of 30.
        EXPECT_EQ(box.x() == 200, alignment != Qt::AlignRight);
        EXPECT_EQ(box.x() + box.width() == 230, alignment != Qt::AlignLeft);
    }
}

TEST_F(EditorTest, TheCheckBoxShowsTheGlyphOfItsState)
{
    const TColor colors[] = {clRed, clLime, clBlue, clYellow}; // The fourth: unchecked and pressed.
    QImage strip(4 * 10, 10, QImage::Format_RGB32);
    for (int index = 0; index < 4; ++index)
        QPainter(&strip).fillRect(10 * index, 0, 10, 10, ToQColor(colors[index]));
    auto& box = Show<TnvcxCheckBox>();
    box.Properties().Glyph = strip;
    box.Properties().GlyphCount = 4;
    box.Properties().AllowGrayed = true;
    const QPoint onMark(5, 10);
    // The box starts unchecked, so three clicks pass through checked, grayed and unchecked again.
    // It must end unchecked for the press below to show the fourth picture.
    for (const TColor color : {clLime, clBlue, clRed}) {
        Click(box, onMark);
        EXPECT_EQ(PixelAt(box, onMark), color);
    }
    QTest::mousePress(box.childAt(onMark), Qt::LeftButton, {}, onMark);
    EXPECT_EQ(PixelAt(box, onMark), clYellow);
    QTest::mouseRelease(box.childAt(onMark), Qt::LeftButton, {}, onMark);
}

TEST_F(EditorTest, AMultiLineCheckBoxKeepsItsWidthAndGrowsDown)
{
    TnvcxCheckBox box(&Form);
    box.Properties().MultiLine = true;
    box.resize(100, 21);
    box.SetCaption(u"Račun po potrditvi pošlji kupcu in računovodstvu"_s);
    EXPECT_EQ(box.width(), 100);
    // The caption needs at least three lines at this width, and the height has to follow although
    // it was set to 21.
    EXPECT_GE(box.height(), 3 * box.fontMetrics().height());
}

TEST_F(EditorTest, ValuesAreKeptInTheSettingsBetweenRuns)
{
    const auto settings = std::make_shared<TStringList>();
    for (const QString& line : {u"Changed=F"_s, u"Mesto=Koper"_s, u"Tiskaj=1"_s})
        settings->Add(line);
    InstallKeyTypeList(TIniKeyType::ktUser, settings);
    {
        TForm form;
        auto* city = new TnvcxLabeledComboBox(&form);
        auto* print = new TnvcxCheckBox(&form);
        for (const auto& [key, name] : {std::pair<TIniKey*, QString>(city, u"Mesto"_s), {print, u"Tiskaj"_s}}) {
            // Type and name must be set before FinishCreation, which is when the stored values are
            // expected in the editors.
            key->SetIniKeyType(TIniKeyType::ktUser);
            key->SetIniKeyName(name);
        }
        form.FinishCreation();
        EXPECT_EQ(city->Text(), u"Koper"_s);
        EXPECT_TRUE(print->Checked());
        city->SetText(u"Celje"_s);
        // The form is destroyed at the end of this block, before the stored values are read back.
        // The check box is stored as 1 or 0, not as a word.
        print->SetChecked(false);
    }
    EXPECT_EQ(GetKeyTypeValue(TIniKeyType::ktUser, u"Mesto"_s, {}), u"Celje"_s);
    EXPECT_EQ(GetKeyTypeValue(TIniKeyType::ktUser, u"Tiskaj"_s, {}), u"0"_s);
    // The list is installed globally, so it is taken out again to keep it from later tests.
    InstallKeyTypeList(TIniKeyType::ktUser, nullptr);
}

TEST_F(EditorTest, ABoundEditorFollowsTheRecordAndIsPostedWithIt)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"anQty"_s, TFieldType::ftInteger);
    table.Open();
    table.AddRow({1});
    table.AddRow({2});
    table.First();
    TDataSource source;
    source.SetDataSet(&table);
    auto& edit = Show<TTextEdit>();
    auto* binding = new TEditDataBinding(edit);
    binding->SetDataField(u"anQty"_s);
    binding->SetDataSource(&source);

    TypeText(u"5"_s);
    // Leaving the record posts the pending 15, made from the field's 1 and the typed 5. The editor
    // then shows the 2 of the next row.
    table.Next();
    EXPECT_EQ(edit.Text(), u"2"_s);
    table.First();
    EXPECT_EQ(edit.EditValue(), QVariant(15));

    TypeText(u"x"_s);
    PressKey(Qt::Key_Return);
    // The text 15x is no integer, so the field refuses it. Cancel drops the entry and brings back
    // the 15 of the record.
    EXPECT_EQ(TakeShownErrors().size(), 1);
    table.Cancel();
    EXPECT_EQ(edit.Text(), u"15"_s);
}

TEST_F(EditorTest, TheTreeSelectsItsFirstNodeAndReportsEachMove)
{
    auto& tree = Show<TnvcxTreeList>();
    // Show gave the focus to a tree without nodes. It has to leave and come back for the first
    // node to be selected on entry.
    Next->setFocus();
    for (const QString& name : {u"Prodaja"_s, u"Nabava"_s})
        new QTreeWidgetItem(&tree, {name});
    tree.setFocus();
    EXPECT_TRUE(tree.topLevelItem(0)->isSelected());

    QString events;
    tree.OnChange = [&](TnvcxTreeList&) { events += u'C'; };
    tree.OnEventLog = [&](TnvcxTreeList&) { events += u'L'; };
    PressKey(Qt::Key_Down);
    tree.AddOnChangeToOnFocusedNodeChanged = false;
    PressKey(Qt::Key_Up);
    // Down gives C and L, in that order. Once the flag is off, Up adds just an L.
    EXPECT_EQ(events, u"CLL"_s);
}

} // namespace
} // namespace korvale
