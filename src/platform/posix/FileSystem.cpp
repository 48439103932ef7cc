#include "platform/FileSystem.h"

#include "platform/Exception.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace korvale {

void MoveOver(QFile& written, const QString& target)
{
    if (fsync(written.handle()) != 0)
        throw EOSError(qt_error_string());
    written.close();
    if (std::rename(QFile::encodeName(written.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        throw EOSError(qt_error_string());
}

} // namespace korvale
