// TnvShell: processes and the desktop.

#include "common/lib/Shell.h"

#include "platform/Desktop.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QOperatingSystemVersion>

namespace korvale {

namespace {

using namespace std::chrono_literals;

quint32 Run(const TProcessStart& start, bool wait)
{
    const auto process = StartProcess(start);
    if (!process)
        return TnvShell::StartFailed;
    while (wait && !process->WaitForExit(1h)) { }
    return wait ? process->ExitCode() : 0;
}

// What exceeds the limit is read all the same, or the child would block on a full pipe.
QByteArray Capture(IProcess& process, QDeadlineTimer deadline)
{
    QByteArray captured;
    const auto read = [&] {
        const QByteArray available = process.ReadOutput();
        captured += available.left(TnvShell::CaptureLimit - captured.size());
        return !available.isEmpty();
    };
    while (!process.WaitForExit(read() ? 0ms : 10ms) && !deadline.hasExpired()) { }
    while (captured.size() < TnvShell::CaptureLimit && read()) { }
    return captured;
}

} // namespace

quint32 TnvShell::Execute(const QString& command, int visibility, const QString& workDir, bool wait)
{
    return Run({command, workDir, visibility}, wait);
}

quint32 TnvShell::ExecuteAsUser(const QString& command, const QString& userName, const QString& password,
    const QString& domain, int visibility, const QString& workDir, bool wait)
{
    return Run({command, workDir, visibility, false, TLogon{userName, password, domain}}, wait);
}

quint32 TnvShell::ExecuteAndCapture(const QString& app, TStringList& output, const QString& workDir, quint32& exitCode,
    std::chrono::milliseconds patience)
{
    const auto process = StartProcess({app, workDir, swHide, true});
    if (!process)
        return 0;
    output.SetText(FromConsoleEncoding(Capture(*process, QDeadlineTimer(patience))));
    exitCode = process->ExitCode();
    return 1;
}

int TnvShell::WinExec(const QString& command, int visibility)
{
    return korvale::WinExec(command, visibility);
}

bool TnvShell::IsWinNT()
{
    return QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Windows;
}

bool TnvShell::OpenAddress(const QString& address, const QString& params, const QString& workDir, int visibility)
{
    return DesktopOpen(address, params, workDir, visibility);
}

bool TnvShell::OpenFile(const QString& fileName, const QString& params, const QString& workDir, int visibility)
{
    const QFileInfo file(fileName);
    return file.isFile() && OpenAddress(file.absoluteFilePath(), params, workDir, visibility);
}

bool TnvShell::OpenFolder(const QString& folder, const QString& workDir, int visibility)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo item(folder);
    return item.exists() ? DesktopReveal(item.absoluteFilePath(), workDir, visibility)
                         : DesktopExplore(item.absolutePath(), workDir, visibility);
}

} // namespace korvale
