/*
 * Follows a form from the factory's request to its end: rights, reuse of singletons, the order of
 * the creation steps, delivery of data, activation, and what remains after an error at one of
 * these points. The tests open forms through the fixture's Open, mostly into the tabs, and watch
 * or disturb them through TfrmProbe::OnStep. Most messages land in the fixture's fake user
 * interface. Where a real window appears, a TOnNextWindow handler has to be set up beforehand,
 * since the call that shows the window does not return until it is answered.
 */
#include "forms/Workspace.h"

#include "common/log/Log.h"
#include "common/log/LogReader.h"
#include "controls/dialogs/WidgetUserInterface.h"
#include "fixtures/Authorization.h"
#include "forms/factory/FormClasses.h"
#include "forms/organiser/MDIMainForm.h"
#include "forms/timing/MeasureTime.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include <thread>

namespace korvale {
namespace {

using namespace fixtures;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using FactoryTest = TWorkspaceTest;

// The login and the about form are shown to anyone.
class TPrijava : public TfrmProbe {
public:
    using TfrmProbe::TfrmProbe;
};

class TAboutSolvarin : public TfrmProbe {
public:
    using TfrmProbe::TfrmProbe;
};

// Captures its arguments by value, because the returned function runs only later, inside Open.
TParamsEdit SingletonOfKind(int kind, const QString& captionAdd = {})
{
    return [=](TnvDataExchgParamDB& params) {
        params.SetSingleton(true);
        params.Kind().SetValue(kind);
        params.SetCaptionAdd(captionAdd);
    };
}

TEST_F(FactoryTest, CreatesRegisteredClassesByName)
{
    FormClasses().RegisterClass(FormClass<TfrmProbe>());
    // A second registration under the same name is an error and does not replace the first.
    EXPECT_THAT([] { FormClasses().RegisterClass(FormClass<TfrmProbe>()); },
        ThrowsMessage<EFilerError>("A class named TfrmProbe already exists"));
    EXPECT_TRUE(dynamic_cast<TfrmProbe*>(Factory.CreateFormByName(u"tfrmPROBE"_s)));

    // The registry is not part of the fixture, so the class is taken out again for the tests that
    // follow.
    FormClasses().UnregisterClass(FormClass<TfrmProbe>());
    EXPECT_THAT(
        [&] { Factory.CreateFormByName(u"TfrmProbe"_s); }, ThrowsMessage<EClassNotFound>("Class TfrmProbe not found"));
}

TEST_F(FactoryTest, AFormGetsItsDataBeforeItIsShownAndAnswersAfterwards)
{
    Use(Tabs);
    const TProbeRef previous = Open();
    QStringList steps;
    TfrmProbe::OnStep = [&](TfrmProbe& form, const QString& step) {
        // Opening the new form deactivates the previous one, whose steps reach the same hook and
        // must not mix with those counted here.
        if (&form != previous)
            steps << step;
    };
    Factory.Exchg().Params().SetText(u"overridden"_s);
    Factory.Exchg().Data().SetVariable(TExchgType::ceText, u"24-"_s);
    TnvDataExchgParam merged;
    merged.SetText(u"merged"_s);
    // Three sources meet here: the factory's own parameters, its data, and parameters merged on
    // top, whose text wins over the first.
    auto* form = Factory.CreateForm<TfrmProbe>(&Factory.Exchg().Params(), &Factory.Exchg().Data(), &merged);
    ProcessEvents();

    EXPECT_THAT(steps, ElementsAre(u"DoInit", u"DoIntegration", u"Receive", u"DoShow", u"Activate"));
    EXPECT_EQ(form->Params().Text(), u"merged");
    EXPECT_EQ(form->Params().PreviousFormBeforeCreate(), previous);
    EXPECT_EQ(form->Params().TextOf(TParamTyp::epFactoryClassName), u"TSalesFactory");
    // Once the form is created its parameters are closed to ordinary changes.
    EXPECT_TRUE(form->Params().ReadOnly());
    // Creation uses up both sources, so nothing leaks into the next form that this factory
    // creates.
    EXPECT_TRUE(merged.IsEmpty() && Factory.Exchg().Params().IsEmpty());
    EXPECT_EQ(User.BusyDepth, 0);

    // End puts the cursor behind the 24- that was delivered, so the typed digits are appended. It
    // also shows that the first edit has the focus.
    PressKey(Qt::Key_End);
    TypeText(u"101"_s);
    TnvDataExchg answer;
    EXPECT_TRUE(answer.ReadAll(form));
    EXPECT_EQ(answer.TextOf(TExchgType::ceText), u"24-101");
    // The workspace is no receiver of exchanges, so nobody takes the data.
    EXPECT_FALSE(answer.SendAll(Box));
}

TEST_F(FactoryTest, ASingletonIsReusedOrReplaced)
{
    Use(Tabs);
    const TProbeRef first = Open(SingletonOfKind(1));
    const TProbeRef plain = Open();
    // The same kind finds the open form again. It gets the new text and the caption addition, and
    // it becomes active although another form was opened in between.
    EXPECT_EQ(Open(SingletonOfKind(1, u"2024"_s), u"again"_s), first);
    EXPECT_EQ(first->First->text(), u"again");
    EXPECT_EQ(Tabs->tabText(Tabs->currentIndex()), u"Naročila 2024");
    EXPECT_TRUE(IsActive(first));

    first->OnCloseQuery = [](bool& canClose) { canClose = false; };
    // A different kind needs the open singleton closed first. When that one refuses to close, the
    // request is aborted and it stays.
    EXPECT_THROW(Open(SingletonOfKind(2)), EAbort);
    first->OnCloseQuery = nullptr;
    const TProbeRef second = Open(SingletonOfKind(2));
    EXPECT_FALSE(first);
    EXPECT_TRUE(plain);
    // The plain form is no singleton and is left alone, so it and the replacement make two tabs.
    EXPECT_EQ(Tabs->count(), 2);

    // Closed, but not deleted yet.
    second->Close();
    const TProbeRef third = Open(SingletonOfKind(2));
    EXPECT_FALSE(second);
    EXPECT_TRUE(IsActive(third));
}

TEST_F(FactoryTest, ADeniedFormShowsItsMessageAndIsNotCreated)
{
    const TAuthorizationDatabase database;
    LogIn(UserBor);
    Use(Tabs);
    int created = 0;
    // DoInit is the first step of a form, so a count of zero shows that no probe got even that
    // far.
    TfrmProbe::OnStep = [&](TfrmProbe&, const QString& step) { created += step == u"DoInit"; };
    // A given document type also marks the request as one for a document form, which adds a second
    // check after the one for the function.
    const auto request = [](const QString& authorization, const QString& docType = {}) {
        return [=](TnvDataExchgParamDB& params) {
            params.SetAuthorization(authorization);
            params.SetDocType(docType);
            params.SetVariable(TParamTyp::epIsDocType, !docType.isEmpty());
        };
    };

    EXPECT_THROW(Open(request(u"PLACE"_s)), EAbort);
    // The function is allowed here, so it is the document type that denies the form.
    EXPECT_THROW(Open(request(u"RACUNI"_s, u"1000"_s)), EAbort);
    ASSERT_EQ(User.Messages.size(), 2);
    EXPECT_THAT(User.Messages[0].Text.toStdString(), HasSubstr("Program / Plače"));
    EXPECT_EQ(created, 0);
    EXPECT_EQ(List().Count(), 0);
    // The busy state must be left on the way out through the abort as well.
    EXPECT_EQ(User.BusyDepth, 0);

    // The same denied function, but the class of the form exempts it.
    EXPECT_TRUE(Open<TPrijava>(request(u"PLACE"_s)));
    EXPECT_TRUE(Open<TAboutSolvarin>(request(u"PLACE"_s)));
    // A document form is created hidden, and reused.
    const TProbeRef document = Open(request(u"RACUNI"_s, u"3100"_s));
    EXPECT_FALSE(document->Visible());
    EXPECT_EQ(Open(request(u"RACUNI"_s, u"3100"_s)), document);
    // Reuse depends on the document type, so 3000 gets a form of its own.
    EXPECT_NE(Open(request(u"RACUNI"_s, u"3000"_s)), document);
}

TEST_F(FactoryTest, ADeniedSingletonLeavesTheOneThatIsOpen)
{
    const TAuthorizationDatabase database;
    LogIn(UserBor);
    Use(Tabs);
    const auto singleton = [](const QString& authorization, const QString& docType = {}) {
        return [=](TnvDataExchgParamDB& params) {
            // Applies the singleton settings first and then adds the rights, so that the request
            // differs from the open form only in what is to be denied.
            SingletonOfKind(1)(params);
            params.SetAuthorization(authorization);
            params.SetDocType(docType);
            params.SetVariable(TParamTyp::epIsDocType, !docType.isEmpty());
        };
    };
    const TProbeRef open = Open(singleton(u"RACUNI"_s));
    ASSERT_TRUE(open);

    // The rights must be checked before the open singleton is closed to make room. In the other
    // order the user would lose a form and get none in return.
    EXPECT_THROW(Open(singleton(u"PLACE"_s)), EAbort);
    EXPECT_THROW(Open(singleton(u"RACUNI"_s, u"1000"_s)), EAbort);
    EXPECT_EQ(User.Messages.size(), 2);
    // Lets a deletion that might have been queued take place before the form is checked.
    ProcessEvents();
    ASSERT_TRUE(open);
    EXPECT_EQ(List().Count(), 1);
    EXPECT_TRUE(IsActive(open));

    // One that may be opened still takes its place.
    EXPECT_TRUE(Open(singleton(u"DOBROPISI"_s)));
    EXPECT_FALSE(open);
}

// The choice between a silent and a reporting check can be changed by any thread. A denial must
// abort the creation even if the mode changes between the start of the check and its result.
TEST_F(FactoryTest, ADenialAbortsAlsoWhenAnotherThreadMakesTheChecksSilentMeanwhile)
{
    struct TCase {
        const char* Name;
        QString Authorization;
        QString DocType;
        QString DeniedBy; ///< The statement that reads the rights which deny the form.
    };
    const TCase cases[] = {
        {"the function", u"PLACE"_s, {}, u"psv_authorization_tree"_s},
        {"the document type", u"RACUNI"_s, u"1000"_s, u"psv_document_type_security_select"_s},
    };
    TAuthorizationDatabase database;
    Use(Tabs);
    for (const TCase& denied : cases) {
        SCOPED_TRACE(denied.Name);
        LogIn(UserBor).Clear();
        // Stops the server at the statement that reads the deciding rights, so the switch below
        // falls into the middle of the check and not before or after it by chance.
        testdb::THold hold = database.Server.Hold({denied.DeniedBy});
        // Declared after hold, so it is joined before hold is destroyed. Forms have to be opened
        // by the main thread, so the interference comes from this one.
        const std::jthread other([&] {
            EXPECT_TRUE(hold.WaitUntilReached());
            GetAuthorizationCheck(TnvAuthResponse::atrSilent);
            hold.Release();
        });
        EXPECT_THROW(Open([&](TnvDataExchgParamDB& params) {
            params.SetAuthorization(denied.Authorization);
            params.SetDocType(denied.DocType);
            params.SetVariable(TParamTyp::epIsDocType, !denied.DocType.isEmpty());
        }),
            EAbort);
        EXPECT_EQ(List().Count(), 0);
    }
}

TEST_F(FactoryTest, ItsMessagesWaitForTheUserUnderTheNormalCursor)
{
    const TAuthorizationDatabase database;
    LogIn(UserBor);
    Use(Tabs);
    // The fake user interface shows no windows, so the real one takes its place to see which
    // cursor the user gets.
    const auto previous = InstallUserInterface(std::make_shared<TWidgetUserInterface>());
    QStringList shown;
    const auto answer = [&](QWidget& message) {
        shown << message.windowTitle();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // Closes the message, without which the call that shows it would not return.
        PressKey(Qt::Key_Return);
    };
    {
        const TOnNextWindow user(answer);
        EXPECT_THROW(Open([](TnvDataExchgParamDB& params) { params.SetAuthorization(u"PLACE"_s); }), EAbort);
    }
    // An error while the form receives its data is shown as a message and not passed on, so Open
    // still returns a form.
    TfrmProbe::OnStep = [](TfrmProbe&, const QString& step) {
        if (step == u"Receive")
            throw Exception(u"Ni podatkov"_s);
    };
    {
        const TOnNextWindow user(answer);
        EXPECT_TRUE(Open({}, u"x"_s));
    }
    // Put back before the test ends, because the installed user interface is shared with later
    // tests.
    InstallUserInterface(previous);
    EXPECT_EQ(shown, (QStringList{u"Napaka"_s, u"Napaka"_s}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FactoryTest, AnErrorInTheDataLeavesTheFormOpenAndOneInItsCreationLeavesNone)
{
    Use(Tabs);
    QString failingStep = u"DoInit"_s;
    TfrmProbe::OnStep = [&](TfrmProbe&, const QString& step) {
        if (step == failingStep)
            throw Exception(u"Napaka"_s);
    };
    // An error during creation reaches the caller, and the half-made form disappears from the
    // list.
    EXPECT_THROW(Open(), Exception);
    EXPECT_EQ(List().Count(), 0);

    failingStep = u"Receive"_s;
    const TOnNextWindow message([](QWidget&) { PressKey(Qt::Key_Return); });
    EXPECT_TRUE(Open({}, u"x"_s)->isVisible());

    // Only the library's own Exception is turned into a message. Other exceptions go on to the
    // caller, but the form that was already created stays open, here as the second in the list.
    TfrmProbe::OnStep = [](TfrmProbe&, const QString& step) {
        if (step == u"Receive")
            throw std::out_of_range("index");
    };
    EXPECT_THROW(Open({}, u"x"_s), std::out_of_range);
    EXPECT_TRUE(List().Items(1)->isVisible());
}

TEST_F(FactoryTest, AnErrorInTheDataIsLoggedWithTheFactoryAsItsSender)
{
    const QTemporaryDir folder;
    const QString logFile = folder.filePath(u"log.db"_s);
    SetLogSettings({.LogFileName = logFile});
    Use(Tabs);
    TfrmProbe::OnStep = [](TfrmProbe&, const QString& step) {
        if (step == u"Receive")
            throw EConvertError(u"Ni številka"_s);
    };
    const TOnNextWindow message([](QWidget&) { PressKey(Qt::Key_Return); });
    Factory.setObjectName(u"Prodaja"_s);
    EXPECT_TRUE(Open({}, u"x"_s));
    // Entries are written in batches, so they have to be flushed before the file is read. The
    // settings are then reset to stop logging into a folder that is about to be deleted.
    GetLog()->FlushLogBatch();
    SetLogSettings({});
    // A row joins its columns with a bar. The sender is the class of the factory, followed by the
    // object name set above.
    EXPECT_THAT(TLogReader(logFile).Query("select SenderName, ObjectName, Operation, ExceptObject from Log"),
        ElementsAre(u"TSalesFactory|Prodaja|Factory.CreateForm.SendMerge|EConvertError"));
}

TEST_F(FactoryTest, AModalFormCanBeReadAfterwardsUnlessItIsFreed)
{
    Use(Box);
    const TProbeRef behind = Open();
    for (const bool frees : {false, true}) {
        TProbeRef modal;
        // Runs inside CreateForm, while the modal form is waiting for the user.
        const TOnNextWindow answer([&](QWidget& window) {
            modal = dynamic_cast<TfrmProbe*>(&window);
            EXPECT_EQ(behind->pCaption->Color(), 0x999999U);
            EXPECT_EQ(User.BusyDepth, 0);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
            // Must have no effect while a modal form is shown: that form is still used below, and
            // the one behind it survives the test.
            List().CloseAll();
            TypeText(u"da"_s);
            Click(*modal->pCaption->bClose);
        });
        TnvDataExchgParam params;
        frees ? params.SetShowModalAndFree(true) : params.SetShowModal(true);
        const auto* form = Factory.CreateForm<TfrmProbe>(&params);
        // Without freeing, the closed form still exists when CreateForm returns and its text can
        // be read. With freeing, the result is null.
        EXPECT_EQ(form ? form->First->text() : u"gone"_s, frees ? u"gone"_s : u"da"_s);
        ProcessEvents();
        // Even a form that could be read is gone once the pending events have run, so the pointer
        // from CreateForm is good only until then.
        EXPECT_FALSE(modal);
        ASSERT_TRUE(behind);
        EXPECT_EQ(behind->pCaption->Color(), 0xD1D1D1U);
    }
}

TEST_F(FactoryTest, InMDIModeFormsBecomeChildrenOfTheMainForm)
{
    const auto main = CreateForm<TMDIMainForm>();
    main->resize(700, 500);
    // Takes the place of the fixture's main window, and its kind alone switches the factory to MDI
    // children.
    SetMainForm(main.get());
    ShowActive(*main);
    const TProbeRef singleton = Open(SingletonOfKind(1));
    const TProbeRef other = Open();
    ASSERT_EQ(main->ClientArea().subWindowList().size(), 2);
    EXPECT_EQ(singleton->size(), QSize(320, 200));
    EXPECT_EQ(Manager().ActiveMDIChild(), other);
    // The list does not activate forms in this mode; the MDI area does, as the reopened singleton
    // shows.
    EXPECT_FALSE(List().Activate(singleton, true));

    Open(SingletonOfKind(1));
    EXPECT_EQ(Manager().ActiveMDIChild(), singleton);
    Click(*singleton->pCaption->bMaximize);
    EXPECT_EQ(singleton->size(), main->ClientArea().viewport()->size());
    Click(*singleton->pCaption->bClose);
    // Two rounds, since handling the close may queue a deletion that only the next round carries
    // out.
    ProcessEvents();
    ProcessEvents();
    EXPECT_FALSE(singleton);
    EXPECT_EQ(main->ClientArea().subWindowList().size(), 1);
}

TEST_F(FactoryTest, AMonitorGetsEachTimingChainWhole)
{
    // Created as a monitor, it is notified about the timings of others and adds none of its own to
    // the chains.
    struct TMonitor : TMeasureTime {
        using TMeasureTime::TMeasureTime;
        void AllInstancesNotification(const TMeasureTime& last) override
        {
            QStringList steps;
            // Only the last step is passed in. The earlier ones hang on it through Prev, so
            // putting each in front restores the order in which they happened.
            for (const TMeasureTime* step = &last; step; step = step->Prev())
                steps.prepend(step->MessageStr());
            Chains << steps.join(u'|');
        }
        QStringList Chains;
    } monitor(nullptr, TMeasureTimeKind::mtkMonitor);
    Use(Tabs);
    Open();
    // The form's chain comes first because it finishes while the factory is still measuring its
    // own, which encloses the creation.
    EXPECT_THAT(monitor.Chains,
        ElementsAre(u"Prednik (inherited)|Nastavitve komponent (FormSettings)|Nastavitve vsebine (DoInit)|"
                    "Integracije (DoIntegration)|Zaključek kreiranja|Prikaz (Naročila)|Aktiviranje|FINISH",
            u"Inicializacija|Kreiranje|Prikaz (TSalesFactory)|FINISH"));
}

} // namespace
} // namespace korvale
