#include "common/lib/Shell.h"
#include "common/Waiting.h"
#include "common/ui/DisplayHelp.h"
#include "fixtures/ManualClock.h"
#include "fixtures/ScopedSettings.h"
#include "main/Printers.h"
#include "platform/Files.h"

#include <QDirIterator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace korvale {
namespace {

using namespace std::chrono_literals;
using fixtures::ComesTrue;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

class Shell : public testing::Test {
protected:
    QString Path(const QString& name) const { return Folder.filePath(name); }

    QString Write(const QString& name, const QByteArray& content = {}) const
    {
        QDir().mkpath(QFileInfo(Path(name)).path());
        WriteWholeFile(Path(name), content);
        return Path(name);
    }

    QStringList Tree() const
    {
        QStringList names;
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (QDirIterator entry(Folder.path(), everything, QDirIterator::Subdirectories); entry.hasNext();)
            names.append(entry.next().mid(Folder.path().size() + 1));
        names.sort();
        return names;
    }

    QTemporaryDir Folder;
};

TEST_F(Shell, ValidatesNames)
{
    QString name = u"a:b?.txt"_s;
    EXPECT_TRUE(TnvShell::ValidateFileName(name));
    EXPECT_EQ(name, u"ab.txt"_s);
    name = u"<|>"_s;
    EXPECT_FALSE(TnvShell::ValidateFileName(name));
    EXPECT_EQ(name, u"<|>"_s);

    EXPECT_EQ(TnvShell::ValidateComponentName(u"1st item"_s), u"_1st_item"_s);
    EXPECT_EQ(TnvShell::ValidateComponentName({}), u"_"_s);
    EXPECT_EQ(TnvShell::ValidateComponentName(u"čas_2²"_s), u"čas_2_"_s);
    EXPECT_TRUE(TnvShell::UniqueFileName(u".tmp"_s, name));
    EXPECT_THAT(name.toStdString(), MatchesRegex("\\{[0-9A-F-]{36}\\}\\.tmp"));
    EXPECT_EQ(TnvShell::GetUniqueFileName(u".x"_s).size(), 38);

    // An extension cannot make the name a path.
    for (const QString& extension : {u"/../../x"_s, u"\\..\\x"_s, u".txt:stream"_s}) {
        EXPECT_TRUE(TnvShell::UniqueFileName(extension, name));
        EXPECT_TRUE(TnvShell::IsFileNameValid(name)) << name.toStdString();
        EXPECT_TRUE(TnvShell::IsFileNameValid(TnvShell::GetUniqueFileName(extension)));
    }
    EXPECT_TRUE(TnvShell::GetUniqueFileName(u".txt:stream"_s).endsWith(u".txtstream"_s));
}

TEST_F(Shell, OverwritesAFileOnlyWhenAllowed)
{
    const QString first = Path(u"first"_s);
    const QString second = Write(u"second"_s, "old");
    EXPECT_EQ(TnvShell::GetFileSize(first), -2);
    EXPECT_TRUE(TnvShell::SaveToFile(u"č"_s, first, false));
    EXPECT_FALSE(TnvShell::SaveToFile("other"_ba, first, false));
    EXPECT_FALSE(TnvShell::SaveToFile("other"_ba, Path(u"missing/file"_s), true));
    EXPECT_FALSE(TnvShell::CopyFileFromTo(first, second, true));
    EXPECT_FALSE(TnvShell::CopyFileFromTo(Path(u"missing"_s), second, false));
    EXPECT_FALSE(TnvShell::MoveFileFromTo(first, second));
    EXPECT_EQ(TnvShell::GetFileSize(second), 3);

    EXPECT_TRUE(TnvShell::CopyFileFromTo(first, second, false));
    EXPECT_EQ(ReadWholeFile(second), "\xE8"_ba);

    QFile::setPermissions(first, QFile::ReadOwner);
    EXPECT_TRUE(TnvShell::KillFile(first));
    EXPECT_TRUE(TnvShell::KillFile(first));
    EXPECT_THAT(Tree(), ElementsAre(u"second"_s));
}

TEST_F(Shell, TheWriteTestLeavesNothingBehind)
{
    EXPECT_TRUE(TnvShell::CanWriteToFolder(Folder.path()));
    EXPECT_FALSE(TnvShell::CanWriteToFolder(Path(u"missing"_s)));
    EXPECT_FALSE(TnvShell::CanWriteToFolder({}));
    EXPECT_THAT(Tree(), IsEmpty());
}

TEST_F(Shell, DeletesByMaskAndByTree)
{
    for (const QString& name : {u"a.TXT"_s, u"[b].txt"_s, u"bare"_s, u"sub/bare"_s, u"sub/deep/c.txt"_s})
        Write(name);
    TnvShell::DeleteFilesInFolder(Folder.path(), u"?.txt"_s);
    TnvShell::DeleteFolderTree(Folder.path(), true);
    EXPECT_THAT(Tree(), ElementsAre(u"[b].txt"_s, u"bare"_s));

    TnvShell::DeleteFolderTree(Folder.path(), false);
    EXPECT_FALSE(QFileInfo::exists(Folder.path()));
}

#ifndef Q_OS_WIN

TEST_F(Shell, DeletionsNeverFollowALink)
{
    Write(u"outside/sub/kept"_s);
    Write(u"outside/kept"_s);
    Write(u"doomed/.hidden"_s);
    QFile::link(Path(u"outside"_s), Path(u"doomed/folder"_s));
    QFile::link(Path(u"outside/kept"_s), Path(u"doomed/file"_s));
    QFile::link(Path(u"nowhere"_s), Path(u"doomed/broken"_s));
    QFile::link(Path(u"outside"_s), Path(u"link"_s));

    TnvShell::DeleteFolderTree(Path(u"doomed"_s), false);
    TnvShell::DeleteFolderTree(Path(u"link/"_s), false);
    EXPECT_THAT(Tree(),
        ElementsAre(u"doomed"_s, u"doomed/.hidden"_s, u"outside"_s, u"outside/kept"_s, u"outside/sub"_s,
            u"outside/sub/kept"_s));
}

TEST_F(Shell, CreatesTemporaryItemsInTheTemporaryFolder)
{
    const fixtures::TScopedEnvironment temporary("TMPDIR", QFile::encodeName(Folder.path()));
    const fixtures::TManualClock clock;
    EXPECT_EQ(TnvShell::TempDirectory(u"never"_s, u" "_s, true), Path(u"never/"_s));
    EXPECT_EQ(TnvShell::TempDirectory(u"a"_s, u"b"_s, true), Path(u"a/b1000000/"_s));
    EXPECT_TRUE(TnvShell::TempFileName(u"prefix"_s, u" "_s).startsWith(Path(u"pre"_s)));
    EXPECT_TRUE(TnvShell::CreateTempFolder().startsWith(Path(u"{"_s)));
    EXPECT_EQ(Tree().size(), 4);
}

TEST_F(Shell, ATemporaryFolderStaysInsideTheTemporaryFolder)
{
    const fixtures::TScopedEnvironment temporary("TMPDIR", QFile::encodeName(Path(u"temp"_s)));
    QDir().mkpath(Path(u"temp/a"_s));
    const std::pair<QString, QString> escapes[] = {
        {u".."_s, u"x"_s}, {u"../x"_s, u" "_s}, {u"a/../.."_s, u"x"_s}, {u"a"_s, u"../../x"_s}, {u"a"_s, u"../b"_s}};
    for (const auto& [folder, subFolder] : escapes)
        EXPECT_EQ(TnvShell::TempDirectory(folder, subFolder, false), QString()) << folder.toStdString();
    EXPECT_EQ(TnvShell::TempDirectory(u"a/../b"_s, u"c/d"_s, false), Path(u"temp/a/../b/c/d/"_s));
    EXPECT_THAT(Tree(), ElementsAre(u"temp"_s, u"temp/a"_s, u"temp/b"_s, u"temp/b/c"_s, u"temp/b/c/d"_s));
}

TEST_F(Shell, ExecuteReportsTheExitCodeOrTheFailure)
{
    const auto execute = [](const QString& command, const QString& folder = {}) {
        return TnvShell::Execute(command, swHide, folder, true);
    };
    EXPECT_EQ(execute(u"sh -c \"exit 3\""_s), 3u);
    EXPECT_EQ(execute(u"no-such-program"_s), 2147483647u);
    EXPECT_EQ(execute(Write(u"text"_s)), 2147483647u);
    EXPECT_EQ(execute(u"true"_s, Path(u"missing"_s)), 2147483647u);
    EXPECT_EQ(TnvShell::ExecuteAsUser(u"true"_s, u"nobody"_s, u"wrong"_s, {}, swHide, {}, true), 2147483647u);

    EXPECT_EQ(execute(u"touch \"a b\" ;$c"_s, Folder.path()), 0u);
    EXPECT_THAT(Tree(), ElementsAre(u";$c"_s, u"a b"_s, u"text"_s));
}

TEST_F(Shell, CapturesTheOutputUpToTheLimit)
{
    TStringList output({u"old"_s});
    quint32 exitCode = 0;
    const auto capture = [&](const QString& command) {
        return TnvShell::ExecuteAndCapture(command, output, {}, exitCode, 2min);
    };
    EXPECT_EQ(capture(u"no-such-program"_s), 0u);
    EXPECT_THAT(output.Items(), ElementsAre(u"old"_s));

    // cat would hang on, or echo, an input that came from the pipe.
    EXPECT_NE(capture(u"sh -c \"echo one; cat; printf two; exit 4\""_s), 0u);
    EXPECT_THAT(output.Items(), ElementsAre(u"one"_s, u"two"_s));
    EXPECT_EQ(exitCode, 4u);

    capture(u"printf %3000000s x"_s);
    EXPECT_EQ(output[0].size(), 1024 * 1024);
    EXPECT_EQ(exitCode, 0u);
}

TEST_F(Shell, AProgramThatOutlastsTheCaptureRunsOn)
{
    const QString script = Write(u"script"_s, "while [ -e script ]; do sleep 0.02; done; echo unheard; touch done");
    TStringList output;
    quint32 exitCode = 0;
    EXPECT_NE(TnvShell::ExecuteAndCapture(u"sh script"_s, output, Folder.path(), exitCode, 20ms), 0u);
    EXPECT_EQ(exitCode, 259u);

    QFile::remove(script);
    EXPECT_TRUE(ComesTrue([&] { return QFile::exists(Path(u"done"_s)); }));
}

// The desktop's opener is a script that writes down its arguments.
class Desktop : public Shell {
protected:
    Desktop()
    {
        const QString opener =
            Write(u"xdg-open"_s, "#!/bin/sh\nprintf '<%s>' \"$@\" >\"$0.new\"; mv \"$0.new\" \"$0.out\"");
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::ExeOwner);
    }

    QString Opened() const
    {
        QFile record(Path(u"xdg-open.out"_s));
        EXPECT_TRUE(ComesTrue([&] { return record.open(QIODevice::ReadOnly); }));
        const QString arguments = QString::fromUtf8(record.readAll());
        record.remove();
        return arguments;
    }

    fixtures::TScopedEnvironment SearchPath{"PATH", QFile::encodeName(Folder.path()) + ':' + qgetenv("PATH")};
};

TEST_F(Desktop, GetsAFileOrFolderAsOneArgument)
{
    const QString file = Write(u"sub/a b;$(c).txt"_s);
    EXPECT_TRUE(TnvShell::OpenFile(file));
    EXPECT_EQ(Opened(), u'<' + file + u'>');
    EXPECT_TRUE(TnvShell::OpenFolder(file));
    EXPECT_EQ(Opened(), u'<' + Path(u"sub"_s) + u'>');

    EXPECT_FALSE(TnvShell::OpenFile(Path(u"missing"_s)));
    EXPECT_FALSE(TnvShell::OpenFolder(Path(u"missing/file"_s)));
    EXPECT_FALSE(TnvShell::OpenAddress(u"--help"_s));
}

TEST_F(Desktop, GetsTheHelpPageOfAContext)
{
    const fixtures::TScopedEnvironment site("KORVALE_HELP_SITE", "https://help.example/page"_ba);
    EXPECT_TRUE(GetDisplayHelp().Display(123));
    EXPECT_EQ(Opened(), u"<https://help.example/page?ID=123&UID=0>"_s);
}

#endif

} // namespace
} // namespace korvale
