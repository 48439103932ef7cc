#pragma once

// The helper for colours, bitmaps and the size of texts. A bitmap that is changed gets 32 bits a pixel.

#include "common/lib/LibBase.h"
#include "controls/base/Color.h"

#include <QFont>
#include <QImage>

namespace korvale {

struct TRGBQuad {
    quint8 Blue = 0;
    quint8 Green = 0;
    quint8 Red = 0;
    quint8 Reserved = 0;

    bool operator==(const TRGBQuad&) const = default;
};

class TnvGraphics : public TnvLibBase {
public:
    static QImage CopyBitmap(const QImage& bitmap) { return bitmap.copy(); }

    static TColor RGBQuadToColor(const TRGBQuad& quad);
    /// Drops the high byte, so a desktop colour is not looked up.
    static TRGBQuad ColorToRGBQuad(TColor color);

    /// Makes the pixels of that colour transparent; without a colour, those like the top left one.
    static void ColorTransparent(QImage& bitmap, TColor color);
    static void ColorTransparent(QImage& bitmap);

    // These return the result, and change `bitmap` too unless `copy` is set.

    static QImage ColorReplace(QImage& bitmap, TColor oldColor, TColor newColor, bool copy);
    /// Each pixel keeps its luminance and takes the colour's hue and saturation. Then ColorTransparent.
    static QImage ColorChangeHS(QImage& bitmap, TColor newColor, bool copy);

    // 0 while there is no main form, active window or focused control to measure by.
    static int TextWidth(const QString& text, const QFont& font);
    static int TextHeight(const QString& text, const QFont& font);
};

} // namespace korvale
