#include "platform/FileAttributes.h"

#include "platform/windows/WideText.h"

#include <QDir>

#include <windows.h>

namespace korvale {

bool IsHiddenOrSystem(const QString& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(QDir::toNativeSeparators(path)));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
}

bool ForceDelete(const QString& path)
{
    const QString native = QDir::toNativeSeparators(path);
    const DWORD attributes = GetFileAttributesW(Wide(native));
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;

    const bool isFolderLink = (attributes & FILE_ATTRIBUTE_DIRECTORY) && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    SetFileAttributesW(Wide(native), FILE_ATTRIBUTE_NORMAL);
    if (isFolderLink ? RemoveDirectoryW(Wide(native)) : DeleteFileW(Wide(native)))
        return true;
    SetFileAttributesW(Wide(native), attributes);
    return false;
}

} // namespace korvale
