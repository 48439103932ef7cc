/*
 * Drives the task dialog as a user would and compares the number it answers with. Run shows the
 * dialog and lets a callback act on the window while Execute is still waiting; Part and StaysOpen
 * look into that window. Settings go into Dialog before the run, and since several tests run the
 * same object more than once, they carry over from run to run. The last two tests show nothing and
 * instead question the driver that prepares the system's own dialog.
 */
#include "controls/dialogs/TaskDialog.h"
#include "controls/buttons/Button.h"
#include "controls/dialogs/NativeDialogDriver.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>

namespace korvale {
namespace {

using namespace fixtures;

class TaskDialogTest : public TWidgetTest {
protected:
    // Keeps Execute on the dialog made of widgets, because Part can search nothing else.
    TaskDialogTest() { Dialog.NonNativeDialog = TNonNativeDialog::nndAlways; }

    // The answer has to be registered before Execute, which does not return until the dialog is
    // closed, so the callback runs inside that call. The callback must therefore end by closing
    // the dialog. Form is set anew for each run.
    int Run(const std::function<void()>& user)
    {
        const TOnNextWindow answer([&](QWidget& form) {
            Form = &form;
            user();
        });
        return Dialog.Execute();
    }

    // Throws with the missing name instead of returning null, so callers can use the reference
    // without a check.
    QWidget& Part(const QString& name) const
    {
        if (auto* part = Form->findChild<QWidget*>(name))
            return *part;
        throw Exception(u"No part "_s + name);
    }

    // Handles pending events first, so that a close which was only queued has taken effect before
    // visibility is read.
    bool StaysOpen() const
    {
        ProcessEvents();
        return Form->isVisible();
    }

    TnvCustomTaskDialog Dialog;
    // Not owned; null until the first Run has met its window.
    QWidget* Form = nullptr;
};

TEST_F(TaskDialogTest, EachButtonGivesItsNumber)
{
    Dialog.CommonButtons = cbOK | cbYes | cbNo | cbCancel | cbRetry | cbClose;
    Dialog.CustomButtons = {u"Prvi"_s, u"Drugi"_s};
    QList<int> reported;
    Dialog.OnDialogButtonClick = [&](int number) { reported << number; };
    // Custom buttons are numbered from 100 in list order, so Button1, the second one, answers 101.
    // Cancel and CloseButton share the answer 2.
    const std::pair<QString, int> buttons[] = {{u"OK"_s, 1}, {u"Yes"_s, 6}, {u"No"_s, 7}, {u"Cancel"_s, 2},
        {u"Retry"_s, 4}, {u"Abort"_s, 3}, {u"Button1"_s, 101}, {u"CloseButton"_s, 2}};
    for (const auto& button : buttons) {
        const int result = Run([&] {
            EXPECT_TRUE(Form->rect().contains(Part(button.first).geometry())) << "buttons wrap into the fixed width";
            Click(Part(button.first));
        });
        EXPECT_EQ(result, button.second);
    }
    // Eight runs leave a single report: here the click handler hears of the custom button, while
    // the others close the dialog without it.
    EXPECT_EQ(reported, QList{101});
}

TEST_F(TaskDialogTest, EnterAndEscapeFindTheirButtons)
{
    // Default 0 leaves the choice to the dialog: Enter prefers Retry to Cancel, and Escape answers
    // No (7) for Yes and No, or OK (1) for OK alone. In the rows with another default Escape gives
    // 2, though none of them shows a Cancel button. With Yes and No, defaults 1 and 2 lead to 6
    // and 7, and 7 leads to itself. 100 is the custom button; 105 matches no button, so Enter
    // falls back to OK.
    const struct {
        TCommonButtons Buttons;
        int Default;
        int Enter, Escape;
    } cases[] = {
        {cbOK | cbCancel, 0, 1, 2},
        {cbYes | cbNo, 0, 6, 7},
        {cbYes | cbNo, 1, 6, 2},
        {cbYes | cbNo, 2, 7, 2},
        {cbYes | cbNo, 7, 7, 2},
        {cbCancel | cbRetry, 0, 4, 2},
        {cbOK, 0, 1, 1},
        {cbOK, 100, 100, 2},
        {cbOK, 105, 1, 2},
    };
    Dialog.CustomButtons = {u"Drugo"_s};
    Dialog.Options = doAllowDialogCancel;
    for (const auto& [buttons, defaultButton, enter, escape] : cases) {
        SCOPED_TRACE(testing::Message() << buttons.toInt() << " " << defaultButton);
        Dialog.CommonButtons = buttons;
        Dialog.DefaultButton = defaultButton;
        // Each key needs a run of its own, since the first one already closes the dialog.
        EXPECT_EQ(Run([] { PressKey(Qt::Key_Return); }), enter);
        EXPECT_EQ(Run([] { PressKey(Qt::Key_Escape); }), escape);
    }
}

TEST_F(TaskDialogTest, WithoutADefaultOrCancellingNoKeyClosesIt)
{
    Dialog.CommonButtons = cbOK | cbCancel;
    Dialog.DefaultButton = -1;
    const int result = Run([&] {
        // Tab goes first, so that a button which took the focus from it would be pressed by Return
        // or Space and end the run too early.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape})
            PressKey(key);
        // A disabled button ignores ClickButton as well, so the dialog is still there for the
        // second call, whose 2 is mrCancel.
        Dialog.EnableButton(1, false);
        Dialog.ClickButton(1);
        EXPECT_TRUE(StaysOpen());
        Dialog.ClickButton(2);
    });
    EXPECT_EQ(result, mrCancel);
}

TEST_F(TaskDialogTest, TheCloseHandlerKeepsItOpenByRefusingOrThrowing)
{
    Dialog.CommonButtons = cbYes | cbNo | cbRetry;
    // ModalResult already holds the pressed button's answer when the handler runs. Yes sets
    // canClose to false, Retry throws before canClose is touched, and No lets the dialog go.
    Dialog.OnDialogClose = [&](bool& canClose) {
        if (Dialog.ModalResult == mrRetry)
            throw Exception(u"Ni povezave"_s);
        canClose = Dialog.ModalResult == mrNo;
    };
    const int result = Run([&] {
        for (const QString& name : {u"Yes"_s, u"Retry"_s}) {
            Click(Part(name));
            EXPECT_TRUE(StaysOpen());
        }
        Click(Part(u"No"_s));
    });
    EXPECT_EQ(result, mrNo);
    // The exception is shown to the user and does not leave Execute; refusing through canClose
    // shows nothing.
    EXPECT_EQ(TakeShownErrors(), QStringList{u"Ni povezave"_s});
}

TEST_F(TaskDialogTest, TheStyleSetsTheWidthAndCommandLinksAnswerTheirAccelerators)
{
    using enum TTDButtonStyle;
    Dialog.Options = doCommandLinks;
    // The first caption holds a backslash and an n, not a line break. Only the second has D as its
    // accelerator, hence the answer 101 below.
    Dialog.CustomButtons = {u"&Prvi\\nopis"_s, u"&Drugi"_s};
    // Only the first entry names std::pair: the element type is deduced from it, and the braced
    // entries are converted to it.
    for (const auto& style : {std::pair(bsNorvane, 400), {bsZEPHNorvane, 600}, {bsOldDefault, 350}}) {
        Dialog.ButtonStyle = style.first;
        const int result = Run([&] {
            EXPECT_EQ(Form->width(), style.second);
            PressKey(Qt::Key_D);
        });
        EXPECT_EQ(result, 101);
    }
}

TEST_F(TaskDialogTest, RadioButtonsAndTheCheckBoxReportTheirState)
{
    Dialog.RadioButtons = {u"A"_s, u"B"_s};
    Dialog.DefaultRadioButton = 0;
    Dialog.VerificationText = u"Zapomni si"_s;
    Dialog.Options = doVerifyChecked;
    QList<int> events;
    Dialog.OnDialogRadioClick = [&](int number) { events << number; };
    Dialog.OnDialogVerifyClick = [&](bool checked) { events << checked; };
    EXPECT_EQ(Run([] { PressKey(Qt::Key_Return); }), mrOk);
    EXPECT_EQ(Dialog.RadioButtonResult, 200);
    EXPECT_TRUE(Dialog.VerifyResult);

    // The box starts checked, so one click clears it. Both clicks aim near the left edge of their
    // control, not at its middle.
    Run([&] {
        Click(Part(u"Radio1"_s), QPoint(6, 8));
        Click(Part(u"Verification"_s), QPoint(8, 8));
        PressKey(Qt::Key_Return);
    });
    EXPECT_EQ(Dialog.RadioButtonResult, 201);
    EXPECT_FALSE(Dialog.VerifyResult);
    // The preset radio button and check mark are not reported in either run; the handlers hear
    // only of clicks. The 0 is the false of the cleared check box.
    EXPECT_EQ(events, (QList{201, 0}));
}

TEST_F(TaskDialogTest, DetailsOpenWithTheirButtonsAndStayOnTheScreen)
{
    // Three hundred lines are far taller than a screen, so the window has to limit its own height
    // when the details open.
    const QString details = u"vrstica\n"_s.repeated(300);
    Dialog.SetExpandedText(details);
    Dialog.CollapsControlText = u"&Več"_s;
    Dialog.CustomButtons = {u"Shrani"_s};
    // Ties the custom button to the details: it is hidden until they are open.
    Dialog.CustomButtonsToExpanded = true;
    const int result = Run([&] {
        EXPECT_FALSE(Part(u"Button0"_s).isVisible());
        PressKey(Qt::Key_V, Qt::AltModifier);
        EXPECT_TRUE(Part(u"Details"_s).isVisible());
        EXPECT_TRUE(Form->screen()->availableGeometry().contains(Form->geometry()));
        // A double click copies the whole text, including what is scrolled out of sight.
        DoubleClick(Part(u"Details"_s));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), details);
        Click(Part(u"ExpandButton"_s));
        EXPECT_FALSE(Part(u"Details"_s).isVisible());
        // The caption beside the button toggles too. This click must reopen the details, or
        // Button0 would be hidden again and could not be clicked to end the run.
        Click(*Form, Part(u"ExpandButton"_s).geometry().center() + QPoint(22, 0));
        Click(Part(u"Button0"_s));
    });
    EXPECT_EQ(result, 100);
}

TEST_F(TaskDialogTest, RightToLeftReadingMirrorsTheForm)
{
    Dialog.Icon = TTaskDialogIcon::tiWarning;
    Dialog.SetInstruction(u"Potrdilo poteče"_s);
    Dialog.SetExpandedText(u"Podrobnosti"_s);
    Dialog.CollapsControlText = u"Več"_s;
    Dialog.CommonButtons = cbOK | cbCancel;
    // Returns seven rectangles in a fixed order, with the form itself first and the details last,
    // so that the two directions can be compared index by index.
    const auto places = [&](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        QList<QRect> places;
        Run([&] {
            places << Form->rect() << Form->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly)->geometry();
            for (const QString& name : {u"Instr"_s, u"OK"_s, u"Cancel"_s, u"ExpandButton"_s})
                places << Part(name).geometry();
            const QRect toggle = places.last();
            // The caption follows the toggle in reading direction: to its right normally, to its
            // left when mirrored.
            const int captionX = direction == Qt::LeftToRight ? toggle.right() + 12 : toggle.left() - 12;
            Click(*Form, QPoint(captionX, toggle.center().y()));
            // An empty rectangle means that the details did not open; the check after both runs
            // rules that out.
            places << (Part(u"Details"_s).isVisible() ? Part(u"Details"_s).geometry() : QRect());
            PressKey(Qt::Key_Return);
        });
        // The direction belongs to the whole application, so later tests would be laid out
        // mirrored without this.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        return places;
    };
    const QList<QRect> leftToRight = places(Qt::LeftToRight);
    const QList<QRect> rightToLeft = places(Qt::RightToLeft);
    ASSERT_EQ(rightToLeft.size(), leftToRight.size());
    EXPECT_FALSE(leftToRight.last().isEmpty());
    // Mirrors each place within the form's rectangle: in a form 400 wide, a part at x 10 with
    // width 50 belongs at x 340. Index 0 mirrors onto itself, which also proves that both forms
    // have the same size.
    for (qsizetype index = 0; index < leftToRight.size(); ++index)
        EXPECT_EQ(rightToLeft[index], QStyle::visualRect(Qt::RightToLeft, leftToRight[0], leftToRight[index])) << index;
}

TEST_F(TaskDialogTest, AShownDialogFollowsItsTextsTimerAndLinks)
{
    Dialog.Options = doHyperlinks | doProgressBar;
    // From 0, steps of 60 ask for 60 and then 120, so the bar arrives at exactly 100 only if the
    // dialog limits the position.
    Dialog.OnDialogProgress = [](int& position, TTaskDialogProgressState&) { position += 60; };
    QStringList followed;
    Dialog.OnDialogHyperlinkClick = [&](const QString& href) { followed << href; };
    Run([&] {
        Dialog.SetFooter(u"<a href=\"Pomoc\">pomoč</a>"_s);
        // This click lands beyond the short link and must follow nothing; only the next one hits
        // it.
        Click(Part(u"Footer"_s), QPoint(200, 6));
        Click(Part(u"Footer"_s), QPoint(6, 6));
        EXPECT_TRUE(WaitFor([&] { return Form->findChild<QProgressBar*>()->value() == 100; }));
        EXPECT_FALSE(Form->findChild<QPlainTextEdit*>()->isVisible());
        // A text this long moves into the scrolling editor, which stayed hidden until now.
        Dialog.SetInstruction(u"vrstica\n"_s.repeated(300));
        EXPECT_TRUE(Form->findChild<QPlainTextEdit*>()->isVisible());
        Dialog.ClickButton(mrOk);
    });
    EXPECT_EQ(followed, QStringList{u"Pomoc"_s});
}

TEST_F(TaskDialogTest, WithoutAHandlerTheDesktopOpensOnlyAnAddress)
{
    const QTemporaryDir folder;
    // With only this folder on the search path, the script below is the xdg-open that gets
    // started.
    const TScopedEnvironment searchPath("PATH", QFile::encodeName(folder.path()));
    const QString opener = folder.filePath(u"xdg-open"_s);
    // Appends its argument to a file next to itself. The shell is named by its full path and echo
    // is built into it, so the replaced PATH does not matter.
    WriteWholeFile(opener, "#!/bin/sh\necho \"$1\" >>\"$0.out\"");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);

    Dialog.Options = doHyperlinks;
    Dialog.SetFooter(u"<a href=\"mailto:pomoc@racuni.si\">pošta</a><br><a href=\"https://racuni.si/\">splet</a>"_s);
    Run([&] {
        const int line = Part(u"Footer"_s).fontMetrics().height();
        // The break puts the links on two lines; half a line height hits the first, one and a half
        // the second.
        Click(Part(u"Footer"_s), QPoint(6, line / 2));
        Click(Part(u"Footer"_s), QPoint(6, line + line / 2));
        // The script runs as a process of its own, so its output may come later than the click.
        EXPECT_TRUE(WaitFor([&] { return QFileInfo(opener + u".out"_s).size() > 0; }));
        Dialog.ClickButton(mrOk);
    });
    EXPECT_EQ(ReadWholeFile(opener + u".out"_s), "https://racuni.si/\n");
}

TEST_F(TaskDialogTest, FreeingTheParentWindowCancelsIt)
{
    auto parent = std::make_unique<QWidget>();
    ShowActive(*parent);
    // Deleting the parent takes the dialog with it while Execute is still running, which must then
    // return Cancel instead of waiting on.
    EXPECT_EQ(Run([&] { parent.reset(); }), mrCancel);
}

TEST_F(TaskDialogTest, TheSystemsDialogGetsTheSettingsInItsOwnNumbers)
{
    // A backslash and n become a line break in the instruction and in captions, but not in the
    // expanded text, where they may be part of a path such as the one below.
    Dialog.SetInstruction(u"a\\nb"_s);
    Dialog.SetExpandedText(u"C:\\novo"_s);
    Dialog.CommonButtons = cbYes | cbCancel | cbClose;
    Dialog.CustomButtons = {u"x\\ny"_s, QString(2000, u'x')};
    Dialog.RadioButtons = {u"r"_s};
    Dialog.Icon = TTaskDialogIcon::tiError;
    Dialog.FooterIcon = TTaskDialogFooterIcon::tfiShield;
    Dialog.Options = doCommandLinks | doCommandLinksNoIcon | doProgressBar | doExpandedDefault | doAllowDialogCancel;
    Dialog.DialogPosition = TTaskDialogPosition::dpOwnerFormCenter;
    const TNativeDialogConfig config = TNativeDialogDriver(Dialog).Config();
    EXPECT_EQ(config.Flags, 0x1AA8U);
    EXPECT_EQ(config.CommonButtons, 0x2AU);
    EXPECT_EQ(config.Instruction, u"a\nb"_s);
    EXPECT_EQ(config.ExpandedInformation, u"C:\\novo"_s);
    EXPECT_EQ(config.Buttons[0].Caption, u"x\ny"_s);
    EXPECT_EQ(config.Buttons[1].Number, 101);
    // The caption of 2000 characters is cut to 1023.
    EXPECT_EQ(config.Buttons[1].Caption.size(), 1023);
    EXPECT_EQ(config.RadioButtons[0].Number, 200);
    EXPECT_EQ(std::pair(config.MainIcon, config.FooterIcon), std::pair(98, 65532));
}

TEST_F(TaskDialogTest, TheSystemsDialogStaysOpenForARefusalOrAnException)
{
    Dialog.OnDialogButtonClick = [](int number) {
        if (number == mrRetry)
            throw Exception(u"Ni povezave"_s);
    };
    Dialog.OnDialogClose = [&](bool& canClose) { canClose = Dialog.ModalResult != mrYes; };
    // Notify's result tells whether the dialog may close. The driver is new for each call, while
    // Dialog and its handlers stay the same.
    const auto closes = [&](int number) {
        return TNativeDialogDriver(Dialog).Notify({0, TNativeDialogEvent::tdnButtonClicked, number});
    };
    EXPECT_TRUE(closes(mrNo));
    EXPECT_FALSE(closes(mrYes));
    // The close handler would allow Retry, so this refusal can only come from the exception.
    EXPECT_FALSE(closes(mrRetry));
    EXPECT_EQ(TakeShownErrors().size(), 1);
}

} // namespace
} // namespace korvale
