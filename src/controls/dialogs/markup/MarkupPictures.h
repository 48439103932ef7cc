#pragma once

// The places from which markup takes its pictures. Each is optional.

#include "controls/base/ImageList.h"

#include <QHash>
#include <QImage>
#include <QPointer>

#include <functional>

namespace korvale {

/// Pictures by address, each loaded once.
class TPictureCache {
public:
    QImage Picture(const QString& address);

    /// Without it only "file://" addresses are read.
    std::function<QImage(const QString& address)> OnLoad;

private:
    QHash<QString, QImage> FPictures;
};

struct TMarkupPictures {
    QPointer<TImageList> Images; ///< "IDX:3"
    QHash<QString, QImage> Container; ///< A name without a colon, in any letter case.
    TPictureCache* Cache = nullptr; ///< An address.

    /// Also knows "SSYS:" and "LSYS:" before a path: the desktop's small and large icon for it.
    /// Null if there is no such picture.
    QImage Find(const QString& source) const;
};

} // namespace korvale
