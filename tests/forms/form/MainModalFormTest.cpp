/*
 * Exercises TMainModalForm and its caption bar, command menus, scaling and navigation log by
 * opening live forms in a test workspace and driving them with simulated keys, clicks and actions.
 * What a form asks of its surroundings goes through the InvFormsHost interface, so the tests
 * install a host that turns calls into strings and compare the list. Host, login, settings and
 * main form live outside the form, so they are put in place before the step that depends on them.
 * Closing and focus changes are checked after pending events have been processed.
 */
#include "forms/Workspace.h"

#include "common/classes/Value.h"
#include "common/settings/SettingsFunct.h"
#include "component/nvdatabase/functions/StdProc.h"
#include "controls/helpers/ParentForms.h"
#include "dataset/MemoryTable.h"
#include "fixtures/Authorization.h"
#include "fixtures/ManualClock.h"
#include "fixtures/ScopedSettings.h"
#include "forms/form/FormCommands.h"
#include "forms/form/NavigationLog.h"
#include "forms/host/Frame.h"
#include "forms/resize/ResizeControl.h"
#include "lookup/navigator/Navigator.h"

#include <QPlainTextEdit>

namespace korvale {
namespace {

using namespace fixtures;
using namespace std::chrono_literals;
using testing::ElementsAre;

// Stands in for the application behind the forms: its overrides do no work and append one line of
// text to Calls, so that a test can compare both order and arguments.
class TRecordingHost : public InvFormsHost {
public:
    void SetUpAuthorization(TForm&, TnvDataExchgParam& params) override { Calls << u"authorize "_s + params.Text(); }
    void ReviewDatasets(TnvDataExchgParam&, TnvDataExchg& data) override
    {
        Calls << u"review "_s + data.LinkComp()->objectName();
    }
    void OpenHelpPage(const QString& address, int context) override { Calls << u"%1 %2"_s.arg(address).arg(context); }
    void RunIntegrations(TForm&, const QString& runFrom, const QString& docType, const QString& className) override
    {
        // An empty argument still leaves its separating space, which is why a call without a
        // document type reads "integrate frmProbe  TfrmProbe" with two spaces.
        Calls << u"integrate %1 %2 %3"_s.arg(runFrom, docType, className);
    }

    // Showing a form adds an integrate entry unless its parameters switch integration off. A test
    // that compares the full list must either switch it off or clear the list first.
    QStringList Calls;
};

class MainModalFormTest : public TWorkspaceTest {
protected:
    MainModalFormTest()
    {
        // Host already exists here, because member initializers run before the constructor body.
        // Forms opened by the tests therefore report to the recorder from their first step.
        SetFormsHost(Host);
        Use(Box);
    }

    std::shared_ptr<TRecordingHost> Host = std::make_shared<TRecordingHost>();
};

// Builds the form with plain new instead of the workspace helpers, to show that the life-cycle
// steps come in the same order when something else owns it.
TEST_F(MainModalFormTest, AFormThatTheHostCreatesGoesThroughTheSameSteps)
{
    // Stands for a frame embedded in the form. It writes into the same list as the form's steps,
    // which makes the order of the two finalizations visible.
    struct TFrame : QWidget, InvFrame {
        using QWidget::QWidget;
        void ReceiveExchange(TnvDataExchg&) override { }
        void DoFinalization() override { *Steps << u"frame"_s; }
        QStringList* Steps = nullptr;
    };
    QStringList steps;
    TfrmProbe::OnStep = [&](TfrmProbe&, const QString& step) { steps << step; };
    auto owner = std::make_unique<QObject>();
    auto* form = new TfrmProbe(owner.get());
    (new TFrame(form->nvMainPanel))->Steps = &steps;
    ShowActive(*form);
    EXPECT_TRUE(form->isWindow());
    EXPECT_TRUE(form->First->hasFocus());

    // Deleting the owner deletes the form, which triggers the last two steps: the form finalizes
    // first, then the frame in its panel. The list is declared before the owner and so is still
    // alive when they write to it.
    owner.reset();
    EXPECT_THAT(steps, ElementsAre(u"DoInit", u"DoIntegration", u"DoShow", u"Activate", u"DoFinalization", u"frame"));
    EXPECT_THAT(Host->Calls, ElementsAre(u"integrate frmProbe  TfrmProbe"));

    // The name is registered in capitals although the form is called frmProbe, so the match must
    // ignore case. A form with a registered name is expected to be visible straight from
    // CreateForm.
    Manager().AddFormName4Factory(u"FRMPROBE"_s);
    EXPECT_TRUE(CreateForm<TfrmProbe>(nullptr)->isVisible());
}

TEST_F(MainModalFormTest, TakesItsNameFromTheParameters)
{
    // Columns are the initial name, the singleton flag, the name suffix and the expected name. A
    // singleton loses a trailing underscore and number, so frmOrders_12 becomes frmOrders, while
    // frmOrders2 has no underscore and stays. A suffix takes the place of the cut part, giving
    // frmOrders_3000.
    const std::tuple<QString, bool, QString, QString> cases[] = {
        {u"frmOrders_12"_s, true, {}, u"frmOrders"_s},
        {u"frmOrders2"_s, true, {}, u"frmOrders2"_s},
        {u"frmOrders_12"_s, false, {}, u"frmOrders_12"_s},
        {u"frmOrders_12"_s, true, u"_3000"_s, u"frmOrders_3000"_s},
    };
    for (const auto& [name, isSingleton, suffix, expected] : cases) {
        TnvDataExchgParam request;
        request.SetSingleton(isSingleton);
        // The suffix is set only where a case has one, so the other cases run with the parameter
        // untouched.
        if (!suffix.isEmpty())
            request.SetFormNameAdd(suffix);
        const auto form = std::make_unique<TfrmProbe>(&request);
        form->setObjectName(name);
        // The final name is worked out here from the current object name, so that name has to be
        // set beforehand. The request keeps the uncut name as DFMFormName.
        form->FinishCreation();
        EXPECT_EQ(form->objectName(), expected);
        EXPECT_EQ(request.DFMFormName(), name);
    }
}

TEST_F(MainModalFormTest, LaysOutTheCaptionBarForMouseAndTouch)
{
    const QPointer<TMainModalForm> form = Open<TMainModalForm>();
    const TCaptionBar& bar = *form->pCaption;
    // Reads the live positions at each call, so the same lambda serves before and after the switch
    // to touch. The distance from close to maximize grows from 18 pixels (707 - 689) to 53 (672 -
    // 619), and the bar height doubles from 28 to 56.
    const auto places = [&] {
        return QList{bar.bClose->x(), bar.bMaximize->x(), bar.bMinimize->x(), bar.bHelp->x(), bar.height()};
    };
    EXPECT_THAT(places(), ElementsAre(707, 689, 671, 640, 28));
    form->SetIsTouchScreen(true);
    EXPECT_THAT(places(), ElementsAre(672, 619, 566, 507, 56));

    // A double click on the icon closes the form. The QPointer turns null once the form has been
    // destroyed, which is looked for only after the events have run.
    DoubleClick(*bar.bIcon);
    ProcessEvents();
    EXPECT_FALSE(form);
}

TEST_F(MainModalFormTest, ADoubleClickOnTheCaptionMaximizesANormalFormAndRestoresAnyOther)
{
    using enum TWindowState;
    const TProbeRef form = Open();
    TFormPlacement& placement = form->Placement();
    const QRect normal = form->geometry();
    // Pairs of the state before and after the double click. The rows build on each other: the
    // second ends in the normal state, so the form minimized in the third has normal as the state
    // to return to.
    const std::pair<TWindowState, TWindowState> steps[] = {
        {wsNormal, wsMaximized},
        {wsMaximized, wsNormal},
        {wsMinimized, wsNormal},
    };
    for (const auto& [before, after] : steps) {
        placement.SetWindowState(before);
        DoubleClick(*form->pCaption, QPoint(100, 12));
        EXPECT_EQ(placement.WindowState(), after) << int(before);
    }
    EXPECT_EQ(form->geometry(), normal);

    // A form minimized from the maximized state gets that back.
    placement.SetWindowState(wsMaximized);
    Click(*form->pCaption->bMinimize);
    DoubleClick(*form->pCaption, QPoint(100, 12));
    EXPECT_EQ(placement.WindowState(), wsMaximized);
    // On a maximized form the same button restores, and the geometry must be the one from before
    // the first change of state.
    Click(*form->pCaption->bMaximize);
    EXPECT_EQ(placement.WindowState(), wsNormal);
    EXPECT_EQ(form->geometry(), normal);
}

TEST_F(MainModalFormTest, CtrlF4ClosesTheOutermostFormAroundTheForm)
{
    const TProbeRef outer = Open();
    const TProbeRef inner = Open();
    // Puts the inner form inside the panel of the outer one. The assertion below confirms the
    // nesting, since without it the close action would have no outer form to reach.
    inner->SetParent(outer->nvMainPanel);
    inner->show();
    ProcessEvents();
    ASSERT_EQ(FindParentForm(inner), outer);

    inner->alCommon->Action(u"actClose").Execute();
    ProcessEvents();
    // Closing may either hide or destroy the form, so a null pointer counts as closed too. The
    // pointer is tested first to avoid reading a destroyed form.
    EXPECT_TRUE(!outer || !outer->isVisible());

    const TProbeRef alone = Open();
    // The shortcut is sent as a key press, so the focus must be inside the form that is to react.
    alone->First->setFocus();
    PressKey(Qt::Key_F4, Qt::ControlModifier);
    ProcessEvents();
    EXPECT_TRUE(!alone || !alone->isVisible());
}

TEST_F(MainModalFormTest, TheCaptionBarIsGreyWithoutASkinAndTheLabelKeepsItsOwnColour)
{
    const QPointer<TMainModalForm> form = Open<TMainModalForm>();
    const TCaptionBar& bar = *form->pCaption;
    constexpr TColor own = 0x0000FF;
    bar.lnvCaption->SetTextColor(own);
    // Repaints before reading, because both colours are the outcome of RepaintCaption for the
    // given active state.
    const auto colours = [&](bool isActive) {
        form->RepaintCaption(isActive);
        return std::pair(bar.Color(), bar.lnvCaption->TextColor());
    };
    EXPECT_EQ(colours(true), std::pair(TColor(0xD1D1D1), own));
    EXPECT_EQ(colours(false), std::pair(TColor(0x999999), own));

    SwitchSkin(true);
    const auto [skinned, skinText] = colours(true);
    EXPECT_NE(skinned, TColor(0xD1D1D1));
    EXPECT_NE(skinText, own);
    SwitchSkin(false);
    // The skin has replaced the label's colour in the meantime. Getting the old one back requires
    // the own colour to be kept apart from the colour on display.
    EXPECT_EQ(colours(false), std::pair(TColor(0x999999), own));
}

TEST_F(MainModalFormTest, EnterMovesTheFocusExceptInAMemo)
{
    const TProbeRef form = Open();
    auto* memo = new QPlainTextEdit;
    // Adding the memo to the layout makes the panel its parent, which then deletes it. It also
    // comes after the two existing controls in the focus order.
    form->nvMainPanel->layout()->addWidget(memo);
    const auto focusAfterEnter = [](Qt::KeyboardModifiers shift) {
        PressKey(Qt::Key_Return, shift);
        ProcessEvents();
        return QApplication::focusWidget();
    };
    // With the setting off, Return leaves the focus where it is.
    EXPECT_EQ(focusAfterEnter({}), form->First);

    GetSettingsFunct().SetKeyEnterEqualsTab(true);
    EXPECT_EQ(focusAfterEnter({}), form->Second);
    // Ctrl+Return does not move the focus. Shift+Return goes backwards, from Second to First and
    // then round to the memo at the end, where a plain Return has to stay because it belongs to
    // the text.
    EXPECT_EQ(focusAfterEnter(Qt::ControlModifier), form->Second);
    EXPECT_EQ(focusAfterEnter(Qt::ShiftModifier), form->First);
    EXPECT_EQ(focusAfterEnter(Qt::ShiftModifier), memo);
    EXPECT_EQ(focusAfterEnter({}), memo);
    // The setting is global, so it is put back. The checks above are EXPECT and not ASSERT, so a
    // failed one does not skip this line.
    GetSettingsFunct().SetKeyEnterEqualsTab(false);
}

TEST_F(MainModalFormTest, ShowModalTakesAVisibleFormOutOfItsTab)
{
    // Replaces the container chosen in the constructor, since only forms in tabs can be taken out
    // of one.
    Use(Tabs);
    const auto [a, b] = OpenForms<2>();
    // Has to be set up before ShowModal, which does not return until the form has a modal result.
    // The callback supplies mrOk from inside that wait.
    const TOnNextWindow answer([](QWidget& window) { static_cast<TForm&>(window).SetModalResult(mrOk); });
    EXPECT_EQ(b->ShowModal(), mrOk);
    EXPECT_FALSE(b->Params().FlagOf(TParamTyp::epCreateVisible, true));
    EXPECT_TRUE(b->Params().ShowModal());
    EXPECT_EQ(Tabs->count(), 1);
    EXPECT_EQ(List().ActivatedForm(), a);
}

TEST_F(MainModalFormTest, MenusOfferWhatTheUserMayDoAndHandItToTheHost)
{
    const TAuthorizationDatabase database;
    LogIn(UserAna);
    const TProbeRef form = Open([](auto& params) {
        params.SetAuthorization(u"RACUNI"_s);
        params.SetText(u"own"_s);
        // Keeps the integrate entry out of the recorded calls, which are compared in full at the
        // end.
        params.SetDoIntegration(false);
    });
    // The menu settles which items to show when it is about to open, so the signal is emitted
    // before the visibility is read. This also lets the open form follow a change of user.
    const auto isCopyOffered = [&] {
        QMenu& menu = form->alCommon->Menu(u"miFormSetupNast");
        Q_EMIT menu.aboutToShow();
        return form->alCommon->Action(u"actFormSetupFormCopySaved").isVisible();
    };
    EXPECT_TRUE(isCopyOffered());
    PressKey(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    form->alCommon->Action(u"actFormSetupAuthorization").trigger();

    LogIn(UserBor);
    EXPECT_FALSE(isCopyOffered());
    PressKey(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    // The shortcut is refused for this user with one message, and the host hears nothing: the
    // final list holds a single review entry, from the first user.
    EXPECT_EQ(User.Messages.size(), 1);

    const TScopedEnvironment site("KORVALE_HELP_SITE", "https://help.example"_ba);
    form->HelpContext = 42;
    Click(*form->pCaption->bHelp);
    QMenu& help = form->alCommon->Menu(u"pmHelp");
    ASSERT_TRUE(help.isVisible());
    Click(help, help.actionGeometry(&form->alCommon->Action(u"btnVideo")).center());
    EXPECT_THAT(Host->Calls,
        ElementsAre(u"review frmProbe", u"authorize own", u"https://help.example/default.aspx?ID=VIDEO 42"_s));
}

TEST_F(MainModalFormTest, EachHelpItemOpensItsPageOfTheHelpSite)
{
    const TProbeRef form = Open();
    form->HelpContext = 7;
    QMenu& help = form->alCommon->Menu(u"pmHelp");
    const auto shownItems = [&] {
        QStringList captions;
        for (const QAction* item : help.actions()) {
            if (item->isVisible())
                captions << item->text();
        }
        return captions;
    };
    // Captions in menu order with the key that ends up in the address. The menu's first visible
    // item, added separately to the expected list, is a heading without a page.
    const std::pair<QString, QString> pages[] = {
        {u"Kaj je novega?"_s, u"WHATSNEW"_s},
        {u"Nerešene napake"_s, u"BUG"_s},
        {u"Poglej video navodila"_s, u"VIDEO"_s},
        {u"Poglej primere v navodilih"_s, u"EXAMPLE"_s},
        {u"Preglej vprašanja in odgovore"_s, u"FORUM"_s},
        {u"Sporoči vprašanje podporniku"_s, u"HELPDESK"_s},
        {u"Podpora na daljavo"_s, u"RDS"_s},
    };
    QStringList expected{u"Pomoč"_s};
    for (const auto& page : pages)
        expected << page.first;
    EXPECT_EQ(shownItems(), expected);

    // The site is given with and without a closing slash, and both must lead to the same address
    // with exactly one slash before default.aspx.
    for (const QByteArray& site : {"https://help.example/sl"_ba, "https://help.example/sl/"_ba}) {
        const TScopedEnvironment setting("KORVALE_HELP_SITE", site);
        for (const auto& [caption, key] : pages) {
            // Removes the entry of the previous item, and in the first round the one made when the
            // form was opened.
            Host->Calls.clear();
            Click(*form->pCaption->bHelp);
            ASSERT_TRUE(help.isVisible());
            // Kept in a variable because the iterator found below must belong to the same list as
            // the end it is compared with, and actions() returns a new list at each call.
            const QList<QAction*> items = help.actions();
            const auto item = std::ranges::find(items, caption, &QAction::text);
            ASSERT_NE(item, items.end()) << caption.toStdString();
            Click(help, help.actionGeometry(*item).center());
            EXPECT_THAT(Host->Calls, ElementsAre(u"https://help.example/sl/default.aspx?ID=%1 7"_s.arg(key)))
                << site.toStdString();
        }
    }
}

TEST_F(MainModalFormTest, SettingsCopyNeedsTheRightToDeleteAndBothHostItemsNeedSavedCoordinates)
{
    TAuthorizationDatabase database;
    struct TCase {
        int User;
        QString FormCopyRight; ///< The user's own select, update, update period and delete on copying, if any.
        bool LoadCoordinates;
        bool IsCopyOffered;
        bool IsAuthorizationOffered;
    };
    // Without loaded coordinates neither item is offered, whatever the rights. With them, copying
    // depends on the last of the four numbers, the delete right: "1, 1, 32767, 0" allows updating
    // yet hides the item, while "1, 0, 0, 1" shows it.
    const TCase cases[] = {
        {UserAna, {}, true, true, true},
        {UserAna, {}, false, false, false},
        {UserBor, {}, true, false, true},
        {UserBor, u"1, 1, 32767, 0"_s, true, false, true},
        {UserBor, u"1, 0, 0, 1"_s, true, true, true},
        {UserBor, u"1, 0, 0, 1"_s, false, false, false},
    };
    for (const TCase& test : cases) {
        // Clears the rows of earlier cases, so that a case without a right of its own does not
        // inherit one.
        database.Server.RunScript(u"delete tSV_Security where acEntity = 'SIFFORMCOPY'"_s);
        if (!test.FormCopyRight.isEmpty()) {
            // The right fills the last four columns in one piece. For "1, 0, 0, 1" the values
            // after the type 0 are select 1, update 0, period 0 and delete 1.
            database.Server.RunScript(u"insert tSV_Security (acEntity, anId, anType, anSelect, anUpdate, "
                                      "anUpdatePeriod, anDelete) values ('SIFFORMCOPY', %1, 0, %2)"_s.arg(test.User)
                                          .arg(test.FormCopyRight));
        }
        // Comes after the rows have been written and before the login, so that the check starts
        // afresh with the rights of this case.
        FreeAuthorizationCheck();
        LogIn(test.User);
        const TProbeRef form = Open([&](auto& params) { params.SetLoadCoordinates(test.LoadCoordinates); });
        const auto isOffered = [&](QStringView menu, QStringView name) {
            Q_EMIT form->alCommon->Menu(menu).aboutToShow();
            const TnvAction& action = form->alCommon->Action(name);
            // An item must not be shown but disabled, nor hidden but still enabled, as a shortcut
            // could otherwise reach it.
            EXPECT_EQ(action.isVisible(), action.isEnabled()) << name.toString().toStdString();
            return action.isVisible();
        };
        EXPECT_EQ(isOffered(u"miFormSetupNast", u"actFormSetupFormCopySaved"), test.IsCopyOffered)
            << test.User << " " << test.FormCopyRight.toStdString() << " " << test.LoadCoordinates;
        EXPECT_EQ(isOffered(u"pmTemplates", u"actFormSetupAuthorization"), test.IsAuthorizationOffered)
            << test.User << " " << test.LoadCoordinates;
        EXPECT_TRUE(User.Messages.isEmpty()) << "the checks are silent";
        form->Close();
    }
}

TEST_F(MainModalFormTest, TheFormSetupActionsHandTheHostWhatItNeeds)
{
    // Besides recording calls, this host notes who owns the exchange objects it is given and
    // whether they outlive the call.
    struct THost : InvFormsHost {
        void SetUpAuthorization(TForm& form, TnvDataExchgParam& params) override
        {
            Passed = &params;
            Calls << u"authorize %1 owned %2 visible %3 text %4"_s.arg(form.objectName())
                         .arg(OwnerOf(&params) == &form)
                         .arg(params.FlagOf(TParamTyp::epCreateVisible))
                         .arg(params.Text());
        }
        void CopySettings(TnvDataExchgParam& params, TnvDataExchg* data) override
        {
            Passed = &params;
            Calls << u"copy owned %1 for %2 kind %3 data %4"_s.arg(OwnerOf(&params) == OwnerSetOf(params))
                         .arg(OwnerSetOf(params) ? OwnerSetOf(params)->objectName() : QString())
                         .arg(params.Variable(TParamTyp::epKind).AsInteger(-1))
                         .arg(data != nullptr);
        }
        void ReviewDatasets(TnvDataExchgParam& params, TnvDataExchg& data) override
        {
            Calls << u"review %1 singleton %2 pair %3"_s.arg(data.LinkComp()->objectName())
                         .arg(params.Singleton())
                         .arg(&Pair->Params() == &params && &Pair->Data() == &data);
        }
        void ShowSqlProfiler(QWidget& dockSite) override { Docks << &dockSite; }
        // Creates the pair at first use and hands out the same one afterwards, so that
        // ReviewDatasets can compare addresses to prove it received exactly this pair.
        TnvDataExchgFunc& Exchg() override
        {
            if (!Pair)
                Pair = new TnvDataExchgFunc;
            return *Pair;
        }

        static QObject* OwnerSetOf(const TnvDataExchgParam& params) { return params.OwnerSet(); }

        QStringList Calls;
        // A QPointer does not keep its object alive, so it reads null as soon as the passed
        // parameters have been deleted.
        QPointer<TnvDataExchgParam> Passed;
        QList<QPointer<QWidget>> Docks;
        QPointer<TnvDataExchgFunc> Pair;
    };
    const TAuthorizationDatabase database;
    LogIn(UserAna);
    const auto host = std::make_shared<THost>();
    SetFormsHost(host);
    // The values are chosen to differ from what the host should see: the form is a singleton and
    // not visible, yet authorization gets visible 1 and the review gets singleton 0. Only the text
    // "own" is carried over.
    const TProbeRef form = Open([](auto& params) {
        params.SetText(u"own"_s);
        params.SetSingleton(true);
        params.SetVisible(false);
    });
    TFormCommands& commands = *form->alCommon;

    for (const QStringView name : {u"actFormSetupAuthorization", u"actFormSetupFormCopySaved"}) {
        EXPECT_TRUE(commands.Action(name).Execute());
        EXPECT_FALSE(host->Passed) << "a temporary exchange outlives " << name.toString().toStdString();
    }
    EXPECT_TRUE(commands.Action(u"actFormSetupScanDatasets").Execute());
    EXPECT_THAT(host->Calls,
        ElementsAre(u"authorize frmProbe owned 1 visible 1 text own"_s, u"copy owned 1 for frmProbe kind 0 data 0"_s,
            u"review frmProbe singleton 0 pair 1"_s));
    // The review ran with singleton off, but in the shared pair; the form's own parameters must be
    // unchanged.
    EXPECT_TRUE(form->Params().Singleton());
    TnvDataExchgFunc::ClearExchg();

    // The profiler goes into one dock at the foot of the form.
    EXPECT_TRUE(commands.Action(u"actFormSetupSQLProfiler").Execute());
    EXPECT_TRUE(commands.Action(u"actFormSetupSQLProfiler").Execute());
    ASSERT_EQ(host->Docks.size(), 2);
    ASSERT_TRUE(host->Docks[0]);
    QWidget& dock = *host->Docks[0];
    EXPECT_EQ(host->Docks[1], &dock);
    EXPECT_EQ(dock.parentWidget(), form);
    EXPECT_EQ(OwnerOf(&dock), form);
    EXPECT_EQ(dock.windowTitle(), u"SQL profiler");
    // Forces the pending layout to be computed, since the positions read next would otherwise be
    // out of date.
    form->layout()->activate();
    // QRect::bottom() is the last row inside the rectangle, so a dock directly below a panel with
    // bottom 199 starts at 200.
    EXPECT_GE(dock.y(), form->nvMainPanel->geometry().bottom());
}

TEST_F(MainModalFormTest, TheIconMenuLeadsBackToTheFormThatWantsAValue)
{
    const TProbeRef origin = Open();
    // The return control belongs to the other form, and the menu item finds the form to activate
    // through it.
    const TProbeRef form = Open([&](auto& params) { params.SetReturnControl(origin->Second); });
    form->alCommon->Action(u"mnuReturnValue_Orign").Execute();
    EXPECT_TRUE(IsActive(origin));

    // A form linked to the item comes before the one with the return control.
    const TProbeRef linked = Open();
    TnvAction& item = form->alCommon->Action(u"mnuReturnValue_Orign");
    TnvValue::SetLink(&item, linked);
    // Opening the linked form made it the active one. Another form is activated first, so that the
    // last check can succeed only through the menu item.
    List().Activate(form, true);
    item.Execute();
    EXPECT_TRUE(IsActive(linked));
}

TEST_F(MainModalFormTest, ScalesItsControlsAndSparesThoseThatAnExchangeNames)
{
    const TProbeRef form = Open();
    TnvDataExchg data;
    // Flag and target control are filled in before SendAll delivers them to the form, whose
    // resizer then leaves that control out.
    data.SetVariable(TExchgType::ceControlKeepAspect, false);
    data.SetLinkComp(form->Second);
    data.SendAll(form);
    EXPECT_TRUE(form->Resizer().IsIgnored(form->Second));

    form->First->setFixedWidth(100);
    // QFont::pixelSize() is -1 for a font given in points, so the real size is asked of QFontInfo.
    // The expected value multiplies before it divides, as 2 / 3 style integer division first would
    // lose the fraction.
    const int fontSize = QFontInfo(form->First->font()).pixelSize();
    List().ScaleForms(150);
    EXPECT_EQ(form->size(), QSize(480, 300));
    EXPECT_EQ(form->First->width(), 150);
    EXPECT_EQ(QFontInfo(form->First->font()).pixelSize(), fontSize * 3 / 2);
}

// The form is resized one pixel at a time. One step from 200 to 201 scales 40 by 151 / 150 to
// about 40.3, which rounds back to 40, so scaling from the last rounded width would never get
// anywhere; the original sizes must be the base.
TEST_F(MainModalFormTest, ScalesWithItsHeightEvenByTheSmallStepsOfADrag)
{
    const TScopedEnvironment setting("KORVALE_PROPORTIONAL_RESIZE", "1");
    const TProbeRef form = Open([](auto& params) { params.SetResizeType(TFormsResize::fmrScale); });
    QFont font;
    font.setPixelSize(12);
    form->First->setFont(font);
    form->First->setFixedWidth(40);

    // Of each height 50 pixels do not count.
    for (int height = 200; height <= 350; ++height)
        form->resize(320, height);

    // Less the 50 pixels, the height grows from 150 to 300, a factor of 2: width 40 becomes 80 and
    // font size 12 becomes 24.
    EXPECT_EQ(form->First->width(), 80);
    EXPECT_EQ(form->First->font().pixelSize(), 24);
}

TEST_F(MainModalFormTest, AWindowOffersCtrlTabToTheMainFormAndStaysOnTopOfThatAlone)
{
    struct TMain : TForm {
        // Counts Tab whatever the modifiers, so the difference between the two key presses below
        // comes from what the form passes on.
        void keyPressEvent(QKeyEvent* event) override { Offers += event->key() == Qt::Key_Tab; }
        int Offers = 0;
    } main;
    main.setGeometry(100, 100, 600, 400);
    SetMainForm(&main);
    ShowActive(main);
    // Declared after the main form and so destroyed before it, taking the form along while its
    // transient parent still exists.
    QObject owner;
    auto* form = new TfrmProbe(&owner);
    // Asks for staying on top of everything, which showing the form must undo. The transient
    // parent keeps it above the main window instead, without changing its owner.
    form->setWindowFlag(Qt::WindowStaysOnTopHint);
    ShowActive(*form);

    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form->windowHandle()->transientParent(), main.windowHandle());
    EXPECT_EQ(form->geometry().center(), main.geometry().center());
    EXPECT_EQ(OwnerOf(form), &owner);

    PressKey(Qt::Key_Tab);
    EXPECT_EQ(main.Offers, 0);
    PressKey(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(main.Offers, 1);
}

TEST_F(MainModalFormTest, LogsTheRecordsOnWhichTheUserRests)
{
    struct TfrmDocuments : TMainModalForm {
        using TMainModalForm::TMainModalForm;
        TNavigator3* GetNavigator() const override { return Bar; }
        // The panel is created by the base class, which is complete before this initializer runs,
        // and it becomes the parent of the navigator.
        TNavigator3* Bar = new TNavigator3(nvMainPanel);
    };
    TBusinessDatabase database;
    const auto rows = database.OpenDataset(u"select 'a' acKey union all select 'b' union all select 'c'"_s);
    TDataSource source;
    source.SetDataSet(rows.get());
    TManualClock clock;
    const auto form = CreateForm<TfrmDocuments>(nullptr);
    form->Bar->SetDataSource(&source);
    form->Bar->SetLookup_Field(u"acKey"_s);
    form->NavigationLog().LogActive = true;
    // Advances the manual clock before moving, so the pause counts as time spent on the record
    // being left. Values() can be null, which is counted as zero records.
    const auto moveAfter = [&](std::chrono::seconds pause, int distance) {
        clock.Advance(pause);
        rows->MoveBy(distance);
        return form->NavigationLog().Values() ? form->NavigationLog().Values()->RecordCount() : 0;
    };
    // The moves go a to b, c, a, b, c and back to b. The three-second rests on b and c add
    // nothing; the five-second rests bring the count to 1 at the fourth move and to 2 at the
    // sixth.
    EXPECT_EQ(moveAfter(5s, 1), 0);
    EXPECT_EQ(moveAfter(3s, 1), 0);
    EXPECT_EQ(moveAfter(3s, -2), 0);
    EXPECT_EQ(moveAfter(5s, 1), 1);
    EXPECT_EQ(moveAfter(5s, 1), 1);
    EXPECT_EQ(moveAfter(5s, -1), 2);
}

} // namespace
} // namespace korvale
