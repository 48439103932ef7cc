#pragma once

// The helper for processes, the desktop, files, temporary items and names. Failures are reported by the result.
// No command line goes through a shell. An empty working folder is the current one.

#include "common/lib/LibBase.h"
#include "platform/Process.h"
#include "platform/StringList.h"

#include <QUuid>

namespace korvale {

class TnvShell : public TnvLibBase {
public:
    static constexpr quint32 StartFailed = 2147483647;
    static constexpr qsizetype CaptureLimit = 1024 * 1024;
    static constexpr std::chrono::milliseconds CaptureTime{15100};

    // With `wait` the exit code, without it 0; or StartFailed.
    static quint32 Execute(const QString& command, int visibility, const QString& workDir, bool wait);
    static quint32 ExecuteAsUser(const QString& command, const QString& userName, const QString& password,
        const QString& domain, int visibility, const QString& workDir, bool wait);

    // Collects the first CaptureLimit bytes of the standard output; returns 0 when the program cannot be started.
    // A program that outlasts `patience` runs on, and its exit code reads as StillActive.
    static quint32 ExecuteAndCapture(const QString& app, TStringList& output, const QString& workDir, quint32& exitCode,
        std::chrono::milliseconds patience = CaptureTime);

    // Above 31 when the program was started.
    static int WinExec(const QString& command, int visibility);
    static bool IsWinNT();

    static bool OpenAddress(
        const QString& address, const QString& params = {}, const QString& workDir = {}, int visibility = swShowNormal);
    static bool OpenFile(const QString& fileName, const QString& params = {}, const QString& workDir = {},
        int visibility = swShowNormal);

    // Opens the folder that holds the item, with the item selected where the desktop can do that.
    static bool OpenFolder(const QString& folder, const QString& workDir = {}, int visibility = swShowNormal);

    static bool CopyFileFromTo(const QString& from, const QString& to, bool failIfExists);
    static bool MoveFileFromTo(const QString& from, const QString& to);

    // Deletes a read-only file too; true when the file is gone, or never was.
    static bool KillFile(const QString& fileName);

    // -2 for a missing file, -1 for one that cannot be read.
    static qint64 GetFileSize(const QString& fileName);

    // A text is stored in Windows-1250.
    static bool SaveToFile(const QString& text, const QString& fileName, bool overwriteExisting);
    static bool SaveToFile(const QByteArray& bytes, const QString& fileName, bool overwriteExisting);

    // The temporary folder ends with a separator, whether that is asked for or not.
    static QString GetTempPath();
    static QString TempPath(bool includeTrailingPathDelimiter = true);

    // Both create the file, empty, and give its path; nothing when they cannot.
    static QString GetTempFileName(const QString& prefix, const QString& tempPath = {});
    static QString TempFileName(const QString& prefix, const QString& path = {});
    static bool CanWriteToFolder(const QString& folderName);

    // Nothing when the folder cannot be created.
    static QString CreateTempFolder();

    // The folder is created only when there is a subfolder. Nothing comes back for a folder that would lie
    // outside the temporary folder, or a subfolder outside the folder.
    static QString TempDirectory(const QString& folder, const QString& subFolder, bool addTickCountToSub);
    static QString TickCountStrAbs();

    // Hidden and system files stay. A link is removed as itself; what it leads to is never touched.
    static void DeleteFilesInFolder(const QString& folder, const QString& fileMask);
    static void EmptyFolder(const QString& folder);
    static void RemoveFolder(const QString& folder);
    static void DeleteFolderTree(const QString& folder, bool removeSubdirsOnly);

    static bool CreateGUID(QUuid& guid);
    static bool CreateGUIDStr(QString& guid);
    // A name of a file, never a path: what may not stand in a file name is left out of the extension.
    static QString GetUniqueFileName(const QString& extension);
    static bool UniqueFileName(const QString& extension, QString& fileName);
    static bool IsFileNameValid(const QString& fileName);

    // Drops the invalid characters, unless nothing valid would be left.
    static bool ValidateFileName(QString& fileName);
    static QString ValidateComponentName(const QString& name);
};

} // namespace korvale
