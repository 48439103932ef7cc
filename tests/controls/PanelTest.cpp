/*
 * Panels are set up through their properties and mouse events, and single pixels show which frame,
 * header or gradient was painted. Most checks rely on the default size of 185 by 41, so rows 0 and
 * 40 are the edges and column 184 is the last. The later tests put panels on a form, where
 * ownership, clicks, timed showing and accelerators come into play.
 */
#include "controls/panels/Panel.h"
#include "controls/labels/Label.h"
#include "controls/skin/SkinDefaults.h"
#include "controls/skin/SkinPainter.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

#include <QLineEdit>

namespace korvale {
namespace {

using namespace fixtures;
using enum TnvcxPanelType;
using PanelTest = TWidgetTest;

// The panel's colour where no line is drawn; finding it at an edge means that the frame is absent
// there.
constexpr TColor Plain = 15065304;

TEST_F(PanelTest, ItsOwnFrameShowsOnlyOnceTheBorderPropertiesStandBack)
{
    TnvcxPanel panel;
    EXPECT_EQ(panel.size(), QSize(185, 41));
    // Choosing the sides is not enough: no line appears until the state below is set.
    panel.SetBorders(Qt::TopEdge | Qt::RightEdge);
    EXPECT_EQ(PixelAt(panel, {50, 0}), Plain);

    panel.BorderProperties.Kind.Bottom = TnvBorderKind::dbrGroupData;
    // While the bottom side has a line of its own, this call has no lasting effect. That is why it
    // is repeated after the kind has been cleared.
    panel.BorderProperties.SetBordersState(TnvBordersState::brsNormal);
    EXPECT_EQ(PixelAt(panel, {50, 40}), SkinDefaults().FColorRowGroupData);
    panel.BorderProperties.Kind.Bottom = TnvBorderKind::dbrNone;
    EXPECT_EQ(PixelAt(panel, {50, 0}), Plain) << "the state was ignored while a side had a line";

    panel.BorderProperties.SetBordersState(TnvBordersState::brsNormal);
    EXPECT_EQ(PixelAt(panel, {50, 0}), clGray);
    EXPECT_EQ(PixelAt(panel, {0, 20}), Plain);
    panel.SetBorderSize(3);
    // With a width of 185 and a line of 3, the right side covers columns 182 to 184, and 181 is
    // the first one free.
    EXPECT_EQ(PixelAt(panel, {182, 20}), clGray);
    EXPECT_EQ(PixelAt(panel, {181, 20}), Plain);
}

TEST_F(PanelTest, ASubPanelGetsAHeaderAndAnEtchedFrameFromTheColourScheme)
{
    TnvcxPanel panel;
    panel.BorderProperties.SetBordersState(TnvBordersState::brsNormal);
    panel.SetPanelType(ptSubWithHeader);
    panel.SetBorderLeft(5);
    // On the left the frame's 2 pixels and the border of 5 make 7. The header with its lines takes
    // rows 0 to 21, which gives the 22 at the top.
    EXPECT_EQ(panel.contentsMargins(), QMargins(7, 22, 2, 2));
    // Each etched edge is a dark line with a white one next to it: rows 0 and 1 at the top, 20 and
    // 21 under the header, 39 and 40 at the bottom.
    const std::pair<QPoint, TColor> pixels[] = {{{50, 0}, 10523778}, {{50, 1}, clWhite}, {{50, 10}, 14142915},
        {{50, 20}, 10523778}, {{50, 21}, clWhite}, {{50, 30}, 15131095}, {{50, 39}, 10523778}, {{50, 40}, clWhite},
        {{1, 30}, clWhite}, {{183, 30}, 10523778}, {{184, 30}, clWhite}};
    for (const auto& [point, color] : pixels)
        EXPECT_EQ(PixelAt(panel, point), color) << point.x() << "," << point.y();

    SwitchSkin(true);
    EXPECT_EQ(PixelAt(panel, {0, 30}), FromQColor(UserSkinPainter().Skin().Window));
    // The type is set while the skin is already on, and then it brings no header with it.
    TnvcxPanel skinned;
    skinned.SetPanelType(ptSubWithHeader);
    EXPECT_FALSE(skinned.HeaderVisible());
}

TEST_F(PanelTest, TheHeaderKeepsAHeightOfItsOwn)
{
    TnvcxPanel panel;
    panel.SetHeaderVisible(true);
    EXPECT_EQ(panel.HeaderHeight(), 22);
    panel.SetHeaderVisible(false);
    EXPECT_EQ(panel.HeaderHeight(), 0);
    // The 100 asked for comes back as 41, the panel's full height, and hiding the header no longer
    // turns the reported height into 0.
    panel.SetHeaderHeight(100);
    panel.SetHeaderVisible(false);
    EXPECT_EQ(panel.HeaderHeight(), 41);
}

TEST_F(PanelTest, TheMouseChoosesTheGradient)
{
    TnvcxPanel panel;
    panel.SetPanelType(ptOffice11);
    panel.SetOptions(panel.Options() | ppoHotColors | ppoClickable);
    // Reads the first and the last row, the two ends of the vertical gradient.
    const auto ends = [&] { return std::pair(PixelAt(panel, {50, 0}), PixelAt(panel, {50, 40})); };
    EXPECT_EQ(ends(), std::pair(16767932U, 15966336U));

    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(&panel, &enter);
    EXPECT_EQ(ends(), std::pair(14416895U, 6277371U));
    QTest::mousePress(&panel, Qt::LeftButton);
    EXPECT_EQ(ends(), std::pair(3710941U, 12313322U));
    QTest::mouseRelease(&panel, Qt::LeftButton);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &leave);
    // This replaces the whole set instead of adding to it, so the gradient goes and both ends have
    // the same colour.
    panel.SetOptions(ppoHotColors);
    EXPECT_EQ(ends(), std::pair(14416895U, 14416895U)) << "without a gradient the hot colour needs no mouse";
}

TEST_F(PanelTest, HotColoursGoOnlyFromAPanelThatOwnsComponents)
{
    TForm form;
    form.resize(300, 200);
    TnvcxPanel panel(&form);
    panel.setGeometry(10, 10, 185, 41);
    panel.SetPanelType(ptOffice11);
    panel.SetOptions(ppoGradient | ppoHotColors);
    TnvcxLabel label(u"Kupec"_s, &panel);
    label.move(120, 5);
    ShowActive(form);
    const auto top = [&] { return PixelAt(panel, {50, 0}); };
    // Moves the pointer through the form's window, so Qt itself works out which widget is entered
    // or left. The point 60, 30 is on the panel and left of the label, and 250, 150 is outside
    // both.
    const auto moveTo = [&](QPoint point) {
        QTest::mouseMove(form.windowHandle(), point);
        ProcessEvents();
    };
    moveTo({250, 150});

    moveTo({60, 30});
    EXPECT_EQ(top(), 14416895U) << "a label that the form put there is the form's";
    moveTo({250, 150});
    EXPECT_EQ(top(), 16767932U);
    moveTo({60, 30});
    EXPECT_EQ(top(), 14416895U);
    moveTo({250, 150});

    // From now on the panel owns a component. The option is dropped once the pointer enters, and
    // not only left unpainted.
    SetOwner(new QObject(&form), &panel);
    moveTo({60, 30});
    EXPECT_FALSE(panel.Options().testFlag(ppoHotColors));
    EXPECT_EQ(top(), 16767932U) << "an owner of components has no hot colours";
}

TEST_F(PanelTest, ADoubleClickIsOneClickAndThenTheDoubleClick)
{
    TForm form;
    TnvcxPanel panel(&form);
    QStringList events;
    panel.OnClick = [&] { events << u"click"_s; };
    panel.OnDblClick = [&] { events << u"double click"_s; };
    ShowActive(form);
    // The second press of a double click must not report another click of its own; the separate
    // click after it must.
    DoubleClick(panel);
    Click(panel);
    EXPECT_EQ(events, (QStringList{u"click"_s, u"double click"_s, u"click"_s}));
}

TEST_F(PanelTest, ShownForATimeItHidesUnlessShownForGoodSince)
{
    TnvcxPanel staying, leaving;
    // The order matters: the showing without a limit has to cancel the one that would end after 1.
    // The other panel waits longer, for 20, so once it has hidden, the shorter time has run out as
    // well.
    staying.Show(1);
    staying.Show(0);
    leaving.Show(20);
    ASSERT_TRUE(WaitFor([&] { return leaving.isHidden(); }));
    EXPECT_TRUE(staying.isVisible());
}

TEST_F(PanelTest, TheHeadersAcceleratorFocusesTheFirstUsableControl)
{
    TForm form;
    QLineEdit outside(&form);
    TnvcxPanel panel(&form);
    // The disabled field is created before the usable one, so the accelerator has to pass over it.
    QLineEdit disabled(&panel), first(&panel);
    disabled.setEnabled(false);
    panel.SetHeaderCaption(u"&Kupec"_s);
    panel.SetHeaderVisible(true);
    ShowActive(form);
    ASSERT_TRUE(outside.hasFocus());
    PressKey(Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(first.hasFocus());
}

} // namespace
} // namespace korvale
