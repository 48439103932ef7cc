/*
 * Checks the button on real widgets: its painting with and without a skin, the mouse and keyboard
 * input that clicks it, its link to an action, and the arrangement of glyph and caption. Most
 * input tests put buttons on a form that notes each click by its modal result, so the list of
 * clicks shows which button answered and in what order. Painting is checked by single pixels.
 */
#include "controls/buttons/Button.h"
#include "controls/combos/DateEdit.h"
#include "controls/skin/SkinPainter.h"
#include "fixtures/Widgets.h"
#include "platform/DateTimeText.h"
#include "platform/Literals.h"

#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>

namespace korvale {
namespace {

using namespace fixtures;
using enum TnvButtonState;

class ButtonTest : public TWidgetTest {
protected:
    // The form is the parent and so owns the button. The modal result also sets the place, 80
    // pixels apart, so buttons with different results stand side by side.
    TnvcxButton& AddButton(const QString& caption, TModalResult result)
    {
        auto* button = new TnvcxButton(caption, &Form);
        button->move(80 * result, 40);
        button->ModalResult = result;
        button->OnClick = [this, result] { Clicked << result; };
        return *button;
    }

    TForm Form;
    QList<int> Clicked;
};

/// Each image is a square of its own colour on magenta.
QImage Strip(int width)
{
    QImage strip(width, 16, QImage::Format_RGB32);
    strip.fill(Qt::magenta);
    QPainter painter(&strip);
    int left = 4;
    // The squares start at 4, 20, 36 and 52, one in the middle of each 16 pixels. Those beyond the
    // width are cut off, so a strip of 32 has only the red and the green one.
    for (const QColor color : {Qt::red, Qt::green, Qt::blue, Qt::yellow})
        painter.fillRect(std::exchange(left, left + 16), 4, 8, 8, color);
    return strip;
}

TEST_F(ButtonTest, PaintsItsGradientFrameAndWhiteEdge)
{
    TnvcxButton button;
    // Goes down the column at 30 from the black frame to the white edge below it, then across the
    // right side at row 10.
    const std::pair<QPoint, TColor> pixels[] = {{{30, 0}, clBlack}, {{30, 1}, clWhite}, {{30, 8}, 0xEAEAEA},
        {{30, 22}, clSilver}, {{30, 23}, clBlack}, {{30, 24}, clWhite}, {{73, 10}, clBlack}, {{74, 10}, clWhite}};
    for (const auto& [point, color] : pixels)
        EXPECT_EQ(PixelAt(button, point), color) << point.x() << "," << point.y();
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(PixelAt(button, {30, 1}), 16111818U);
    button.Default = true;
    EXPECT_EQ(PixelAt(button, {30, 2}), 16367008U);
    button.setEnabled(false);
    EXPECT_EQ(PixelAt(button, {30, 0}), clSilver);
}

TEST_F(ButtonTest, ALetterTypedIntoAGridOrAReadOnlyEditorIsNoAccelerator)
{
    AddButton(u"&Briši"_s, 1);
    auto* grid = new QTableWidget(1, 1, &Form);
    auto* edit = new QLineEdit(&Form);
    edit->setReadOnly(true);
    ShowActive(Form);
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    QTest::keyClick(grid, 'b');
    edit->setFocus();
    QTest::keyClick(edit, 'b');
    EXPECT_THAT(Clicked, testing::IsEmpty());
    // The same letter with Alt does click, so the empty list above is not due to a missing
    // accelerator.
    PressKey(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(Clicked, QList{1});
}

TEST_F(ButtonTest, WithASkinAButtonWithoutCaptionHasAFaceOnlyUnderTheMouse)
{
    SwitchSkin(true);
    TnvcxButton button;
    EXPECT_EQ(PixelAt(button, {30, 10}), FromQColor(UserSkinPainter().Skin().Window));
    QEnterEvent enter({}, {}, {});
    // The event is sent straight to the button, so the test does not depend on where the mouse
    // really is.
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_EQ(PixelAt(button, {30, 10}), FromQColor(UserSkinPainter().Skin().ButtonHot));
}

TEST_F(ButtonTest, DialogKeysReachTheDefaultTheCancelAndTheMarkedButton)
{
    QLineEdit edit(&Form);
    AddButton(u"V redu"_s, mrOk).Default = true;
    AddButton(u"Prekliči"_s, mrCancel).Cancel = true;
    TnvcxButton& retry = AddButton(u"&Ponovi"_s, mrRetry);
    retry.SetTabStop(true);
    ShowActive(Form);

    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Escape, Qt::ControlModifier);
    PressKey(Qt::Key_Escape);
    PressKey(Qt::Key_P);
    PressKey(Qt::Key_P, Qt::AltModifier);
    // Five keys give three clicks: Escape with Ctrl does nothing, and the plain P goes to the
    // editor that has the focus.
    EXPECT_EQ(Clicked, (QList{mrOk, mrCancel, mrRetry}));
    EXPECT_EQ(Form.ModalResult(), mrRetry);

    Clicked.clear();
    retry.setFocus();
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Space);
    // With the focus on a button instead of an editor, the letter alone is enough. The disabled
    // button then ignores even Alt with the letter, so there are three clicks and not four.
    PressKey(Qt::Key_P);
    retry.setEnabled(false);
    PressKey(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(Clicked, (QList{mrRetry, mrRetry, mrRetry}));
}

TEST_F(ButtonTest, TheFocusedButtonAnswersTheKeysThatTypeEnterOrASpace)
{
    TnvcxButton& button = AddButton(u"Shrani"_s, mrOk);
    button.SetTabStop(true);
    ShowActive(Form);
    button.setFocus();
    // The last value tells whether the key presses the focused button.
    const std::tuple<Qt::Key, Qt::KeyboardModifiers, bool> keys[] = {{Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true}, {Qt::Key_Return, Qt::ShiftModifier, true},
        {Qt::Key_Return, Qt::ControlModifier, false}, {Qt::Key_Return, Qt::AltModifier, false},
        {Qt::Key_Space, Qt::NoModifier, true}, {Qt::Key_Space, Qt::ControlModifier, true},
        {Qt::Key_Space, Qt::AltModifier, false}};
    for (const auto& [key, modifiers, clicks] : keys) {
        const std::string name = QKeySequence(key | modifiers).toString().toStdString();
        Clicked.clear();
        // Sent to the window and not to the button, so that the key takes the usual way through
        // the form.
        QTest::keyPress(Form.windowHandle(), key, modifiers);
        // A key that goes on to the form does not press the button either.
        EXPECT_EQ(button.State(), clicks ? nvbsPressed : nvbsNormal) << name;
        QTest::keyRelease(Form.windowHandle(), key, modifiers);
        EXPECT_EQ(Clicked.size(), clicks ? 1 : 0) << name;
        EXPECT_EQ(button.State(), nvbsNormal);
    }
}

TEST_F(ButtonTest, AClickPostsTheTypingFirstAndInvalidTypingKeepsTheFormOpen)
{
    TDateEdit edit(&Form);
    TnvcxButton& button = AddButton(u"V redu"_s, mrOk);
    ShowActive(Form);
    // Not a date, so the click has to fail while posting it, and the form gets no modal result.
    TypeText(u"99"_s);
    Click(button);
    EXPECT_EQ(TakeShownErrors().size(), 1);
    EXPECT_EQ(Form.ModalResult(), mrNone);

    edit.SetEditValue(Null());
    TypeText(DateToStr(EncodeDate(2024, 3, 5)));
    // Runs in the middle of the click and finds the typed date already in the editor.
    button.OnClick = [&] { EXPECT_FALSE(VarIsNull(edit.EditValue())); };
    Click(button);
    EXPECT_EQ(Form.ModalResult(), mrOk);
}

TEST_F(ButtonTest, ReleasingOutsideIsNoClickAndAHandlerMayFreeTheButton)
{
    // Becomes null by itself when the button is deleted, which the last check relies on.
    const QPointer<TnvcxButton> button = &AddButton(u"Zapri"_s, mrOk);
    ShowActive(Form);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton, {}, {200, 5});
    EXPECT_TRUE(Clicked.isEmpty());
    // The button is deleted inside its own click, so the click may not touch it after the handler
    // returns.
    button->OnClick = [&] { delete button; };
    Click(*button);
    EXPECT_FALSE(button);
}

TEST_F(ButtonTest, ADoubleClickIsOneClickAndThenTheDoubleClick)
{
    TnvcxButton& add = AddButton(u"Dodaj"_s, mrNone);
    TnvcxButton& remove = AddButton(u"Odstrani"_s, mrRetry);
    // The -1 tells a double click from the clicks, which add the modal result.
    add.OnDblClick = [&] { Clicked << -1; };
    ShowActive(Form);
    DoubleClick(add);
    Click(add);
    DoubleClick(remove);
    // The double click on the first button gives its click and then -1, and the single click gives
    // one more. The second button has no double click handler, so its double click counts as one
    // click.
    EXPECT_EQ(Clicked, (QList{mrNone, -1, mrNone, mrRetry}));
}

TEST_F(ButtonTest, FollowsItsAction)
{
    QAction action(QIcon(QPixmap::fromImage(Strip(16))), u"Natisni"_s);
    int triggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    TnvcxButton button;
    button.SetAction(&action);
    button.Click();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button.Caption(), u"Natisni"_s);
    EXPECT_EQ(button.GlyphImages().Size(), QSize(16, 16));
    action.setEnabled(false);
    action.setIcon({});
    EXPECT_EQ(button.State(), nvbsDisabled);
    EXPECT_TRUE(button.Glyph().isNull());
}

TEST_F(ButtonTest, AStripGivesEachStateItsImage)
{
    // Widths of 64, 48 and 32 hold four, three and two images, and a state without its own image
    // shows the first. With 50, which is no multiple of 16, and 80, which would be five images,
    // the states under the mouse and pressed show the first square, and the disabled one is drawn
    // in the shadow colour.
    const struct {
        int Width;
        QColor Hot, Pressed, Disabled;
    } cases[] = {
        {64, Qt::green, Qt::blue, Qt::yellow},
        {48, Qt::green, Qt::blue, Qt::red},
        {32, Qt::green, Qt::red, Qt::red},
        {50, Qt::red, Qt::red, ToQColor(clBtnShadow)},
        {80, Qt::red, Qt::red, ToQColor(clBtnShadow)},
    };
    TButtonGlyph glyph;
    for (const auto& [width, hot, pressed, disabled] : cases) {
        SCOPED_TRACE(width);
        glyph.SetGlyph(Strip(width));
        EXPECT_EQ(glyph.Image(nvbsHot).pixel(8, 8), hot.rgb());
        EXPECT_EQ(glyph.Image(nvbsPressed).pixel(8, 8), pressed.rgb());
        EXPECT_EQ(glyph.Image(nvbsDisabled).pixel(8, 8), disabled.rgb());
        // The magenta of the corner counts as the background and becomes transparent.
        EXPECT_EQ(qAlpha(glyph.Image(nvbsNormal).pixel(0, 0)), 0);
    }
}

TEST_F(ButtonTest, GlyphAndCaptionAreArrangedByLayoutMarginAndSpacing)
{
    using enum TButtonLayout;
    // In the first case glyph, spacing and caption take 16 + 4 + 30 = 50 of the 100 pixels, so the
    // glyph starts at 25 and the caption at 45. A spacing of -1 shares out the free room: with a
    // margin of -1 as well, the 54 free pixels make three gaps of 18, and with a margin of 4 the
    // caption is centred in the 80 pixels right of the glyph. The flag in the fifth case turns
    // left into right.
    const struct {
        TButtonArrangement Wanted;
        QPoint Glyph, Caption;
    } cases[] = {
        {{blGlyphLeft, -1, 4}, {25, 22}, {45, 25}},
        {{blGlyphLeft, -1, -1}, {18, 22}, {52, 25}},
        {{blGlyphLeft, 4, -1}, {4, 22}, {45, 25}},
        {{blGlyphRight, 4, 2}, {80, 22}, {48, 25}},
        {{blGlyphLeft, 4, 2, true}, {80, 22}, {48, 25}},
        {{blGlyphTop, -1, 4}, {42, 15}, {35, 35}},
        {{blGlyphBottom, 0, 4}, {42, 44}, {35, 30}},
    };
    for (const auto& [wanted, glyph, caption] : cases) {
        const TButtonParts parts = ArrangeButton({0, 0, 100, 60}, {16, 16}, {30, 10}, wanted);
        EXPECT_EQ(parts.Glyph, QRect(glyph, QSize(16, 16)));
        EXPECT_EQ(parts.Caption, QRect(caption, QSize(30, 10)));
    }
    // Without a caption no spacing is counted, and the glyph alone is centred: (100 - 16) / 2 =
    // 42.
    EXPECT_EQ(ArrangeButton({0, 0, 100, 60}, {16, 16}, {0, 0}, {}).Glyph.left(), 42);
}

} // namespace
} // namespace korvale
