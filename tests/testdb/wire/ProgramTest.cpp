// korvale-testdb as a program, against two clients that were written elsewhere.

#include "main/Locations.h"
#include "platform/Literals.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace korvale::testdb {

namespace {

using testing::HasSubstr;

// In milliseconds. The waits return as soon as their event comes, so the limit is reached only
// when something hangs.
constexpr int TimeLimit = 120'000;

struct TOutcome {
    int ExitCode;
    std::string Output;
};

// Starts the program through env to fix its locale: UTF-8 for the non-ASCII text and untranslated
// messages. Errors and normal output arrive merged in Output.
TOutcome RunToEnd(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(u"env"_s, QStringList{u"LC_ALL=C.UTF-8"_s, program} + arguments);
    process.write(input);
    // Signals the end of input, without which a client reading its statements from there would
    // keep waiting.
    process.closeWriteChannel();
    // Not an ASSERT, which gtest allows only in functions that return void.
    EXPECT_TRUE(process.waitForFinished(TimeLimit));
    return {process.exitCode(), process.readAll().toStdString()};
}

class ProgramTest : public testing::Test {
protected:
    static QString Program() { return fixtures::BuildPath(u"bin/korvale-testdb"_s); }
    // Port 0 lets the system pick a free port, which Start then reads back. The line is split at
    // spaces, so no value may contain one.
    static QStringList Arguments() { return u"--port 0 --user ana --password gesloč --database shop"_s.split(u' '); }

    // Waits for the line that announces the port, so clients can connect once this returns. A
    // failed ASSERT leaves just this function, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Start(const QStringList& more = {})
    {
        // Errors go to the test's own output, and standard output carries the announcement.
        FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FServer.start(Program(), Arguments() + more);
        ASSERT_TRUE(FServer.waitForReadyRead(TimeLimit));
        const QByteArray line = FServer.readLine();
        ASSERT_THAT(line.toStdString(), testing::MatchesRegex("listening on 127\\.0\\.0\\.1,[1-9][0-9]*\n"));
        FPort = QString::fromLatin1(line.split(',').last().trimmed());
    }

    void TearDown() override
    {
        // Empty if the test started no server or Start failed, so there is nothing to stop.
        if (FPort.isEmpty())
            return;
        FServer.terminate();
        ASSERT_TRUE(FServer.waitForFinished(TimeLimit));
        // The program has to handle the termination request and return 0; dying from the signal
        // would count as a crash.
        EXPECT_EQ(FServer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(FServer.exitCode(), 0);
    }

    // The file is closed, and so flushed, when this returns; its folder goes away with the
    // fixture.
    QString Write(const QString& name, const QByteArray& content) const
    {
        QFile file(FFolder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    std::string Tsql(const QByteArray& input) const
    {
        // The quiet option leaves headers, rows and messages, so the output can be compared whole.
        return RunToEnd(u"tsql"_s, u"-H 127.0.0.1 -p %1 -U ana -P gesloč -o q"_s.arg(FPort).split(u' '), input).Output;
    }

    QTemporaryDir FFolder;
    QProcess FServer;
    QString FPort;
};

TEST_F(ProgramTest, TsqlCreatesInsertsAndSelects)
{
    ASSERT_NO_FATAL_FAILURE(Start());

    // Every Tsql call is a new process and connection, so the table must outlast the one that
    // created it. The price 1.5 comes back as 1.50 from decimal(9, 2).
    EXPECT_EQ(Tsql("create table t (id int identity, name varchar(10), price decimal(9, 2))\ngo\n"
                   "exec sp_executesql N'insert into t (name, price) values (@n, @p)',"
                   " N'@n nvarchar(10), @p decimal(9, 2)', N'čšžćđ', 1.5\ngo\n"
                   "select * from t\ngo\n"),
        "id\tname\tprice\n1\tčšžćđ\t1.50\n");
    EXPECT_THAT(Tsql("select nothing from t\ngo\n"), HasSubstr("Msg 207"));
}

TEST_F(ProgramTest, PythonRoundTripsEveryType)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const QString script = fixtures::SourcePath(u"tests/testdb/wire/round_trip.py"_s);
    const TOutcome outcome = RunToEnd(u"/usr/bin/python3"_s, {script, FPort});
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
}

TEST_F(ProgramTest, RunsScriptsInOrderAndTracesEachRequestAtOnce)
{
    // This script has a byte order mark, CRLF line ends and spaces around GO. The literal is split
    // after \xBF because the c of "create" would otherwise be read as another hex digit.
    const QString first = Write(u"a.sql"_s,
        "\xEF\xBB\xBF"
        "create table t (goal nvarchar(9))\r\n GO \r\n");
    // Needs the table from the first script, so it fails if the order is not kept. It also ends
    // without a GO.
    const QString second = Write(u"b.sql"_s, "insert into t (\ngoal) values (N'č')");
    QFile trace(Write(u"trace"_s, "from an earlier run\n"));
    ASSERT_NO_FATAL_FAILURE(Start({u"--script"_s, first, u"--script"_s, second, u"--trace"_s, trace.fileName()}));

    EXPECT_EQ(Tsql("select \"goal\"\nfrom t\ngo\n"), "goal\nč\n");

    // The server is still running here, so the request must already have been written out.
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    QStringList statements;
    while (!trace.atEnd())
        statements.append(QJsonDocument::fromJson(trace.readLine())[u"sql"].toString().trimmed());
    EXPECT_THAT(statements, testing::Contains(u"select \"goal\"\nfrom t"_s));
    // The line from the earlier run is not JSON and would parse to an empty string. Finding none
    // shows that the trace was started afresh.
    EXPECT_THAT(statements, testing::Not(testing::Contains(QString())));
}

TEST_F(ProgramTest, SaysWhyItCannotStart)
{
    const QString faulty = Write(u"faulty.sql"_s, "select 1\ngo\nselect 2\nselect * from missing\n");
    // Arguments() already contains a port, so the second case also relies on a later option
    // replacing an earlier one; 70000 is above the highest port, 65535. The trace case names a
    // folder, which cannot be opened as a file.
    const std::pair<QStringList, const char*> cases[] = {
        {{u"--port"_s, u"0"_s}, "--user is missing"},
        {Arguments() << u"--port"_s << u"70000"_s, "--port takes a number"},
        {Arguments() << u"--script"_s << FFolder.filePath(u"absent.sql"_s), "absent.sql: "},
        {Arguments() << u"--script"_s << faulty, "faulty.sql: Line 4: error 208"},
        {Arguments() << u"--trace"_s << FFolder.path(), "Cannot write"},
    };
    for (const auto& [arguments, reason] : cases) {
        const TOutcome outcome = RunToEnd(Program(), arguments);
        EXPECT_NE(outcome.ExitCode, 0);
        EXPECT_THAT(outcome.Output, HasSubstr(reason));
    }
}

} // namespace

} // namespace korvale::testdb
