/*
 * Drives the process-wide log through its free functions and GetLog(), and a TLogWriter directly,
 * then reads the rows back from a database in a temporary folder. The fixture points the settings
 * at that file and clears them at the end. Rows are batched, so Logged() flushes before it reads.
 * The settings and the monitor factory outlive a single test, which is why tests that install a
 * factory take it out again.
 */
#include "common/log/Log.h"
#include "common/Waiting.h"
#include "common/lib/Shell.h"
#include "common/log/LogReader.h"
#include "fixtures/FakeUserInterface.h"
#include "fixtures/ManualClock.h"
#include "main/Locations.h"
#include "main/Printers.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace korvale {
namespace {

using namespace std::chrono_literals;
using fixtures::ComesTrue;
using testing::ElementsAre;
using testing::IsEmpty;

// The class names of these senders appear literally in the expected SenderName values, so renaming
// one changes the expected rows.
class TnvDataset : public QObject, public ILogSqlSource {
    QString LogSQL() const override { return u"select 1"_s; }
    QString LogUpdatingTable() const override { return u"tTable"_s; }
};
// Inherits both the SQL and the table name, yet its row is expected to carry no detail: having the
// interface alone is not enough.
class TDerivedDataset : public TnvDataset { };
class TnvScript : public TnvDataset { };
class TPelkoHelper : public QObject { };

class TProcedure : public QObject, public ILogProcedureSource {
    QString LogProcedureName() const override
    {
        // Without a name the procedure throws while the log is asking for its detail. The row is
        // still written, but with the text "nameless" in place of the error being logged.
        return objectName().isEmpty() ? throw EListError(u"nameless"_s) : objectName();
    }
};

class LogThreaded : public testing::Test {
protected:
    LogThreaded() { SetLogSettings({FileName, u"App"_s, u"600003"_s, false, nullptr}); }
    // This body runs before the members are destroyed, so the log is switched off while its folder
    // still exists.
    ~LogThreaded() override { SetLogSettings({}); }

    QStringList Logged(const QByteArray& columns) const
    {
        // Rows may still be waiting in the batch, and the reader's separate connection would not
        // see them.
        EXPECT_EQ(GetLog()->FlushLogBatch(), 0);
        return fixtures::TLogReader(FileName).Query(("select " + columns + " from Log order by AnNo").constData());
    }

    // Has to stay above FileName, whose initializer calls it.
    QTemporaryDir Folder;
    // The blank and the letter outside Latin-1 check that the path reaches SQLite in the right
    // encoding.
    QString FileName = Folder.filePath(u"dnevnik č.db"_s);
    Exception Error{u"failed"_s};
};

TEST_F(LogThreaded, IsOffWithoutAFileName)
{
    // Empty settings carry no file name. GetLog() is then null, logging an error does nothing, and
    // the folder stays empty because no database is created.
    SetLogSettings({});
    AddToLogError(Error, nullptr, {});
    EXPECT_EQ(GetLog(), nullptr);
    EXPECT_EQ(TnvLog::GetPreviewForm(), nullptr);
    EXPECT_TRUE(QDir(Folder.path()).isEmpty());
}

TEST_F(LogThreaded, StoresValuesAsTheyAre)
{
    const fixtures::TManualClock clock;
    // The null character inside "a\0b" is dropped, which leaves "ab", while the empty text and the
    // lone null character both end as NULL. The quotes and the SQL in the error text must come
    // back unchanged.
    GetLog()->AddToLog_Simple(u"Error"_s, u"a\0b"_s, {}, u"č"_s, u"\"); drop table Log; --'"_s, u"\0"_s, u"op"_s);
    // Only the length of Cas is compared. The build number is set as text but has to be stored as
    // an integer.
    EXPECT_THAT(Logged("AnNo, length(Cas), AppName, FormName, ControlName, Sendername, ObjectName, Operation, "
                       "ExceptObject, typeof(BuildNo), TickCount, Error, SenderProp"),
        ElementsAre(u"1|19|App|Error|č|ab|NULL|op|NULL|integer|1000000|\"); drop table Log; --'|NULL"_s));
    // The value 1 is SQLite's full mode, which gives freed pages back to the file system at each
    // commit.
    EXPECT_THAT(fixtures::TLogReader(FileName).Query("pragma auto_vacuum"), ElementsAre(u"1"_s));
}

TEST_F(LogThreaded, DescribesAnErrorAlsoWhileItIsHandled)
{
    fixtures::TFakeUserInterface user;
    user.ActiveForm = u"Form"_s;
    user.ActiveControl = u"Edit"_s;
    // An EAbort leaves no row, so the expected result holds just the second error.
    AddToLogError(EAbort(u"stop"_s), nullptr, u"aborted"_s);
    try {
        throw EConvertError(u"no number"_s);
    } catch (const Exception&) {
        // No exception object is passed, so class and text must come from the one being handled:
        // EConvertError and "no number". The missing sender turns into <Unknown class>.
        GetLog()->FillError(nullptr, nullptr, u"Parse"_s, u"trace"_s);
    }
    EXPECT_THAT(Logged("FormName, ControlName, SenderName, Operation, ExceptObject, Error, SenderProp"),
        ElementsAre(u"Form|Edit|<Unknown class>|Parse|EConvertError|no number|\r\nBug Report --> trace"_s));
}

TEST_F(LogThreaded, TheDetailDependsOnTheSender)
{
    // A temporary sender is gone when its call returns, long before the rows are read, so a row
    // must have copied its texts by then.
    const auto log = [&](const QObject& sender) { AddToLogError(Error, &sender, u"op"_s); };
    log(TnvDataset());
    log(TDerivedDataset());
    log(TnvScript());
    log(TPelkoHelper());
    TProcedure procedure;
    log(procedure);
    procedure.setObjectName(u"pProc"_s);
    log(procedure);
    // TnvScript offers a table name too, but just its SQL is logged. For TPelkoHelper the
    // operation becomes ExecStep and the caller's "op" moves to SenderProp.
    EXPECT_THAT(Logged("SenderName, Operation, Error, SenderProp"),
        ElementsAre(u"TnvDataset|op|failed|TableName --> tTable\r\nSQL --> select 1"_s,
            u"TDerivedDataset|op|failed|NULL"_s, u"TnvScript|op|failed|SQL --> select 1"_s,
            u"TPelkoHelper|ExecStep|failed|op"_s, u"TProcedure|op|nameless|NULL"_s,
            u"TProcedure|op|failed|SP name --> pProc"_s));
}

TEST_F(LogThreaded, OperationsAndSqlEventsAreLoggedOnlyWhenSwitchedOn)
{
    struct TMonitor : ILogSqlMonitor {
        void SetActive(bool) override { }
    };
    TLogSqlHandler report;
    SetLogSqlMonitorFactory([&](TLogSqlHandler handler) {
        // Keeping the handler lets the test play the monitor and report statements itself.
        report = std::move(handler);
        return std::make_unique<TMonitor>();
    });
    QObject form;
    form.setObjectName(u"Form"_s);
    QObject query(&form);
    query.setObjectName(u"Query"_s);

    AddToLogOperation(&query, u"unheard"_s);
    // Starts from the settings in force, so that the file name survives when the one switch is
    // changed.
    TLogSettings settings = LogSettings();
    settings.LogComponentOperations = true;
    SetLogSettings(settings);
    AddToLogOperation(&form, u"Open"_s, u"prop"_s);

    GetLog()->SetSQLMonitorEnabled(true);
    // The number decides the operation's text: 10 is logged as Params here, and 1 as Execute in
    // the next test. The form's name is found through the query's parent.
    report(&query, u"select 1"_s, 10);
    GetLog()->SetSQLMonitorEnabled(false);
    report(&query, u"unheard"_s, 1);
    // The factory refers to the local variable report, so it must not stay installed after this
    // test.
    SetLogSqlMonitorFactory({});

    EXPECT_THAT(Logged("FormName, ControlName, SenderName, ObjectName, AppName, Operation, SenderProp"),
        ElementsAre(u"<nil>|NULL|QObject|Form|App|Open|prop"_s, u"Form|SQL monitor|Query|NULL|NULL|Params|select 1"_s));
}

TEST_F(LogThreaded, AMonitorWiredAfterTheSwitchStillReports)
{
    struct TMonitor : ILogSqlMonitor {
        explicit TMonitor(bool& isActive)
            : IsActive(isActive)
        {
        }
        void SetActive(bool active) override { IsActive = active; }
        bool& IsActive;
    };
    bool isActive = false;
    TLogSqlHandler report;
    // Switched on while no factory exists. Installing one later has to create the monitor, hand it
    // the handler and activate it at once.
    GetLog()->SetSQLMonitorEnabled(true);
    // ASSERT_TRUE leaves the test when it fails, so a guard removes the factory. Declared after
    // isActive and report, it runs before those two are destroyed.
    const auto unwiring = qScopeGuard([] { SetLogSqlMonitorFactory({}); });
    SetLogSqlMonitorFactory([&](TLogSqlHandler handler) {
        report = std::move(handler);
        return std::make_unique<TMonitor>(isActive);
    });
    ASSERT_TRUE(report);
    EXPECT_TRUE(isActive);
    QObject query;
    query.setObjectName(u"Query"_s);
    report(&query, u"select 1"_s, 1);

    EXPECT_THAT(
        Logged("ControlName, SenderName, Operation, SenderProp"), ElementsAre(u"SQL monitor|Query|Execute|select 1"_s));
}

TEST_F(LogThreaded, ShowsTheRegisteredPreviewForm)
{
    struct TForm : ILogPreviewForm {
        MOCK_METHOD(void, SetCaption, (const QString&), (override));
        MOCK_METHOD(void, Show, (), (override));
    };
    // The fixture registers no form, and showing the log then throws.
    EXPECT_THROW(TnvLog::Show(), EInvalidOperation);

    const auto form = std::make_shared<TForm>();
    SetLogSettings({FileName, {}, {}, false, form});
    EXPECT_CALL(*form, SetCaption(FileName));
    EXPECT_CALL(*form, Show());
    TnvLog::Show();
}

using LogDeathTest = LogThreaded;

TEST_F(LogDeathTest, WritesWhatIsLeftAtUnload)
{
    // Runs in the child process of the death test. There is no flush before the exit, so the row
    // can reach the file only through what std::exit sets off.
    const auto logAndExit = [&] {
        AddToLogError(Error, nullptr, u"last"_s);
        std::exit(0);
    };
    EXPECT_EXIT(logAndExit(), testing::ExitedWithCode(0), "");
    // This process has logged nothing, so the row can only be the child's.
    EXPECT_THAT(Logged("Operation"), ElementsAre(u"last"_s));
}

#ifndef Q_OS_WIN
TEST_F(LogThreaded, TheSwitchMirrorsRowsToTheDebuggerOutput)
{
    // Starts this test program again with the switch. The filter picks a different test, so the
    // child doesn't start itself once more, and renaming that test would leave nothing to find.
    const QString command = u"sh -c \"./common_tests '--gtest_filter=*.DescribesAnError*' /WinDbg 2>&1\""_s;
    TStringList lines;
    quint32 exitCode = 0;
    TnvShell::ExecuteAndCapture(command, lines, fixtures::BuildPath(u"bin"_s), exitCode, 2min);
    const std::string output = lines.Text().toStdString();
    EXPECT_THAT(output, testing::HasSubstr("Parse,EConvertError,no number"));
    // The EAbort that the other test logs first must be missing here as well.
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("aborted")));
}
#endif

TLogRow Row(const QString& operation)
{
    TLogRow row;
    row.Operation = operation;
    return row;
}

TEST_F(LogThreaded, ALockedFileLosesNoRowAndDoublesNone)
{
    TLogWriter writer(FileName, {1ms, 1ms});
    // There are no rows yet: this flush gets the Log table created before the other connection
    // uses it.
    ASSERT_EQ(writer.Flush(), 0);
    const fixtures::TLogReader other(FileName);

    // A reader's lock lets the insertions through and stops only the commit.
    other.Query("begin; select * from Log");
    {
        // The block's end joins the threads, so all 400 rows have been added before the flush
        // below.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            // Operations run from 0 to 399 without repeats; thread 3, row 99 gives 399. A lost row
            // lowers both counts at the end, and a doubled one raises only the first.
            threads.emplace_back([&writer, thread] {
                for (int row = 0; row < 100; ++row)
                    writer.Add(Row(QString::number(thread * 100 + row)));
            });
        }
    }
    EXPECT_EQ(writer.Flush(), SQLITE_BUSY);
    other.Query("commit");

    // No flush is called here: once the lock is gone, the writer has to deliver the rows by
    // itself.
    EXPECT_TRUE(ComesTrue([&] { return !other.Query("select 1 from Log").isEmpty(); }));
    EXPECT_EQ(writer.Flush(), 0);
    EXPECT_THAT(other.Query("select count(*), count(distinct Operation) from Log"), ElementsAre(u"400|400"_s));
}

TEST_F(LogThreaded, ABatchIsWrittenWholeOrNotAtAllAndNeverByAdd)
{
    TLogWriter writer(FileName, {1h, 2min});
    ASSERT_EQ(writer.Flush(), 0);
    const fixtures::TLogReader other(FileName);
    // In SQLite, raise(fail) stops the statement but neither undoes earlier changes nor ends the
    // transaction. Removing row "a" is thus left to the writer.
    other.Query(
        "create trigger refuse before insert on Log when new.Operation = 'b' begin select raise(fail, 'no'); end");

    writer.Add(Row(u"a"_s));
    EXPECT_THAT(other.Query("select Operation from Log"), IsEmpty());
    writer.Add(Row(u"b"_s));
    EXPECT_EQ(writer.Flush(), SQLITE_CONSTRAINT);
    // Row "a" had been accepted before "b" was refused, so an empty table shows that the batch was
    // rolled back.
    EXPECT_THAT(other.Query("select Operation from Log"), IsEmpty());

    other.Query("drop trigger refuse");
    // The refused batch was kept, and both rows arrive in their original order.
    EXPECT_EQ(writer.Flush(), 0);
    EXPECT_THAT(other.Query("select Operation from Log"), ElementsAre(u"a"_s, u"b"_s));
}

TEST_F(LogThreaded, RowsWaitForAFolderThatIsMissing)
{
    // Changes the member as well, because Logged() reads from FileName.
    FileName = Folder.filePath(u"later/log.db"_s);
    SetLogSettings({FileName, {}, {}, false, nullptr});
    AddToLogError(Error, nullptr, u"early"_s);
    // SQLite creates a missing file but not a missing folder. The row must survive this failure
    // for the next flush.
    EXPECT_EQ(GetLog()->FlushLogBatch(), SQLITE_CANTOPEN);

    QDir(Folder.path()).mkdir(u"later"_s);
    EXPECT_THAT(Logged("Operation"), ElementsAre(u"early"_s));
}

} // namespace
} // namespace korvale
