// libkorvale.so itself, in hosts that load it at run time.

#include "fixtures/Tool.h"
#include "library/Support.h"
#include "main/Locations.h"
#include "platform/Files.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <dlfcn.h>

#include <clocale>
#include <thread>

namespace korvale {

namespace {

using namespace fixtures;
using testing::HasSubstr;

// The type comes from the header and the address from the given handle, so a call reaches the
// loaded library and not the export of the same name in this program.
#define EXPORT_OF(library, name) reinterpret_cast<decltype(name)*>(dlsym(library, #name))

QString LibraryPath()
{
    return BuildPath(u"lib/libkorvale.so"_s);
}

void* Load()
{
    // RTLD_NOW makes a missing symbol fail here rather than at a later call, and RTLD_LOCAL keeps
    // the library's names out of the global scope.
    return dlopen(qUtf8Printable(LibraryPath()), RTLD_NOW | RTLD_LOCAL);
}

// The host is a process of its own, while the server it logs in to runs in this one.
class SharedLibrary : public TCompanyTest {
protected:
    // Runs korvale-host with no display, and with these further NAME=VALUE settings.
    TToolResult RunHost(const QStringList& arguments, const QStringList& environment = {})
    {
        // What lives for as long as the library does looks like a leak once that is unloaded.
        const QStringList plain{u"DISPLAY="_s, u"WAYLAND_DISPLAY="_s, u"QT_QPA_PLATFORM="_s,
            u"ASAN_OPTIONS=detect_leaks=0"_s, u"KORVALE_PASSWORD="_s + Server.Options().Password};
        // When env gets a name twice the later setting counts, so a test's own settings must
        // follow the plain ones.
        return RunTool(u"env"_s, plain + environment + QStringList(BuildPath(u"bin/korvale-host"_s)) + arguments);
    }

    // Init is given three of its four values here; the password travels in KORVALE_PASSWORD. The
    // text is split at each space, so no argument may contain one.
    QStringList AfterInit(const QString& calls)
    {
        return u"Init %1 business korvale %2"_s.arg(Server.Address(), calls).split(u' ');
    }
};

TEST_F(SharedLibrary, ExportsTheTenFunctionsAndNothingElse)
{
    // Lists the names that the dynamic symbol table defines, so a helper that becomes visible by
    // accident fails the test too.
    const QByteArray names = ToolOutput(u"nm"_s, {u"-Dj"_s, u"--defined-only"_s, LibraryPath()});
    EXPECT_THAT(names.trimmed().split('\n'),
        testing::UnorderedElementsAre("Init", "IsDocVersion", "GetTaxnumber", "GetWorkplace", "GetDevice",
            "CalcFiscalNum", "CalcZoi", "CalcZoiFromKey", "CalcQRBarcode", "GetLastErrorText"));
}

TEST_F(SharedLibrary, ServesAPlainHostWithNoDisplayAndPrintsNothing)
{
    const TToolResult run =
        RunHost(AfterInit(u"IsDocVersion 2016-02-02 (null) GetTaxnumber x GetWorkplace 163300 GetDevice 163300 "
                          u"CalcFiscalNum 1632000000147 "
                          "CalcZoi 12345678 2016-03-05T08:07:06 7 TRŽNICA B 1.005 false CalcZoiFromKey 1632000000146 "
                          "2016-03-05T08:07:06 12.5 "
                          "CalcQRBarcode 12345678 2015-08-15T10:13:32 a7e5f55e1dbb48b799268e1a6d8618a3"_s));
    EXPECT_TRUE(run.Succeeded);
    EXPECT_EQ(run.Errors, QByteArray());
    // Each call prints one line, and the first is empty because Init returns nothing. The mark of
    // CalcZoi is made without the tax number in front, and 1.005 goes into it as 1.00. The long
    // number is the hexadecimal mark as 39 decimal digits, then 12345678, then the time as
    // 150815101332, then a check digit: the digits before it add up to 231, which leaves 1.
    EXPECT_EQ(QString::fromUtf8(run.Output),
        u"\ntrue\n12345678\nTRŽNICA\nBLAG2\n43\tFilled deleted number\n%1\n%2\n"
        "223175087923687075112234402528973166755123456781508151013321\n"_s.arg(
            TSampleCompany::ReferenceMark(u"05.03.2016 08:07:067TRŽNICAB1.00"_s), ExpectedMark(42)));
}

TEST_F(SharedLibrary, WhereNoWindowCanBeShownTheCallFailsAndTheHostGoesOn)
{
    for (const QStringView setting :
        {u"DISPLAY=", u"DISPLAY=:7391", u"WAYLAND_DISPLAY=/none", u"QT_QPA_PLATFORM=xcb", u"QT_QPA_PLATFORM=none"}) {
        // Key 1632000000900 has no number nearby, so the library has to ask for one in a window.
        // Qt by itself ends the process when it finds no usable platform; here the call must
        // return an empty text instead, and GetDevice after it must still answer.
        const TToolResult run =
            RunHost(AfterInit(u"CalcZoiFromKey 1632000000900 2016-03-05 1 GetDevice 163300"_s), {setting.toString()});
        EXPECT_FALSE(run.Succeeded);
        EXPECT_EQ(run.Output, "\n\nBLAG2\n"_ba) << setting.toString().toStdString();
        EXPECT_THAT(run.Errors.toStdString(), testing::MatchesRegex("CalcZoiFromKey: [^\n]*no window[^\n]*\n"));
    }
}

TEST_F(SharedLibrary, ReadsItsSettingsFromBesideItself)
{
    const QTemporaryDir folder;
    // The copy has another name and folder, so the settings can be found only by asking where the
    // loaded library lies. The two variables are emptied below so that the values have to come
    // from the file.
    ASSERT_TRUE(QFile::copy(LibraryPath(), folder.filePath(u"copy.so"_s)));
    WriteWholeFile(folder.filePath(u"korvale.ini"_s), ReadWholeFile(TSampleCompany::FilePath(u"settings.env"_s)));
    const TToolResult run = RunHost(QStringList{u"--library"_s, folder.filePath(u"copy.so"_s)}
            + AfterInit(u"CalcZoiFromKey 1632000000146 2016-03-05T08:07:06 12.5"_s),
        {u"KORVALE_PASSPHRASE_KEY="_s, u"KORVALE_PASSPHRASE_COUNTER="_s});
    EXPECT_EQ(QString::fromUtf8(run.Output.trimmed()), ExpectedMark(42)) << run.Errors.toStdString();
}

TEST_F(SharedLibrary, TheHostMakesNoCallWhenItsCommandLineIsWrong)
{
    // In turn: an unknown function, a missing argument, a day that 2015 did not have, a time
    // without seconds and a decimal comma.
    for (const QString& calls : {u"GetNothing"_s, u"GetDevice"_s, u"IsDocVersion 2015-02-29 x"_s,
             u"IsDocVersion 2016-03-05T08:07 x"_s, u"CalcZoiFromKey k 2016-03-05 1,5"_s}) {
        const TToolResult run = RunHost(AfterInit(calls));
        EXPECT_FALSE(run.Succeeded);
        // Not even the empty line of Init is there, so the host checks the whole command line
        // before its first call.
        EXPECT_EQ(run.Output, QByteArray()) << calls.toStdString();
        EXPECT_THAT(run.Errors.toStdString(), HasSubstr(calls.section(u' ', 0, 0).toStdString()));
    }
}

// These change the process for good, so each runs in one of its own.
class SharedLibraryDeathTest : public TCompanyTest {
protected:
    // Runs the steps in a child process and passes only if that exits with 0 and prints nothing to
    // the error stream. A failed expectation in the child is unknown to this process, so the child
    // prints its results there and exits with 1. As std::_Exit runs no destructors, the sample
    // company's folder is removed by hand.
    void ExpectInOwnProcess(const std::function<void()>& steps)
    {
        // The threadsafe style starts the test program afresh for the child instead of just
        // forking, which matters because the server has threads. The child thus builds its own
        // fixture and server.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                steps();
                const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
                for (int part = 0; part < result.total_part_count(); ++part)
                    std::cerr << result.GetTestPartResult(part);
                QDir(TSampleCompany::FilePath({})).removeRecursively();
                std::_Exit(HasFailure());
            },
            testing::ExitedWithCode(0), "^$");
    }
};

TEST_F(SharedLibraryDeathTest, UnloadingClosesTheConnectionAndForgetsTheLogin)
{
    ExpectInOwnProcess([this] {
        for (const bool onAnotherThread : {false, true, false}) {
            void* library = Load();
            ASSERT_TRUE(library) << dlerror();
            // Before Init this must fail in each round; an answer would mean that the login of the
            // round before had survived the unloading.
            EXPECT_EQ(Text(EXPORT_OF(library, GetTaxnumber)(nullptr)), QString());
            LogIn(EXPORT_OF(library, Init));
            QString mark;
            const auto call = [&] { mark = Text(EXPORT_OF(library, CalcZoiFromKey)(StoredKey, March5, 12.5)); };
            // In the second round the connection is made on a thread that is gone before dlclose,
            // and unloading must close it all the same.
            onAnotherThread ? std::thread(call).join() : call();
            EXPECT_EQ(mark, ExpectedMark(42));
            EXPECT_EQ(Server.OpenConnections(), 1);
            dlclose(library);
            // The server notices the closing a little later, so its count is waited for.
            EXPECT_TRUE(testdb::TServer::WaitUntil([this] { return Server.OpenConnections() == 0; }));
        }
    });
}

TEST_F(SharedLibraryDeathTest, AHundredLoadsLeaveNoCodeFileOrThreadBehind)
{
    ExpectInOwnProcess([this] {
        const QString expected = ExpectedMark(42);
        const auto loadUseAndUnload = [&](int round) {
            void* library = Load();
            ASSERT_TRUE(library) << dlerror();
            LogIn(EXPORT_OF(library, Init));
            ASSERT_EQ(Text(EXPORT_OF(library, GetDevice)(StoredKey)), u"BLAG1"_s);
            if (round % 10 == 0) { // Signing is slow.
                ASSERT_EQ(Text(EXPORT_OF(library, CalcZoiFromKey)(StoredKey, March5, 12.5)), expected);
            }
            ASSERT_EQ(dlclose(library), 0);
            // RTLD_NOLOAD gives a handle only if the library is still in memory, so null proves
            // that it was really unloaded.
            ASSERT_FALSE(dlopen(qUtf8Printable(LibraryPath()), RTLD_NOW | RTLD_NOLOAD));
        };
        // QDir::System is needed because the links of sockets and pipes lead to no file that
        // exists.
        const auto files = [] { return QDir(u"/proc/self/fd"_s).entryList(QDir::AllEntries | QDir::System).size(); };
        const auto threads = [] { return QDir(u"/proc/self/task"_s).count(); };

        // One full round with signing comes before the counting, so that what the first use opens
        // for good is part of the baseline.
        loadUseAndUnload(0);
        const auto filesBefore = files();
        const auto threadsBefore = threads();
        // An ASSERT leaves just the lambda, so the loop itself has to stop at a failure.
        for (int round = 1; round < 100 && !HasFailure(); ++round)
            loadUseAndUnload(round);

        EXPECT_TRUE(testdb::TServer::WaitUntil([this] { return Server.OpenConnections() == 0; }));
        Server.Stop(); // Its sockets and threads are in this process too.
        EXPECT_LE(files(), filesBefore);
        EXPECT_TRUE(testdb::TServer::WaitUntil([&] { return threads() <= threadsBefore; }));
    });
}

// Types into each modal window as it opens, once the library has made the application object.
void AnswerInputBoxes()
{
    auto* timer = new QTimer(qApp);
    // A modal window blocks its caller but still runs timers, so this can type into it. Until a
    // box has the focus, a tick does nothing and the next one tries again. The first box gets 77
    // and Return, later ones 77 and Escape.
    QObject::connect(timer, &QTimer::timeout, [answered = 0]() mutable {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->focusWidget())
            return;
        EXPECT_EQ(box->windowTitle(), u"Fisc number"_s);
        QTest::keyClicks(box->focusWidget(), u"77"_s);
        QTest::keyClick(box->focusWidget(), answered++ == 0 ? Qt::Key_Return : Qt::Key_Escape);
    });
    timer->start(10);
}

TEST_F(SharedLibraryDeathTest, ShowsTheInputBoxInAHostThatHasNoApplicationObject)
{
    ExpectInOwnProcess([this] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("LC_ALL", "C.UTF-8");
        // The library creates the application object, so the typing is registered to start when
        // that happens. It is queued to run from the event loop.
        qAddPreRoutine([] { QMetaObject::invokeMethod(qApp, AnswerInputBoxes, Qt::QueuedConnection); });
        void* library = Load();
        LogIn(EXPORT_OF(library, Init));
        const auto mark = [&] { return Text(EXPORT_OF(library, CalcZoiFromKey)(UnknownKey, March5, 12.5)); };
        const auto markOnAnotherThread = [&] { std::thread([&] { EXPECT_EQ(mark(), QString()); }).join(); };

        // A window belongs to the main thread, so another thread gets an empty mark, both before
        // the application object exists and after.
        markOnAnotherThread();
        EXPECT_EQ(mark(), ExpectedMark(77));
        markOnAnotherThread();
        // This box is left with Escape, so the 77 typed into it is dropped and the mark is made
        // with number 0.
        EXPECT_EQ(mark(), ExpectedMark(0));
        // Creating the application object sets the locale from LC_ALL, which would be C.UTF-8
        // here. The host must find its own locale unchanged.
        EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");

        dlclose(library);
        QCoreApplication::processEvents(); // The application object's code must still be there.
    });
}

} // namespace

} // namespace korvale
