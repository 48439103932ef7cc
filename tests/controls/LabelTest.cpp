/*
 * Checks the caption labels that accompany editors, along with the texts the controls show. The
 * first test pins down the placement arithmetic, and the following ones move, hide, disable,
 * reparent and delete editors or labels to see that each pair stays in step. A separate helper
 * gives a label to a plain widget. The last two tests cover translated texts and the splitting of
 * delimited strings.
 */
#include "controls/base/Form.h"
#include "controls/editors/LabeledEditors.h"
#include "controls/labels/EditLabelHelper.h"
#include "controls/texts/ControlTexts.h"
#include "controls/texts/DelimitedField.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"

#include <QMenu>

namespace korvale {
namespace {

using namespace fixtures;
using enum TnvcxLabelPosition;
using LabelTest = TWidgetTest;

TEST_F(LabelTest, StandsOnEachSideOfItsControl)
{
    const QRect control(100, 50, 120, 21);
    // To the left, x is 100 - 40 - 3 = 57. Vertically the label is centred, with the half pixel
    // rounded towards zero: (21 - 14) / 2 gives 3, so y is 53.
    EXPECT_EQ(LabelOrigin(control, {40, 14}, {lpoLeft, 3}), QPoint(57, 53));
    // A label taller than its control starts above it: (21 - 24) / 2 gives -1, so y is 49.
    EXPECT_EQ(LabelOrigin(control, {40, 24}, {lpoRight, 3}), QPoint(223, 49));
    EXPECT_EQ(LabelOrigin(control, {40, 14}, {lpoAbove, 0}), QPoint(100, 36));
    // The third value shifts the label sideways, from 100 to 101. Below the control, y is 50 + 21
    // + 3 = 74.
    EXPECT_EQ(LabelOrigin(control, {40, 14}, {lpoBelow, 3, 1}), QPoint(101, 74));
}

TEST_F(LabelTest, TravelsWithItsEditor)
{
    TForm form;
    QWidget panel(&form);
    auto edit = std::make_unique<TnvcxLabeledDateEdit>(&form);
    edit->setObjectName(u"edtDatum"_s);
    const QPointer label = edit->EditLabel();
    // Until a caption is set, the object name serves as one.
    EXPECT_EQ(edit->Caption(), u"edtDatum"_s);
    ShowActive(form);
    EXPECT_TRUE(label->isVisible());

    edit->move(100, 50);
    edit->SetCaption(u"Datum opravljene storitve"_s);
    edit->SetLabelPosition(lpoAbove);
    // Changing the position does not move the label by itself: it still ends 3 pixels left of the
    // editor, at 97. The next move places it above, with its top at 50 - 3 minus its height.
    EXPECT_EQ(edit->EditLabel()->geometry().right() + 1, 97);
    edit->move(110, 50);
    EXPECT_EQ(label->pos(), QPoint(110, 47 - label->height()));

    edit->setEnabled(false);
    EXPECT_FALSE(label->isEnabled());
    edit->hide();
    EXPECT_FALSE(label->isVisible());
    edit->setParent(&panel);
    edit->show();
    EXPECT_TRUE(label->isVisible() && label->parentWidget() == &panel);

    // Hidden on request, the label must stay hidden even when its editor is shown again.
    edit->SetLabelVisible(false);
    edit->hide();
    edit->show();
    EXPECT_FALSE(label->isVisible());
    edit.reset();
    EXPECT_FALSE(label);
}

TEST_F(LabelTest, IsEnabledAgainWithAPanelAndMayBeFreedFirst)
{
    QWidget panel;
    auto* edit = new TnvcxLabeledTextEdit(&panel);
    panel.setEnabled(false);
    panel.setEnabled(true);
    EXPECT_TRUE(edit->EditLabel()->isEnabled());

    // The label may go before its editor. The editor must notice this, so that setting a caption
    // neither uses the old pointer nor makes a new label.
    delete edit->EditLabel();
    edit->SetCaption(u"Kupec"_s);
    EXPECT_EQ(edit->EditLabel(), nullptr);
}

TEST_F(LabelTest, ItsAcceleratorFocusesTheEditorAndItsColourLastsOnePaint)
{
    TForm form;
    TnvcxLabeledTextEdit first(&form);
    TnvcxLabeledTextEdit second(&form);
    second.move(80, 30);
    second.SetCaption(u"&Kupec"_s);
    ShowActive(form);
    PressKey(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(second.Focused());

    second.EditLabel()->SetColor(clRed);
    // The grab makes the label paint once, which uses up the red and returns the colour to black.
    second.EditLabel()->grab();
    EXPECT_EQ(second.EditLabel()->Color(), clBlack);
}

TEST_F(LabelTest, TheHelpersLabelExistsWhileItHasACaption)
{
    QWidget form;
    QWidget control(&form);
    control.setGeometry(100, 50, 80, 20);
    control.hide();
    form.show();
    auto* helper = new TEditLabelHelper(&control);
    helper->SetCaption(u"Skladišča"_s);
    EXPECT_FALSE(helper->EditLabel()->isVisible());
    control.show();
    EXPECT_TRUE(helper->EditLabel()->isVisible());

    // An empty caption deletes the label instead of blanking it. A position set in the meantime is
    // kept for the next label, placed at 100 + 1 and 50 + 20 + 3.
    helper->SetCaption({});
    EXPECT_THAT(form.findChildren<QLabel*>(), testing::IsEmpty());
    helper->SetLabelPosition(lpoBelow);
    helper->SetCaption(u"Skladišča"_s);
    EXPECT_EQ(helper->EditLabel()->pos(), QPoint(101, 73));

    QObject notAControl;
    EXPECT_THROW(TEditLabelHelper{&notAControl}, EInvalidCast);
}

TEST_F(LabelTest, QtsOwnTextsAreSlovenianAndAHostsAreLeftAlone)
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    // The caller owns the menu. Only the start is compared, as Qt may append the shortcut to the
    // action's text.
    EXPECT_TRUE(menu->actions().first()->text().startsWith(u"&Razveljavi"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Prekliči"_s);
    // The context begins with Q as Qt's own do, but it belongs to the host, so its text must stay
    // untranslated.
    EXPECT_EQ(QCoreApplication::translate("QuoteDialog", "Cancel"), u"Cancel"_s);
    EXPECT_EQ(ControlText(u"<No data to display>"), u"<Ni podatkov>"_s);
}

TEST(DelimitedField, CountsFieldsFromOneAndSkipsQuotedDelimiters)
{
    // Index 0 returns the whole text and an index past the last field an empty string. Quotes
    // around a field are kept in the result.
    const std::tuple<QStringView, int, QStringView> cases[] = {{u"a;b;c", 2, u"b"}, {u"a;b;c", 3, u"c"},
        {u"a;b;c", 4, u""}, {u"a;b;c", 0, u"a;b;c"}, {u"abc", 1, u"abc"}, {u";b", 1, u""},
        {u"\"x;y\";z", 1, u"\"x;y\""}};
    for (const auto& [text, index, field] : cases)
        EXPECT_EQ(ExtractDelimitedField(text, index, u';', u'"'), field.toString());
    // Without a quote character the delimiter inside the quotes splits as well, leaving y and the
    // closing quote as field 2.
    EXPECT_EQ(ExtractDelimitedField(u"\"x;y\"", 2, u';'), u"y\""_s);
}

} // namespace
} // namespace korvale
