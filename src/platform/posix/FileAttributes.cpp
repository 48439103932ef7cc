#include "platform/FileAttributes.h"

#include <QFileInfo>

#include <unistd.h>

namespace korvale {

bool IsHiddenOrSystem(const QString& path)
{
    return QFileInfo(path).fileName().startsWith(u'.');
}

bool ForceDelete(const QString& path)
{
    return unlink(QFile::encodeName(path).constData()) == 0;
}

} // namespace korvale
