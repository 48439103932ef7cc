/*
 * A page control with three tabs is shown, and real mouse events go to its tab row or its edge.
 * Closing, the tab menu, minimizing and the painting of a sheet are then read from counts,
 * callbacks and pixels. Sheets can disappear through the control, through their owner or together
 * with the control, so guarded pointers and counts tell who took them.
 */
#include "controls/pages/PageControl.h"
#include "controls/pages/TabRow.h"
#include "fixtures/Widgets.h"
#include "platform/Literals.h"

#include <QContextMenuEvent>

namespace korvale {
namespace {

using namespace fixtures;

class PageControlTest : public TWidgetTest {
protected:
    PageControlTest()
    {
        for (const QString& caption : {u"Računi"_s, u"Kupci"_s, u"Artikli"_s})
            Pages.AddPage(caption);
        Pages.resize(400, 200);
        ShowActive(Pages);
    }

    // The cast is unchecked and relies on the control having installed a TTabRow as its tab bar.
    TTabRow& Row() const { return static_cast<TTabRow&>(*Pages.tabBar()); }
    void ClickTab(int index, Qt::MouseButton button) { Click(Row(), Row().tabRect(index).center(), button); }

    TnvcxPageControl Pages;
};

TEST_F(PageControlTest, TheMiddleButtonAndTheCrossCloseATabUnlessClosingIsTakenOver)
{
    // Until closing is switched on, the middle button merely activates the tab.
    ClickTab(1, Qt::MiddleButton);
    EXPECT_EQ(Pages.currentIndex(), 1);
    EXPECT_EQ(Pages.count(), 3);

    Pages.CloseTabWithMiddleButton = true;
    // The guarded pointer turns null when the sheet is destroyed, so the test sees a real deletion
    // and not just a missing tab.
    const QPointer<TnvcxTabSheet> last = Pages.Page(2);
    ClickTab(2, Qt::MiddleButton);
    ProcessEvents();
    EXPECT_FALSE(last);

    QList<int> asked;
    // From here on the control only asks. The middle click reports 0 and the cross reports 1, the
    // left click on a tab's centre reports nothing, and both remaining tabs stay.
    Pages.Properties().OnCloseOverride = [&](int index) { asked << index; };
    Pages.SetShowCloseButtons(true);
    ClickTab(0, Qt::MiddleButton);
    ClickTab(1, Qt::LeftButton);
    Click(Row(), Row().CloseButtonRect(1).center());
    EXPECT_EQ(asked, (QList{0, 1}));
    EXPECT_EQ(Pages.count(), 2);
}

TEST_F(PageControlTest, TheMenuOpensOverTheTabThatARightClickActivated)
{
    QMenu menu;
    menu.addAction(u"Zapri"_s);
    Pages.TabsPopupMenu = &menu;
    const auto askForMenu = [&] {
        QContextMenuEvent request(QContextMenuEvent::Mouse, Row().tabRect(2).center(), {});
        QCoreApplication::sendEvent(&Row(), &request);
        return menu.isVisible();
    };
    // Tab 2 is not active yet, so a request over it opens nothing. The right click activates it,
    // and the same request then succeeds.
    EXPECT_FALSE(askForMenu());
    ClickTab(2, Qt::RightButton);
    EXPECT_TRUE(askForMenu());
}

TEST_F(PageControlTest, TheMinimizeButtonTogglesInsideItsEdgeAndMovesWithTheSkin)
{
    QList<bool> states;
    Pages.OnMinimizeButtonClick = [&] { states << Pages.Minimized(); };
    Click(Pages, QPoint(5, 5));
    Pages.SetShowMinimizeButton(true);
    // Points at x 0 and x 11 miss while x 5 hits, so the button keeps clear of the outer pixels on
    // both sides.
    Click(Pages, QPoint(0, 5));
    Click(Pages, QPoint(11, 5));
    EXPECT_TRUE(states.isEmpty());
    Click(Pages, QPoint(5, 5));
    Pages.SetMinimized(true);
    EXPECT_EQ(Pages.Style(), 15);

    SwitchSkin(true);
    ProcessEvents();
    EXPECT_EQ(Pages.Style(), 16);
    EXPECT_EQ(Row().x(), 12);
    Click(Pages, QPoint(5, 5));
    Click(Pages, QPoint(5, 13));
    EXPECT_EQ(states, (QList{true, true, false}));
}

TEST_F(PageControlTest, ASheetHasABandWhileTabsShowAndStaysItsOwners)
{
    auto owner = std::make_unique<QObject>();
    // The sheet belongs to a separate object and is only shown by the control. When that object
    // goes, the sheet must leave the control too, and the count falls from four to three.
    auto* sheet = new TnvcxTabSheet(owner.get());
    sheet->SetPageControl(&Pages);
    Pages.SetActivePage(sheet);
    // The band covers row 3 and ends before row 4. Once the tabs are hidden, row 3 has the
    // ordinary background.
    EXPECT_EQ(PixelAt(*sheet, {50, 3}), 12496797U);
    EXPECT_EQ(PixelAt(*sheet, {50, 4}), clWhite);
    Pages.SetHideTabs(true);
    EXPECT_EQ(PixelAt(*sheet, {50, 3}), 15131095U);
    owner.reset();
    EXPECT_EQ(Pages.count(), 3);
}

TEST_F(PageControlTest, FreedWhileShownItTakesItsSheetsAlongInSilence)
{
    auto inner = std::make_unique<TnvcxPageControl>(Pages.ActivePage());
    const QPointer<TnvcxTabSheet> sheet = &inner->AddPage(u"Glava"_s);
    inner->AddPage(u"Postavke"_s);
    inner->show();
    // Connected after the pages were added, so only a change of page during destruction can
    // trigger the failure.
    QObject::connect(inner.get(), &QTabWidget::currentChanged, [] { ADD_FAILURE(); });
    inner.reset();
    EXPECT_FALSE(sheet);
}

} // namespace
} // namespace korvale
