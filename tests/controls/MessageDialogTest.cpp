/*
 * Message boxes and input boxes are answered from inside while the call that shows them is still
 * waiting. A test therefore registers its handler with TOnNextWindow first, then makes the
 * blocking call, and finally checks the number or text that comes back. A window opened by a click
 * inside a handler needs a handler of its own, registered before that click. The tests with
 * details point the temporary folder, the configuration and the program search path at one private
 * folder, so files and the opener script stay inside it.
 */
#include "controls/dialogs/MessageDialog.h"
#include "controls/buttons/Button.h"
#include "controls/dialogs/InputBox.h"
#include "controls/dialogs/WidgetUserInterface.h"
#include "controls/dialogs/form/DialogText.h"
#include "fixtures/ManualClock.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/Widgets.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Literals.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QTemporaryDir>

namespace korvale {
namespace {

using namespace fixtures;
using enum TMsgDlgBtn;
using enum TMsgDlgType;
using MessageDialogTest = TWidgetTest;

// Clicks the first visible button with exactly this caption and throws if there is none. It
// returns right after the click, because the click may close the form and the list holds plain
// pointers to its buttons.
void ClickCaption(QWidget& form, const QString& caption)
{
    for (TnvcxButton* button : form.findChildren<TnvcxButton*>()) {
        if (button->Caption() == caption && button->isVisible())
            return Click(*button);
    }
    throw Exception(u"No button "_s + caption);
}

TEST_F(MessageDialogTest, WithoutButtonsItHasOkAndEscapeNeedsCancel)
{
    {
        const TOnNextWindow user([](QWidget& form) {
            EXPECT_EQ(form.windowTitle(), QString());
            // Without a Cancel button Escape must leave the dialog open. Processing the events
            // gives a wrong closing the chance to happen before the button is looked for, and
            // ClickCaption finds only visible buttons.
            PressKey(Qt::Key_Escape);
            ProcessEvents();
            ClickCaption(form, u"Potrdi"_s);
        });
        // The number 9 stands for a type without a caption, hence the empty title. The empty
        // button set still yields one button, which answers 1.
        EXPECT_EQ(ShowMessageDialogBasic(u"?"_s, TMsgDlgType(9), {}), 1);
    }
    const TOnNextWindow user([](QWidget&) { PressKey(Qt::Key_Escape); });
    EXPECT_EQ(ShowMessageDialogBasic(u"Brišem?"_s, mtConfirmation, mbOK | mbCancel), 2);
}

TEST_F(MessageDialogTest, CustomButtonsAreNumberedInOrderAndCopiedWithTheText)
{
    // Both variables are written while the dialog runs, one through a pointer and one through a
    // captured reference, so they have to outlive the call.
    bool isChecked = false;
    int reported = 0;
    const TOnNextWindow user([](QWidget& form) {
        // The copy has to be made first, since the last click closes the dialog.
        PressKey(Qt::Key_C, Qt::ControlModifier);
        Click(*form.findChild<QWidget*>(u"Verification"_s), QPoint(8, 8));
        ClickCaption(form, u"Poženi čarovnika"_s);
    });
    const int result = ShowMessageDialog(u"A & B"_s, mtError, mbYes | mbAbort | mbIgnore | mbYesToAll,
        {.DetailButtons = dbShow,
            .VerifyText = u"Ne sprašuj več"_s,
            .VerifyChecked = &isChecked,
            .ExpandedText = u"Podrobnosti"_s,
            .ExtraButtons = ebWizard,
            .OnButtonClick = [&](int number) { reported = number; },
            .DefaultButton = 100});
    EXPECT_EQ(result, 104);
    EXPECT_EQ(reported, 104);
    EXPECT_TRUE(isChecked);
    // The ampersand of the message is copied as it stands, each caption is followed by three
    // spaces, and lines end in CR LF. Neither the check box text nor the expanded text is
    // included.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        u"---------------------------\r\nNapaka\r\n---------------------------\r\nA & B\r\n"
        "---------------------------\r\nDa   Prekini   Prezri   Da za vse   Prikaži   Poženi čarovnika   \r\n"
        "---------------------------\r\n"_s);
}

TEST_F(MessageDialogTest, TheGuardShowsItThroughTheUserInterface)
{
    // The installed interface is shared by the whole process, so the previous one is kept and put
    // back at the end.
    const auto previous = InstallUserInterface(std::make_shared<TWidgetUserInterface>());
    SetExceptionHandler({});
    const TOnNextWindow user([](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), u"Napaka"_s);
        EXPECT_EQ(form.findChild<TDialogText*>(u"Instr"_s)->Text(), u"Ni povezave"_s);
        PressKey(Qt::Key_Return);
    });
    // The exception ends inside Guarded, which returns once the dialog is answered; the line after
    // it must still run.
    Guarded([] { throw Exception(u"Ni povezave"_s); });
    InstallUserInterface(previous);
}

TEST_F(MessageDialogTest, TheUserAnswersUnderTheNormalCursorAndTheBusyOnesComeBack)
{
    // Qt keeps override cursors on a stack: the wait cursor is now below and the busy cursor on
    // top.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Inside the dialog the stack must be empty, so both cursors have been taken off and not just
    // covered. Pushing and popping one more checks that a handler's own cursor does not disturb
    // those set aside.
    const auto expectNoBusyCursor = [](QWidget&) {
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // What the handlers of the dialog set for themselves, they take back themselves.
        QGuiApplication::setOverrideCursor(Qt::PointingHandCursor);
        QGuiApplication::restoreOverrideCursor();
        PressKey(Qt::Key_Escape);
    };
    {
        const TOnNextWindow user(expectNoBusyCursor);
        EXPECT_EQ(ShowMessageDialogBasic(u"Brišem?"_s, mtConfirmation, mbOK | mbCancel), 2);
    }
    {
        const TOnNextWindow user(expectNoBusyCursor);
        EXPECT_EQ(TnvInputBox(nullptr, u"Vnos"_s, u"Oznaka"_s, u"PP1"_s).Execute(), u"PP1"_s);
    }
    // Popping from the top has to give busy first and then wait, the order before the two dialogs.
    // A cursor restored twice would be caught by the check after the loop.
    for (const Qt::CursorShape shape : {Qt::BusyCursor, Qt::WaitCursor}) {
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), shape);
        QGuiApplication::restoreOverrideCursor();
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

/// The temporary folder is the test's own, and so is the desktop's opener.
class DetailsFileTest : public TWidgetTest {
protected:
    // One standard button comes before the two for the details, and in these tests Shrani answers
    // 101 and Prikaži 102.
    static int Show(const QString& details = u"Šč\ndve"_s)
    {
        return ShowMessageDialog(u"Napaka"_s, mtError, mbAbort, {.DetailButtons = dbSave | dbShow, .Details = details});
    }

    /// Clicks a button and answers the window that this opens.
    static void ClickAnd(QWidget& form, const QString& caption, const std::function<void(QWidget&)>& answer)
    {
        // Has to exist before the click, because the window it answers may open and wait inside
        // that click.
        const TOnNextWindow user(answer);
        ClickCaption(form, caption);
        ProcessEvents();
    }

    // Declared first because the environment variables and the proposed path are built from it.
    // Members are destroyed in reverse order, so the environment is put back before the folder is
    // deleted.
    QTemporaryDir Folder;
    TManualClock Clock;
    TScopedEnvironment Temporary{"TMPDIR", QFile::encodeName(Folder.path())};
    TScopedEnvironment Configuration{"XDG_CONFIG_HOME", QFile::encodeName(Folder.path())};
    TScopedEnvironment SearchPath{"PATH", QFile::encodeName(Folder.path())};
    // The name contains a date and a time and can be predicted only because the manual clock
    // stands still.
    const QString Proposed = Folder.filePath(u"error_05032016_080706.txt"_s);
    // The two letters with carons become one byte each, as in Windows-1250, the line feed becomes
    // CR LF, and a line end is added after the last line.
    const QByteArray Written = "\x8A\xE8\r\ndve\r\n";
};

TEST_F(DetailsFileTest, SavingClosesTheDialogUnlessItIsCancelled)
{
    const TOnNextWindow user([&](QWidget& form) {
        ClickAnd(form, u"Shrani"_s, [](QWidget&) { PressKey(Qt::Key_Escape); });
        EXPECT_TRUE(form.isVisible());
        // The same button is used again after the cancelled attempt. The reference cast throws if
        // the window is anything but a file dialog, and the typed name replaces the proposed one
        // but stays in its folder.
        ClickAnd(form, u"Shrani"_s, [&](QWidget& chooser) {
            EXPECT_EQ(dynamic_cast<QFileDialog&>(chooser).selectedFiles(), QStringList{Proposed});
            TypeText(u"moje.txt"_s);
            PressKey(Qt::Key_Return);
        });
    });
    EXPECT_EQ(Show(), 101);
    EXPECT_EQ(ReadWholeFile(Folder.filePath(u"moje.txt"_s)), Written);
    EXPECT_FALSE(QFile::exists(Proposed));
}

TEST_F(DetailsFileTest, AFileThatCannotBeWrittenOrOpenedIsReportedAndTheDialogStays)
{
    // Used for both failures, so each report has to name the file concerned.
    const auto dismiss = [&](QWidget& report) {
        EXPECT_TRUE(report.findChild<TDialogText*>(u"Instr"_s)->Text().contains(Proposed));
        PressKey(Qt::Key_Return);
    };
    const QString opener = Folder.filePath(u"xdg-open"_s);
    const TOnNextWindow user([&](QWidget& form) {
        // A directory with the file's name makes the writing fail. Once it is removed the writing
        // works, but the search path holds no opener yet, so the second report is about opening.
        QDir().mkdir(Proposed);
        ClickAnd(form, u"Prikaži"_s, dismiss);
        QDir().rmdir(Proposed);
        ClickAnd(form, u"Prikaži"_s, dismiss);
        // The script writes its first argument into a file named after itself with .out added,
        // which is how the test learns what was opened.
        WriteWholeFile(opener, "#!/bin/sh\necho \"$1\" >\"$0.out\"");
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
        ClickCaption(form, u"Prikaži"_s);
    });
    EXPECT_EQ(Show(), 102);
    EXPECT_EQ(ReadWholeFile(Proposed), Written);
    const QString record = opener + u".out"_s;
    // The opener runs as a process of its own and may finish after the dialog has closed. The
    // shell creates the output file before it writes to it, so the test waits for content and not
    // for existence.
    ASSERT_TRUE(WaitFor([&] { return QFileInfo(record).size() > 0; }));
    EXPECT_EQ(ReadWholeFile(record).trimmed(), QFile::encodeName(Proposed));
}

TEST_F(DetailsFileTest, ALinkLeftUnderTheNameIsReplacedAndNotWrittenThrough)
{
    const QString usersFile = Folder.filePath(u"moje.txt"_s);
    WriteWholeFile(usersFile, "moje");
    ASSERT_TRUE(QFile::link(usersFile, Proposed));
    const QString opener = Folder.filePath(u"xdg-open"_s);
    // Does nothing but succeed, so the dialog can close with 102.
    WriteWholeFile(opener, "#!/bin/sh\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);

    const TOnNextWindow user([](QWidget& form) { ClickCaption(form, u"Prikaži"_s); });
    EXPECT_EQ(Show(), 102);
    EXPECT_EQ(ReadWholeFile(usersFile), "moje");
    // The link itself must be gone and an ordinary file must stand under the name, otherwise the
    // text would have landed in the file it pointed to.
    EXPECT_FALSE(QFileInfo(Proposed).isSymLink());
    EXPECT_EQ(ReadWholeFile(Proposed), Written);
    // Group and others must have no right to read the details.
    EXPECT_EQ(QFile(Proposed).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_F(DetailsFileTest, WithoutDetailsTheButtonsJustClose)
{
    // With empty details no file dialog is expected, so there is no second handler to answer one.
    const TOnNextWindow user([](QWidget& form) { ClickCaption(form, u"Shrani"_s); });
    EXPECT_EQ(Show({}), 101);
}

TEST_F(MessageDialogTest, TheInputBoxGivesTheTypingAfterEnterAndTheDefaultAfterEscape)
{
    const auto ask = [](const QString& typing, Qt::Key key) {
        const TOnNextWindow user([&](QWidget&) {
            // The default is replaced by the typing: the result is Č2 and not PP1 followed by it.
            TypeText(typing);
            PressKey(key);
        });
        return TnvInputBox(nullptr, u"Vnos"_s, u"Oznaka"_s, u"PP1"_s).Execute();
    };
    EXPECT_EQ(ask(u"Č2"_s, Qt::Key_Return), u"Č2"_s);
    EXPECT_EQ(ask(u"Č2"_s, Qt::Key_Escape), u"PP1"_s);
    // Of 260 typed characters 255 are kept; the rest is dropped without an error.
    EXPECT_EQ(ask(QString(260, u'a'), Qt::Key_Return), QString(255, u'a'));
}

} // namespace
} // namespace korvale
