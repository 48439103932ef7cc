#include "platform/Module.h"

#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace korvale {

namespace {

// The kernel's list of mappings is asked rather than dladdr, whose answer is relative to the working folder
// of the moment of loading. A line reads "start-end permissions offset device inode /path".
QString FileMappedAt(quintptr address)
{
    QFile maps(u"/proc/self/maps"_s);
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QByteArrayList range = line.left(line.indexOf(' ')).split('-');
            const bool holdsAddress =
                range.first().toULongLong(nullptr, 16) <= address && address < range.last().toULongLong(nullptr, 16);
            if (holdsAddress && line.contains('/'))
                return QFile::decodeName(line.mid(line.indexOf('/')));
        }
    }
    throw EOSError(u"Cannot find the folder of the library"_s);
}

} // namespace

QString LibraryFolder()
{
    static const QString folder = QFileInfo(FileMappedAt(reinterpret_cast<quintptr>(&FileMappedAt))).absolutePath();
    return folder;
}

void KeepLibraryLoaded()
{
    Dl_info module{};
    if (dladdr(reinterpret_cast<void*>(&FileMappedAt), &module))
        dlopen(module.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace korvale
