/*
 * Turns the source text of a picture into an image. The form of the text decides where to look:
 * "://" leads to the cache, no colon to the container, and a word before the first colon to the
 * image list or a desktop icon. A source that fits none of these gives a null image.
 */
#include "controls/dialogs/markup/MarkupPictures.h"

#include "platform/Text.h"

#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QUrl>

namespace korvale {

namespace {

constexpr QSize SmallIcon{16, 16};
constexpr QSize LargeIcon{32, 32};

QIcon DesktopIcon(const QString& path)
{
    const QFileIconProvider icons;
    if (const QFileInfo file(path); file.exists())
        return icons.icon(file);
    // There is no file to look into, so the extension alone decides.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(type.iconName(), icons.icon(QFileIconProvider::File));
}

} // namespace

QImage TPictureCache::Picture(const QString& address)
{
    // A failed load is stored as well, as a null image, and so is not tried again.
    if (!FPictures.contains(address))
        FPictures.insert(address, OnLoad ? OnLoad(address) : QImage(QUrl(address).toLocalFile()));
    return FPictures.value(address);
}

QImage TMarkupPictures::Find(const QString& source) const
{
    // Tested first, since an address has a colon too.
    if (source.contains(u"://"))
        return Cache ? Cache->Picture(source) : QImage();

    const qsizetype colon = source.indexOf(u':');
    if (colon < 0) {
        const auto name = std::find_if(
            Container.keyBegin(), Container.keyEnd(), [&](const QString& key) { return SameText(key, source); });
        return name == Container.keyEnd() ? QImage() : Container.value(*name);
    }

    const QString kind = source.left(colon).toUpper();
    // Only the first colon counts: "SSYS:C:/a.txt" leaves "C:/a.txt".
    const QString item = source.mid(colon + 1);
    if (kind == u"IDX" && Images)
        return Images->Image(item.toInt()).pixmap(Images->ImageSize).toImage();
    if (kind == u"SSYS" || kind == u"LSYS")
        return DesktopIcon(item).pixmap(kind == u"SSYS" ? SmallIcon : LargeIcon).toImage();
    return {};
}

} // namespace korvale
