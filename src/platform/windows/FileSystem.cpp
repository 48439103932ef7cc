#include "platform/FileSystem.h"

#include "platform/Exception.h"

#include <QDir>
#include <QFile>

#include <io.h>
#include <windows.h>

namespace korvale {

void MoveOver(QFile& written, const QString& target)
{
    if (!FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(written.handle()))))
        throw EOSError(qt_error_string());
    written.close();
    const std::wstring from = QDir::toNativeSeparators(written.fileName()).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw EOSError(qt_error_string());
}

} // namespace korvale
