#include "platform/Desktop.h"

#include "platform/Literals.h"
#include "platform/posix/Spawn.h"

#include <QDir>
#include <QUrl>

namespace korvale {

namespace {

// The opener may stay for as long as the document is open, so only an early failure can be noticed.
bool RunOpener(const QString& target, const QString& workDir)
{
    const auto opener = Spawn({u"xdg-open"_s, target}, workDir, false);
    return opener && (!opener->WaitForExit(std::chrono::milliseconds(300)) || opener->ExitCode() == 0);
}

} // namespace

// Neither an absolute path nor an address with a scheme can be mistaken for an option.
bool DesktopOpen(const QString& address, const QString&, const QString& workDir, int)
{
    if (address.isEmpty())
        return false;
    if (const QString path = QDir(workDir).absoluteFilePath(address); QFileInfo::exists(path))
        return RunOpener(path, workDir);
    return !QUrl(address).scheme().isEmpty() && RunOpener(address, workDir);
}

bool DesktopReveal(const QString& path, const QString& workDir, int visibility)
{
    return DesktopExplore(QFileInfo(QDir::cleanPath(path)).absolutePath(), workDir, visibility);
}

bool DesktopExplore(const QString& folder, const QString& workDir, int)
{
    const QFileInfo item(folder);
    return item.isDir() && RunOpener(item.absoluteFilePath(), workDir);
}

} // namespace korvale
