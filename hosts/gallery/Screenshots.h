#pragma once

// Saves the gallery as pictures.

#include "gallery/GalleryWindow.h"

namespace korvale::gallery {

/// Saves each page as PAGE.png and each of its scenes as PAGE-SCENE.png, and all of them again with the skin on, as
/// ...-skin.png. With `onlyPage`, that page alone. Throws if a scene does not open or a file cannot be written.
void SaveScreenshots(TGalleryWindow& window, const QString& folder, const QString& onlyPage);

} // namespace korvale::gallery
