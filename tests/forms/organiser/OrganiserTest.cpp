/*
 * Opens probe forms in the two workspaces, Tabs and Box, and checks that the form list, the
 * widgets on screen and the active form agree. Use selects the workspace, Open and OpenForms put
 * forms into it, and input events or calls to List() and Manager() then change their state.
 * Order() gives the forms' letters with the most recently activated one last. Many checks come
 * after ProcessEvents, because part of the work is done only when pending events run.
 */
#include "forms/Workspace.h"

#include "controls/skin/SkinManager.h"
#include "controls/skin/SkinManagerBase.h"
#include "forms/organiser/MDIMainForm.h"

#include <QProcess>
#include <QTabBar>

#include <malloc.h>

namespace korvale {
namespace {

using namespace fixtures;
using enum TWindowState;

using OrganiserTest = TWorkspaceTest;

// Adds nothing to its base, but the automatic test expects a form of this class to get a size of
// its own instead of the whole workspace.
class TfrPreviewForm : public TMainModalForm {
public:
    using TMainModalForm::TMainModalForm;
};

// Sends the mouse events to the native window, so that Qt itself finds the widget under the
// pointer. The start is mapped once, before the press, because the widget may move during the drag
// and its own coordinates would move along. The halfway step makes it a drag of two moves and not
// one jump.
void DragBy(QWidget& widget, const QPoint& from, const QPoint& shift)
{
    QWindow* window = widget.window()->windowHandle();
    const QPoint start = widget.mapTo(widget.window(), from);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + shift / 2);
    QTest::mouseMove(window, start + shift);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + shift);
    ProcessEvents();
}

TEST_F(OrganiserTest, TabsFollowTheirForms)
{
    Use(Tabs);
    // The tab workspace stays hidden as long as it holds no form.
    EXPECT_FALSE(Tabs->isVisible());
    const auto [a, b, c] = OpenForms<3>();
    EXPECT_TRUE(IsActive(c));
    EXPECT_EQ(c->size(), Tabs->currentWidget()->size());
    EXPECT_FALSE(c->pCaption->bMaximize->isVisible());

    Click(*Tabs->tabBar(), Tabs->tabBar()->tabRect(0).topLeft() + QPoint(10, 10));
    EXPECT_TRUE(IsActive(a));
    a->SetCaption(u"Računi"_s);
    EXPECT_EQ(Tabs->tabText(0), u"Računi");

    // Hiding the active form hands over to c, which was active before it. The tab is only made
    // invisible, so showing the form brings it back to the same sheet.
    a->hide();
    EXPECT_TRUE(IsActive(c));
    EXPECT_FALSE(a->TabSheet()->TabVisible());
    a->show();
    ProcessEvents();
    EXPECT_TRUE(IsActive(a));

    // Closing the tab of an inactive form must not change which form is active. Ctrl+F4 then
    // closes the active one, a, and leaves c.
    Tabs->CloseTab(Tabs->indexOf(b->TabSheet()));
    EXPECT_TRUE(IsActive(a));
    PressKey(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(IsActive(c));
    Click(*c->pCaption->bClose);
    ProcessEvents();
    // The references turn false once their forms are destroyed, so this also proves that closing a
    // form frees it.
    EXPECT_FALSE(a || b || c || Tabs->isVisible());
    EXPECT_EQ(Tabs->count(), 0);
}

TEST_F(OrganiserTest, FormsMoveBetweenTheWorkspaces)
{
    Use(Box);
    const auto [a, b] = OpenForms<2>();
    const QRect bounds = b->geometry();
    {
        // While the suspension lives, a change of workspace leaves the forms where they are. The
        // second Use(Tabs), after the block, is the one that moves them.
        const TALLFactories::TSuspension suspension;
        Use(Tabs);
        EXPECT_EQ(Tabs->count(), 0);
    }
    Use(Tabs);
    ProcessEvents();
    EXPECT_EQ(Tabs->count(), 2);
    EXPECT_TRUE(IsActive(b));
    EXPECT_FALSE(a->isVisible());

    Use(Box);
    ProcessEvents();
    EXPECT_FALSE(Tabs->isVisible());
    EXPECT_TRUE(IsActive(b));
    EXPECT_TRUE(a->isVisible() && a->pCaption->bMinimize->isVisible());
    // The bounds from before the move to the tabs come back, although the form had the size of a
    // sheet in between.
    EXPECT_EQ(b->geometry(), bounds);
    EXPECT_TRUE(a->Params().Add2Factories());
}

TEST_F(OrganiserTest, AFormIsMovedSizedMinimizedAndMaximizedByItsFrame)
{
    Use(Box);
    const TProbeRef form = Open();
    DragBy(*form->pCaption, {100, 12}, {60, 40});
    // The form starts as 320 by 200, so this point lies two pixels inside its bottom right corner.
    // Dragging it by 30 and 20 gives the 350 by 220 expected below.
    DragBy(*form, {318, 198}, {30, 20});
    const QRect bounds(60, 40, 350, 220);
    EXPECT_EQ(form->geometry(), bounds);

    DoubleClick(*form->pCaption->lnvCaption);
    EXPECT_EQ(form->geometry(), Box->VisibleArea());
    // A maximized form follows the main window, yet keeps its earlier bounds for the restore that
    // comes next.
    Main->resize(760, 520);
    EXPECT_TRUE(WaitFor([&] { return form->size() == QSize(760, 520); }));
    Click(*form->pCaption->bMaximize);
    EXPECT_EQ(form->geometry(), bounds);

    Click(*form->pCaption->bMinimize);
    EXPECT_EQ(form->geometry().bottomLeft(), Box->VisibleArea().bottomLeft());
    EXPECT_FALSE(form->First->isVisible());
    // Activating a minimized form also restores it.
    EXPECT_TRUE(List().Activate(form, true));
    EXPECT_EQ(form->geometry(), bounds);

    // The caption bar cannot be lost above the workspace.
    DragBy(*form->pCaption, {100, 12}, {-120, -50});
    // From (60, 40) the shift of (-120, -50) would lead to (-60, -10), and both coordinates are
    // held at 0.
    EXPECT_EQ(form->pos(), QPoint(0, 0));
}

TEST_F(OrganiserTest, AClickActivatesAFormAndTabStaysInsideIt)
{
    Use(Box);
    const auto [a, b] = OpenForms<2>();
    b->move(340, 0);
    // First is to get the focus on activation, but the click on Second wins, as the next checks
    // show.
    a->SetFocusOnActivate(a->First);
    Click(*a->Second);
    EXPECT_TRUE(IsActive(a));
    EXPECT_TRUE(a->Second->hasFocus());
    EXPECT_EQ(b->pCaption->Color(), 0x999999U);
    // Second is the last stop in the form, so Tab wraps round to First instead of going on to b.
    PressKey(Qt::Key_Tab);
    EXPECT_TRUE(a->First->hasFocus());

    Click(*b->pCaption);
    EXPECT_TRUE(IsActive(b));
    EXPECT_EQ(Order(), u"AB");

    // Neither a disabled form nor a hidden one takes over.
    a->setEnabled(false);
    Click(*a->pCaption);
    EXPECT_TRUE(IsActive(b));
    a->hide();
    Manager().ShowForm(u"A"_s);
    EXPECT_TRUE(IsActive(b));
}

TEST_F(OrganiserTest, SelectNextFormGoesRoundBothWays)
{
    Use(Tabs);
    const auto [a, b, c] = OpenForms<3>();
    // Going forward takes the form at the front of the order and activates it, which turns ABC
    // into BCA.
    EXPECT_EQ(List().SelectNextForm(false), a);
    EXPECT_EQ(Order(), u"BCA");
    // Going back activates c and sends a to the front, so the order is ABC again and repeated
    // calls visit the forms in a ring.
    EXPECT_EQ(List().SelectNextForm(true), c);
    EXPECT_EQ(Order(), u"ABC");
    EXPECT_TRUE(IsActive(c));

    // The form is found although its name is given in lower case.
    EXPECT_TRUE(Manager().ShowForm(u"b"_s));
    EXPECT_TRUE(IsActive(b));
    Manager().RemoveForm(a);
    Manager().RemoveForm(b);
    EXPECT_TRUE(IsActive(c));
    // With a single form left there is no next one, so the result is null.
    EXPECT_EQ(List().SelectNextForm(false), nullptr);
}

TEST_F(OrganiserTest, TilesTwoToARowAndPutsTheFormsAsideForTheDesktop)
{
    Use(Box);
    const auto [a, hidden, b, c] = OpenForms<4>();
    hidden->hide();
    b->resize(500, 400);
    Manager().FormsType = TFormsType::ftMDI;
    Manager().All2View();
    // Tiling starts with the most recently active form, leaves out the hidden one and keeps gaps
    // of 7. The second form begins at 7 + 320 + 7 = 334, and the second row below the taller form
    // of the first, at 7 + 400 + 7 = 414.
    EXPECT_EQ(c->pos(), QPoint(7, 7));
    EXPECT_EQ(b->pos(), QPoint(7 + 320 + 7, 7));
    EXPECT_EQ(a->pos(), QPoint(7, 7 + 400 + 7));

    Box->SetScrollPosition({40, 60});
    // The first call puts the forms aside and the second brings them back with their positions,
    // the active form and the scroll position.
    List().ShowHideDesktop(false);
    ProcessEvents();
    EXPECT_FALSE(a->isVisible() || b->isVisible() || c->isVisible());
    List().ShowHideDesktop(false);
    ProcessEvents();
    EXPECT_TRUE(a->isVisible() && b->isVisible() && IsActive(c));
    EXPECT_EQ(Box->ScrollPosition(), QPoint(40, 60));
    EXPECT_EQ(a->pos(), QPoint(7, 414));

    // A new form ends the desktop, in tabs as well.
    Use(Tabs);
    List().ShowHideDesktop(false);
    // Closing a form while the desktop is shown must not bring back the others.
    a->Close();
    ProcessEvents();
    EXPECT_FALSE(Tabs->isVisible());
    EXPECT_TRUE(IsActive(Open()));
    EXPECT_FALSE(List().IsDesktopShown());
}

TEST_F(OrganiserTest, TheTabsReturnFromTheDesktopThoughTheLastFormHasNone)
{
    Use(Tabs);
    const TProbeRef onTab = Open();
    // This form is registered with the organiser but lives in Box, so the last active form has no
    // tab. Coming back from the desktop must not depend on it to show the tabs.
    Open([&](auto& params) {
        params.SetParentSet(Box);
        params.SetAdd2Factories(true);
    });
    List().ShowHideDesktop(false);
    List().ShowHideDesktop(false);
    EXPECT_TRUE(onTab->isVisible());
}

TEST_F(OrganiserTest, AnAutomaticTestGetsMaximizedFormsAndNoMDI)
{
    // The switch is read from the command line, so the test runs again in a process that has it.
    const QString autotest = u"/AUTOTEST"_s;
    // The first run lacks the switch, so it starts this same test by name in a child process and
    // passes if that exits with 0. The child has the switch and goes on below.
    if (!QCoreApplication::arguments().contains(autotest)) {
        const QString name = QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name());
        EXPECT_EQ(
            QProcess::execute(QCoreApplication::applicationFilePath(), {u"--gtest_filter=*."_s + name, autotest}), 0);
        return;
    }
    Use(Box);
    EXPECT_EQ(Open()->geometry(), Box->VisibleArea());
    EXPECT_EQ(Open<TfrPreviewForm>()->geometry(), QRect(0, 0, 1024, 500));
    const auto main = CreateForm<TMDIMainForm>();
    SetMainForm(main.get());
    // Even with an MDI main form in place, a form opened in an automatic test is no MDI child.
    EXPECT_FALSE(Open()->IsMDIChild());
}

TEST_F(OrganiserTest, CloseAllSparesTheExceptionForeignFormsAndThoseThatRefuse)
{
    Use(Tabs);
    const auto [a, b, c, d] = OpenForms<4>();
    QObject stranger;
    // Its owner is an object outside the organiser, so both calls of CloseAll must leave it open.
    const TProbeRef foreign = Open([&](auto& params) { params.SetOwnerSet(&stranger); });
    const TProbeRef custom = Open([](auto& params) { params.SetAdd2Factories(false); });
    int questions = 0;
    // Refuses the first question and agrees to the second: 1 > 1 is false, 2 > 1 is true.
    b->OnCloseQuery = [&](bool& canClose) { canClose = ++questions > 1; };

    List().CloseAll(c);
    ProcessEvents();
    EXPECT_FALSE(a || d);
    // The form that refused has moved behind c, so it now counts as the most recently active one.
    EXPECT_EQ(Order(), u"CB");
    EXPECT_EQ(questions, 1);
    // CloseAll with an exception spares the form kept out of the factories, while the plain call
    // below closes it too.
    EXPECT_TRUE(custom);

    List().CloseAll();
    ProcessEvents();
    EXPECT_FALSE(b || c || custom);
    EXPECT_TRUE(foreign);
}

// Whatever a form does at whichever step, the organiser ends up with exactly the forms that are left, one of them
// active.
TEST_F(OrganiserTest, FormsMayCloseThemselvesOrTheirNeighboursAtAnyStep)
{
    using TAct = void (*)(TfrmProbe & form, TfrmProbe * neighbour);
    const std::pair<const char*, TAct> acts[] = {
        {"closes itself", [](TfrmProbe& form, TfrmProbe*) { form.Close(); }},
        {"frees itself", [](TfrmProbe& form, TfrmProbe*) { CloseAndFreeForm(&form, true); }},
        {"frees a neighbour", [](TfrmProbe&, TfrmProbe* neighbour) { CloseAndFreeForm(neighbour, true); }},
        {"deletes a neighbour", [](TfrmProbe&, TfrmProbe* neighbour) { delete neighbour; }},
        {"closes all", [](TfrmProbe&, TfrmProbe*) { List().CloseAll(); }},
    };
    for (QWidget* workspace : std::initializer_list<QWidget*>{Tabs, Box}) {
        Use(workspace);
        for (const auto& act : acts) {
            for (const char* when : {"DoInit", "Receive", "DoShow", "Activate", "Deactivate", "DoFinalization"}) {
                SCOPED_TRACE(testing::Message() << act.first << " in " << when);
                const auto forms = OpenForms<3>();
                bool hasActed = false;
                // The act runs only once, for the first form to reach the step, since closing
                // others triggers further steps. The neighbour is the third form, or the second
                // when the third is itself the one acting. The handler refers to locals of this
                // round, so it has to be cleared before they go.
                TfrmProbe::OnStep = [&](TfrmProbe& form, const QString& step) {
                    if (step == QLatin1StringView(when) && !std::exchange(hasActed, true))
                        act.second(form, forms[&form == forms[2] ? 1 : 2]);
                };
                // Opening a fourth form takes it through its opening steps and also deactivates
                // the third.
                Open({}, u"x"_s);
                ProcessEvents();
                // Counting the child widgets finds forms that the list has lost as well as entries
                // without a form.
                EXPECT_EQ(Main->findChildren<TMainModalForm*>().size(), List().Count());
                EXPECT_TRUE(List().Count() == 0 || IsActive(dynamic_cast<TfrmProbe*>(List().LastActiveForm())));

                // Once more, now in the middle of CloseAll.
                hasActed = false;
                List().CloseAll();
                ProcessEvents();
                TfrmProbe::OnStep = nullptr;
                EXPECT_THAT(Main->findChildren<TMainModalForm*>(), testing::IsEmpty());
                // Stops the test here, as leftovers would spoil the rounds that follow.
                ASSERT_EQ(List().Count() + Tabs->count(), 0);
            }
        }
    }
}

TEST_F(OrganiserTest, AThousandFormsLeaveNothingBehind)
{
    Use(Tabs);
    // Opens and closes the given number of forms and returns what is then registered: widgets,
    // objects, skinned controls and the entries of all form lists together.
    const auto cycle = [&](int count) {
        for (int round = 0; round < count; ++round) {
            Open({}, u"x"_s)->Close();
            ProcessEvents();
        }
        const auto entries = List().Count() + List().HiddenForms().size() + List().ClosedForms().size()
            + List().DeactivatedForms().size() + Factory.FormsList().Count();
        return std::tuple(QApplication::allWidgets().size(), qApp->findChildren<QObject*>().size(),
            Factory.children().size(), TnvSkinManager::GetInstance().RegisteredCount(), entries);
    };
    // The first 50 rounds fill whatever is created once and kept, so that only real growth shows
    // in the comparison.
    const auto counts = cycle(50);
    const size_t bytes = mallinfo2().uordblks;
    EXPECT_EQ(cycle(1000), counts);
    // A form takes several hundred times the allowance for one.
    EXPECT_LT(mallinfo2().uordblks, bytes + 1000 * 200);
}

} // namespace
} // namespace korvale
