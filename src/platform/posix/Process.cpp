#include "platform/Process.h"

#include "platform/Literals.h"
#include "platform/posix/Spawn.h"

#include <QFile>
#include <QProcess>

#include <cstdio>

namespace korvale {

QStringList ProgramArguments()
{
    QFile file(u"/proc/self/cmdline"_s);
    QByteArray words = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    words.chop(1);
    return QString::fromLocal8Bit(QByteArrayView(words)).split(QChar()).mid(1);
}

void WriteDebuggerOutput(const QString& line)
{
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

void KeepLibraryLoadedForThreads() { }

std::unique_ptr<IProcess> StartProcess(const TProcessStart& start)
{
    return start.Logon ? nullptr : Spawn(QProcess::splitCommand(start.CommandLine), start.WorkDir, start.CaptureOutput);
}

int WinExec(const QString& command, int /*visibility*/)
{
    constexpr int started = 33;
    constexpr int fileNotFound = 2;
    return StartProcess({command, {}}) ? started : fileNotFound;
}

QString FromConsoleEncoding(const QByteArray& bytes)
{
    return QString::fromLocal8Bit(QByteArrayView(bytes));
}

} // namespace korvale
