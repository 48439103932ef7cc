// TnvShell: files, folders and names.

#include "common/lib/Shell.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/FileAttributes.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/Windows1250.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

namespace korvale {

namespace {

bool IsLink(const QFileInfo& item)
{
    return item.isSymbolicLink() || item.isJunction();
}

// An empty name must not come to mean the current folder.
QFileInfoList Entries(const QString& folder)
{
    constexpr auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    return folder.isEmpty() ? QFileInfoList() : QDir(folder).entryInfoList(everything, QDir::NoSort);
}

// As on Windows: only "*" and "?" are special, case is ignored, and ".*" also fits a name without an extension.
QRegularExpression MaskPattern(const QString& mask)
{
    const bool anyExtension = mask.endsWith(u".*");
    QString pattern = QRegularExpression::escape(anyExtension ? mask.chopped(2) : mask);
    pattern.replace(u"\\*"_s, u".*"_s).replace(u"\\?"_s, u"."_s);
    if (anyExtension)
        pattern += u"(\\..*)?"_s;
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

bool CopyContent(QFile& source, QSaveFile& target)
{
    constexpr qint64 chunkSize = 1 << 16;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(chunkSize);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

QString WithSeparator(const QString& folder)
{
    const QString native = QDir::toNativeSeparators(folder);
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

QString NewGuid(QUuid::StringFormat format)
{
    return QUuid::createUuid().toString(format).toUpper();
}

bool IsInvalidInFileName(QChar c)
{
    return QStringView(u"\"*/:<>?\\|").contains(c);
}

// An extension that cannot make a name into a path.
QString NameExtension(const QString& extension)
{
    return QString(extension).removeIf(IsInvalidInFileName);
}

// Whether `path`, with its ".." parts resolved, is `folder` or lies within it.
bool LiesWithin(const QString& path, const QString& folder)
{
    const QString root = QDir::cleanPath(folder);
    const QString cleaned = QDir::cleanPath(path);
    return cleaned == root || cleaned.startsWith(root.endsWith(u'/') ? root : root + u'/');
}

} // namespace

bool TnvShell::CopyFileFromTo(const QString& from, const QString& to, bool failIfExists)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    if (failIfExists || !QFileInfo::exists(to))
        return QFile::copy(from, to);

    // The old file stays until the new one is whole.
    QFile source(from);
    QSaveFile target(to);
    return source.open(QIODevice::ReadOnly) && target.open(QIODevice::WriteOnly) && CopyContent(source, target)
        && target.commit();
}

bool TnvShell::MoveFileFromTo(const QString& from, const QString& to)
{
    return !from.isEmpty() && !to.isEmpty() && QFile::rename(from, to);
}

bool TnvShell::KillFile(const QString& fileName)
{
    const QFileInfo file(fileName);
    return (!file.exists() && !IsLink(file)) || ForceDelete(fileName);
}

qint64 TnvShell::GetFileSize(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return -2;
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.size() : -1;
}

bool TnvShell::SaveToFile(const QString& text, const QString& fileName, bool overwriteExisting)
{
    return SaveToFile(ToWindows1250(text), fileName, overwriteExisting);
}

bool TnvShell::SaveToFile(const QByteArray& bytes, const QString& fileName, bool overwriteExisting)
{
    if (!overwriteExisting && QFileInfo::exists(fileName))
        return false;
    try {
        WriteWholeFile(fileName, bytes);
        return true;
    } catch (const EStreamError&) {
        return false;
    }
}

QString TnvShell::GetTempPath()
{
    return WithSeparator(QDir::tempPath());
}

QString TnvShell::TempPath(bool)
{
    return GetTempPath();
}

QString TnvShell::GetTempFileName(const QString& prefix, const QString& tempPath)
{
    const QString folder = tempPath.isEmpty() ? GetTempPath() : WithSeparator(tempPath);
    QTemporaryFile file(folder + prefix.left(3).removeIf(IsInvalidInFileName) + u"XXXXXX.tmp"_s);
    file.setAutoRemove(false);
    return file.open() ? QDir::toNativeSeparators(file.fileName()) : QString();
}

QString TnvShell::TempFileName(const QString& prefix, const QString& path)
{
    return GetTempFileName(prefix, IsBlank(path) ? QString() : path);
}

bool TnvShell::CanWriteToFolder(const QString& folderName)
{
    const QString probe = QFileInfo(folderName).isDir() ? GetTempFileName(u"nvq"_s, folderName) : QString();
    KillFile(probe);
    return !probe.isEmpty();
}

QString TnvShell::CreateTempFolder()
{
    const QString path = GetTempPath() + NewGuid(QUuid::WithBraces);
    return QDir().mkpath(path) ? path : QString();
}

QString TnvShell::TempDirectory(const QString& folder, const QString& subFolder, bool addTickCountToSub)
{
    const QString temporary = GetTempPath();
    const QString parent = WithSeparator(temporary + folder);
    if (!LiesWithin(parent, temporary))
        return {};
    if (IsBlank(subFolder))
        return parent;
    const QString path = WithSeparator(parent + subFolder + (addTickCountToSub ? TickCountStrAbs() : QString()));
    return LiesWithin(path, parent) && QDir().mkpath(path) ? path : QString();
}

QString TnvShell::TickCountStrAbs()
{
    return QString::number(std::abs(qint64{static_cast<qint32>(TickCount())}));
}

void TnvShell::DeleteFilesInFolder(const QString& folder, const QString& fileMask)
{
    const QRegularExpression pattern = MaskPattern(fileMask);
    for (const QFileInfo& entry : Entries(folder)) {
        const bool isPlain = (IsLink(entry) || !entry.isDir()) && !IsHiddenOrSystem(entry.filePath());
        if (isPlain && pattern.match(entry.fileName()).hasMatch())
            KillFile(entry.filePath());
    }
}

void TnvShell::EmptyFolder(const QString& folder)
{
    DeleteFilesInFolder(folder, u"*.*"_s);
}

void TnvShell::RemoveFolder(const QString& folder)
{
    // A trailing separator would make the system look through a link.
    const QFileInfo item(QDir::cleanPath(folder));
    if (IsLink(item)) {
        KillFile(item.filePath());
    } else if (item.isDir()) {
        EmptyFolder(folder);
        QDir().rmdir(folder);
    }
}

void TnvShell::DeleteFolderTree(const QString& folder, bool removeSubdirsOnly)
{
    if (!IsLink(QFileInfo(QDir::cleanPath(folder)))) {
        for (const QFileInfo& entry : Entries(folder)) {
            if (entry.isDir())
                DeleteFolderTree(entry.filePath(), false);
        }
    }
    if (!removeSubdirsOnly)
        RemoveFolder(folder);
}

bool TnvShell::CreateGUID(QUuid& guid)
{
    guid = QUuid::createUuid();
    return !guid.isNull();
}

bool TnvShell::CreateGUIDStr(QString& guid)
{
    QUuid created;
    guid = CreateGUID(created) ? created.toString().toUpper() : QString();
    return !guid.isEmpty();
}

QString TnvShell::GetUniqueFileName(const QString& extension)
{
    return NewGuid(QUuid::WithoutBraces) + NameExtension(extension);
}

bool TnvShell::UniqueFileName(const QString& extension, QString& fileName)
{
    if (!CreateGUIDStr(fileName))
        return false;
    fileName += NameExtension(extension);
    return true;
}

bool TnvShell::IsFileNameValid(const QString& fileName)
{
    return !IsBlank(fileName) && std::ranges::none_of(fileName, IsInvalidInFileName);
}

bool TnvShell::ValidateFileName(QString& fileName)
{
    const QString cleaned = QString(fileName).removeIf(IsInvalidInFileName);
    if (!IsFileNameValid(cleaned))
        return false;
    fileName = cleaned;
    return true;
}

QString TnvShell::ValidateComponentName(const QString& name)
{
    const bool startsWell = !name.isEmpty() && (name.front().isLetter() || name.front() == u'_');
    QString valid = startsWell ? name : u'_' + name;
    // A number that is no decimal digit, such as "²", cannot stand in a name.
    std::ranges::replace_if(
        valid, [](QChar c) { return !c.isLetter() && !c.isDigit(); }, QChar(u'_'));
    return valid;
}

} // namespace korvale
