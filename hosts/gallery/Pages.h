#pragma once

// The gallery's pages, in the order in which they are listed.

#include "gallery/GalleryPage.h"

#include <span>

namespace korvale::gallery {

struct TPageEntry {
    QStringView Name; ///< Begins the names of the page's screenshots.
    QStringView Title;
    void (*Build)(TGalleryPage& page);
};

std::span<const TPageEntry> Pages();

} // namespace korvale::gallery
