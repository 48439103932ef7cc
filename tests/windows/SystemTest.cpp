// The Windows side of the platform layer.

#include "platform/Desktop.h"
#include "platform/FileAttributes.h"
#include "platform/Files.h"
#include "platform/HostProgram.h"
#include "platform/Literals.h"
#include "platform/Module.h"
#include "platform/NativeTaskDialog.h"
#include "platform/Network.h"
#include "platform/Process.h"
#include "platform/Thread.h"
#include "platform/Windows1250.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <objbase.h>

#include <thread>

namespace korvale {
namespace {

using namespace std::chrono_literals;

TEST(System, RunsAProgramAndCapturesItsOutput)
{
    const QTemporaryDir folder;
    TProcessStart start{u"cmd /c \"cd & exit 7\""_s, folder.path(), swHide, true};
    const auto process = StartProcess(start);
    ASSERT_TRUE(process);
    ASSERT_TRUE(process->WaitForExit(60s));
    EXPECT_EQ(process->ExitCode(), 7u);
    EXPECT_EQ(FromConsoleEncoding(process->ReadOutput()).trimmed(), QDir::toNativeSeparators(folder.path()));

    start.CommandLine = u"no-such-program"_s;
    EXPECT_FALSE(StartProcess(start));
}

TEST(System, WinExecGivesTheCommandInTheSystemsCodePage)
{
    const QTemporaryDir folder;
    const auto made = [&](const QString& name) { return QFile::exists(folder.filePath(name)); };
    const auto run = [&](const QString& name) {
        const QString path = QDir::toNativeSeparators(folder.filePath(name));
        const QString done = QDir::toNativeSeparators(folder.filePath(u"done.txt"_s));
        QFile::remove(done);
        const int result = WinExec(u"cmd /c echo x > \"%1\" & echo x > \"%2\""_s.arg(path, done), swHide);
        for (int wait = 0; wait < 600 && !made(u"done.txt"_s); ++wait)
            std::this_thread::sleep_for(100ms);
        return result;
    };

    EXPECT_GT(run(u"café.txt"_s), 31);
    EXPECT_TRUE(made(u"café.txt"_s)) << QDir(folder.path()).entryList(QDir::Files).join(u' ').toStdString();

    // A letter that the code page lacks does not reach the program.
    const QString outside = u"ж.txt"_s;
    BOOL lacks = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, reinterpret_cast<const wchar_t*>(outside.utf16()), -1, nullptr, 0,
        nullptr, &lacks);
    if (lacks) {
        EXPECT_GT(run(outside), 31);
        EXPECT_TRUE(made(u"done.txt"_s));
        EXPECT_FALSE(made(outside));
    }

    EXPECT_EQ(WinExec(u"no-such-program"_s, swHide), ERROR_FILE_NOT_FOUND);
}

TEST(System, KeepsItsOwnCodePageWhateverTheSystemsIs)
{
    EXPECT_EQ(ToWindows1250(u"čšž"_s), "\xE8\x9A\x9E"_ba);
    // Every OEM code page has its line-drawing characters here, and no ANSI one has.
    EXPECT_EQ(FromConsoleEncoding("\xC4\xB3"_ba), u"─│"_s);
}

TEST(System, ReplacesAndDeletesFilesWhateverTheirAttributes)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"račun.txt"_s);
    WriteWholeFile(path, "old");
    WriteWholeFile(path, "new");
    EXPECT_EQ(ReadWholeFile(path), "new"_ba);
    EXPECT_FALSE(IsHiddenOrSystem(path));

    SetFileAttributesW(path.toStdWString().c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(IsHiddenOrSystem(path));
    EXPECT_TRUE(ForceDelete(path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(DesktopOpen(path, {}, {}, swHide));
}

TEST(System, GivesWorkersAComApartmentAndTellsThemFromTheMainThread)
{
    std::thread([] {
        EXPECT_FALSE(IsMainThread());
        ASSERT_TRUE(EnterComApartment());
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), RPC_E_CHANGED_MODE);
        LeaveComApartment();
    }).join();
    EXPECT_TRUE(IsMainThread());
}

TEST(System, KnowsTheProgramItsFolderAndTheUsersLocale)
{
    EXPECT_EQ(ProgramFileName(), u"windows_tests.exe"_s);
    EXPECT_TRUE(QFile::exists(LibraryFolder() + u"/korvale.ini"_s));
    EXPECT_EQ(UserLocaleId(), static_cast<int>(GetUserDefaultLCID()));
}

TEST(System, ShowsItsOwnTaskDialogWhichAListenerCanKeepOpen)
{
    ASSERT_TRUE(HasNativeTaskDialog());
    TNativeDialogConfig config;
    config.Flags = tdfVerificationFlagChecked;
    config.Instruction = u"Shranim račun?"_s;
    config.VerificationText = u"Ne sprašuj več"_s;
    config.Buttons = {{100, u"Počakaj"_s}, {101, u"Shrani"_s}};
    config.RadioButtons = {{200, u"Original"_s}, {201, u"Kopija"_s}};
    config.DefaultRadioButton = 201;

    const TNativeDialogResult result = ShowNativeTaskDialog(config, [](const TNativeDialogNotification& news) {
        if (news.Event == TNativeDialogEvent::tdnCreated) {
            for (const quintptr button : {100, 101})
                SendToNativeTaskDialog(news.Window, TNativeDialogMessage::tdmClickButton, button);
        }
        return news.Number != 100;
    });

    EXPECT_EQ(result.Button, 101);
    EXPECT_EQ(result.RadioButton, 201);
    EXPECT_TRUE(result.IsVerified);
}

TEST(System, PingsAndListsTheTrustedRoots)
{
    EXPECT_TRUE(IcmpEcho(u"127.0.0.1"_s, "ping", 30s));
    EXPECT_TRUE(SystemTrustedRoots().startsWith("-----BEGIN CERTIFICATE-----"));
}

} // namespace
} // namespace korvale
