#pragma once

// A button's picture: a strip of up to four square images (normal, hot, pressed, disabled) or one image of any shape,
// from which the image of each state is made when it is first needed.

#include "controls/base/Color.h"
#include "controls/base/ControlTypes.h"

#include <QImage>

#include <array>
#include <optional>

class QPainter;

namespace korvale {

class TButtonGlyph {
public:
    /// A strip with an alpha channel is taken as it is. In any other, `transparentColor` shows through, or else the
    /// colour of each image's lower left pixel. A strip with a device pixel ratio stays sharp on a scaled screen.
    void SetGlyph(const QImage& strip, std::optional<TColor> transparentColor = std::nullopt);
    const QImage& Glyph() const { return FStrip; }

    int NumGlyphs() const { return FNumGlyphs; }

    /// Of one image; 0 by 0 without a strip.
    QSize Size() const;

    const QImage& Image(TnvButtonState state) const;
    void Draw(QPainter& painter, const QPoint& position, TnvButtonState state) const;

private:
    QImage MaskedImage(int index) const;
    QImage CreateImage(TnvButtonState state) const;

    QImage FStrip;
    std::optional<TColor> FTransparentColor;
    int FNumGlyphs = 1;
    mutable std::array<QImage, 4> FImages;
};

} // namespace korvale
