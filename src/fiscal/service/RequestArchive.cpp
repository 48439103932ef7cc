/*
 * Saves a request under its action and the current second, without overwriting a file that is
 * already there.
 */
#include "fiscal/service/RequestArchive.h"

#include "platform/Clock.h"
#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QDir>

namespace korvale {

void ArchiveRequest(const QString& folder, TWSAction action, const QByteArray& request)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;

    const QString stem = QDir(folder).filePath(ActionName(action) + u'_' + FormatDateTime(u"yyyymmddhhnnss", Now()));
    QFile file(stem + u".XML"_s);
    // NewOnly makes opening fail if the file exists, so checking and creating are one step. Any
    // failure that leaves no such file ends the loop and is raised below.
    for (int number = 2; !file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && file.exists(); ++number)
        file.setFileName(stem + u"_%1.XML"_s.arg(number));

    // Flushing brings out a late write error, such as a full disk, while it can still be raised.
    if (!file.isOpen() || file.write(request) != request.size() || !file.flush())
        throw EFCreateError(u"The request cannot be archived as %1: %2"_s.arg(file.fileName(), file.errorString()));
}

} // namespace korvale
