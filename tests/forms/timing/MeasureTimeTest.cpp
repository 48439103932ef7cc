/*
 * Measures chains of timed steps that belong to a control, and checks what the monitors are told
 * about them. Start opens a chain, Add appends to it, and Finish or another Start on the same
 * control ends it and reports it to every monitor. Steps exist only while there is a monitor. The
 * manual clock makes the durations exact, and a database logger can add the executed statements as
 * steps.
 */
#include "forms/timing/MeasureTime.h"
#include "controls/base/Form.h"
#include "controls/buttons/Button.h"
#include "fixtures/BusinessDatabase.h"
#include "fixtures/ManualClock.h"
#include "forms/exchange/DataExchgFunc.h"
#include "forms/exchange/Receivers.h"
#include "forms/timing/DatabaseLogger.h"

namespace korvale {
namespace {

using namespace std::chrono_literals;
using enum TMeasureTimeBase::TMeasureTimeAddId;
using testing::ElementsAre;

// Records each reported chain as one line of text, so that a test can compare whole chains.
class TMonitor : public TMeasureTime {
public:
    TMonitor()
        : TMeasureTime(nullptr, TMeasureTimeKind::mtkMonitor)
    {
    }

    // Only the last step is passed in, so the chain is walked backwards and each text put in
    // front. Invisible steps appear in brackets.
    void AllInstancesNotification(const TMeasureTime& last) override
    {
        QStringList steps;
        for (const TMeasureTime* step = &last; step; step = step->Prev()) {
            const QString text = step->MessageStr() + step->MessageStore();
            steps.prepend(step->IsVisible() ? text : u'(' + text + u')');
        }
        Chains.append(steps.join(u'>'));
        // The duration is a fraction of a day, and a day has 86,400,000 milliseconds.
        TotalMSecs = qRound(last.DurationTotal() * 86'400'000);
        Owner = last.First()->OwnerName();
        // Runs last, so the chain is already recorded if the handler throws.
        if (OnChain)
            OnChain();
    }

    QStringList Chains;
    int TotalMSecs = 0;
    QString Owner;
    std::function<void()> OnChain;
};

class MeasureTime : public testing::Test {
protected:
    // The logger is global and would otherwise stay on for the next test.
    ~MeasureTime() override { SetDatabaseLogger(nullptr); }

    fixtures::TManualClock Clock;
    TForm Form;
};

TEST_F(MeasureTime, NothingIsCreatedWithoutAMonitor)
{
    EXPECT_EQ(TMeasureTime::Start(&Form, u"a"_s, {}, true), nullptr);
    EXPECT_EQ(TMeasureTime::Add(&Form, u"b"_s, mtiFormShow, true), nullptr);
    TMeasureTime::Finish(&Form);
    EXPECT_THAT(Form.children(), ElementsAre());
}

TEST_F(MeasureTime, TheMonitorGetsEachChainWhole)
{
    TMonitor monitor;
    TMeasureTime::Start(&Form, u"abandoned"_s, {}, true);
    // Starting again ends the chain "abandoned" and reports it. The new one is dated 2000 ms back,
    // so with the 2500 ms on the clock it lasts 4500 ms.
    TMeasureTime::Start(&Form, u"a"_s, Now().AddMSecs(-2000), false);
    TMeasureTime::Add(&Form, u"b"_s, mtiFormDoInit, false);
    Clock.Advance(2500ms);
    TMeasureTime::Add(&Form, u"c"_s, mtiFormShow, true);
    // Repeats b, the step before the current c, as an invisible step.
    TMeasureTime::ContinueWithSameAsPrevious(&Form);
    TMeasureTime::Finish(&Form);

    EXPECT_THAT(monitor.Chains, ElementsAre(u"abandoned"_s, u"(a)>b>c>(b)>(FINISH)"_s));
    EXPECT_EQ(monitor.TotalMSecs, 4500);
    EXPECT_EQ(monitor.Owner, u"Form"_s);
    EXPECT_THAT(Form.findChildren<TMeasureTime*>(), ElementsAre());
}

TEST_F(MeasureTime, AFrameIsTimedUnderItsForm)
{
    TMonitor monitor;
    Form.setObjectName(u"frmOrders"_s);
    TTestFrame frame(&Form);
    TnvDataExchg(&Form).SendAll(&frame);
    // The frame has no chain of its own: finishing it ends the one kept under its form, which is
    // why both return the same GUID.
    TMeasureTime::Finish(&frame);

    EXPECT_THAT(monitor.Chains, ElementsAre(u"Okvir(TTestFrame): Izmenjava podatkov>(Okvir(TTestFrame): FINISH)"_s));
    EXPECT_EQ(monitor.Owner, u"frmOrders"_s);
    EXPECT_EQ(TMeasureTime::ReturnGUID(&frame), TMeasureTime::ReturnGUID(&Form));
    EXPECT_NE(TMeasureTime::ReturnGUID(&monitor), TMeasureTime::ReturnGUID(&Form));
}

TEST_F(MeasureTime, AMonitorThatRaisesIsDroppedAndOneMayFreeTheControl)
{
    TMonitor sound;
    TMonitor faulty;
    auto control = std::make_unique<QObject>();
    faulty.OnChain = [] { throw EInvalidOperation(u"broken"_s); };
    TMeasureTime::Start(control.get(), u"a"_s, {}, true);
    // Ends chain a, so both monitors are told. The faulty one throws, is dropped and never hears
    // of b, while this call still succeeds.
    TMeasureTime::Start(control.get(), u"b"_s, {}, true);
    sound.OnChain = [&] { control.reset(); };

    // While b is being reported the control is deleted, so there is nothing left to start c on and
    // the result is null.
    EXPECT_EQ(TMeasureTime::Start(control.get(), u"c"_s, {}, true), nullptr);
    EXPECT_THAT(sound.Chains, ElementsAre(u"a"_s, u"b"_s));
    EXPECT_THAT(faulty.Chains, ElementsAre(u"a"_s));
}

TEST_F(MeasureTime, WithALoggerStatementsAreStepsUntilTheChainEnds)
{
    fixtures::TBusinessDatabase business;
    TMonitor monitor;
    SetDatabaseLogger(std::make_unique<TDatabaseLogger>());

    TMeasureTime::Start(&Form, u"a:"_s, {}, true);
    business.OpenDataset(u"select 1"_s);
    TMeasureTime::Finish(&Form);

    // The text of the first step is put before the statement and its record count, but not before
    // FINISH.
    EXPECT_THAT(monitor.Chains, ElementsAre(u"a:>a:select 1>a:Records: 1>(FINISH)"_s));
    EXPECT_EQ(DatabaseLogger()->LastSQLTiming().Sender, u"[TnvDataset]"_s);
    // The logger listens to the database only as long as a chain is open.
    EXPECT_FALSE(business.Database.LogProcedure);
}

TEST_F(MeasureTime, TheLoggerReportsAFormsButtonsOrSwitchesItselfOff)
{
    fixtures::TTestDatabase log;
    Form.setObjectName(u"frm"_s);
    (new TnvDataExchgFuncDB(&Form))->Params().SetDept(TnvDept::nvTK);
    // The widget between form and button has no name and is left out of the path, which reads
    // frm.btn.
    auto* button = new TnvcxButton(new QWidget(&Form));
    button->setObjectName(u"btn"_s);
    button->SetCaption(u"Zapri"_s);
    button->resize(70, 20);

    for (const QString& password : {u"wrong"_s, log.Server.Options().Password}) {
        TDatabaseLogger logger;
        logger.Server = log.Server.Address();
        logger.DatabaseName = log.Server.Options().Database;
        logger.Username = log.Server.Options().User;
        logger.Password = password;
        logger.LogFormButtons(Form);
        // A failed login switches the logger off instead of raising an error. The single row found
        // below comes from the second round.
        EXPECT_EQ(logger.Enabled, password != u"wrong");
    }
    EXPECT_THAT(
        log.Server.Query(
            u"select acPath, acClassName, acOwnerClassName, anWidth, acCaption, acDepartment from tSY_SkinButtons"_s),
        ElementsAre(u"frm.btn TnvcxButton TForm 70 Zapri nvTK"_s.split(u' ')));
}

} // namespace
} // namespace korvale
