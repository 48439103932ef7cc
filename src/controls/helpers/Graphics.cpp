/*
 * Converts between TColor and Qt's pixel formats, recolours images, and measures text. All
 * recolouring goes through ChangePixels, which brings the image to one format and applies a
 * function to each pixel. Colours are compared without their alpha, and a replaced colour keeps
 * the alpha that the pixel had.
 */
#include "controls/helpers/Graphics.h"

#include "common/lib/Lib.h"
#include "controls/base/MainForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <span>

namespace korvale {

namespace {

/// Hue, luminance and saturation each run from 0 to this.
constexpr double HlsMax = 240;

double OnHlsScale(double fraction)
{
    // Rounds to one of 240 steps: 0.123 is 29.52 steps, becomes 30, and comes back as 0.125.
    return qRound(fraction * HlsMax) / HlsMax;
}

QRgb ToRgb(TColor color)
{
    const TRGBQuad quad = TnvGraphics::ColorToRGBQuad(color);
    return qRgb(quad.Red, quad.Green, quad.Blue);
}

bool IsSameColor(QRgb left, QRgb right)
{
    return (left & RGB_MASK) == (right & RGB_MASK);
}

QRgb WithAlphaOf(QRgb pixel, QRgb color)
{
    return (pixel & ~RGB_MASK) | (color & RGB_MASK);
}

template <typename TChange>
void ChangePixels(QImage& bitmap, TChange change)
{
    // The cast below needs 32-bit pixels, and unpremultiplied alpha lets a pixel keep its colour
    // when it turns transparent.
    bitmap.convertTo(QImage::Format_ARGB32);
    for (int row = 0; row < bitmap.height(); ++row) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(bitmap.scanLine(row)), size_t(bitmap.width())))
            pixel = change(pixel);
    }
}

std::optional<QFontMetrics> MetricsOf(const QFont& font)
{
    // The first widget that exists supplies the screen resolution for the metrics. With none,
    // TextWidth and TextHeight return 0.
    for (const QWidget* reference : {MainForm(), QApplication::activeWindow(), QApplication::focusWidget()}) {
        if (reference)
            return QFontMetrics(font, reference);
    }
    return std::nullopt;
}

} // namespace

TnvGraphics& TnvLib::Graphics()
{
    return FGraphics.Get();
}

TColor TnvGraphics::RGBQuadToColor(const TRGBQuad& quad)
{
    // Red 11, green 22 and blue 33 in hexadecimal give 332211, the reverse of the order in QRgb.
    return TColor(quad.Red) | TColor(quad.Green) << 8 | TColor(quad.Blue) << 16;
}

TRGBQuad TnvGraphics::ColorToRGBQuad(TColor color)
{
    return {.Blue = quint8(color >> 16), .Green = quint8(color >> 8), .Red = quint8(color)};
}

void TnvGraphics::ColorTransparent(QImage& bitmap, TColor color)
{
    const QRgb key = ToRgb(ColorToRGB(color));
    // Masking clears just the alpha, so opaque FFFF00FF becomes 00FF00FF.
    ChangePixels(bitmap, [key](QRgb pixel) { return IsSameColor(pixel, key) ? pixel & RGB_MASK : pixel; });
}

void TnvGraphics::ColorTransparent(QImage& bitmap)
{
    // A null image has no pixel at (0, 0) to take the colour from.
    if (!bitmap.isNull())
        ColorTransparent(bitmap, FromQColor(QColor::fromRgb(bitmap.pixel(0, 0))));
}

QImage TnvGraphics::ColorReplace(QImage& bitmap, TColor oldColor, TColor newColor, bool copy)
{
    // The duplicate shares its pixels with the bitmap until ChangePixels writes, which detaches it
    // and leaves the original as it was.
    QImage duplicate = copy ? bitmap : QImage();
    QImage& result = copy ? duplicate : bitmap;
    ChangePixels(result, [from = ToRgb(oldColor), to = ToRgb(newColor)](QRgb pixel) {
        return IsSameColor(pixel, from) ? WithAlphaOf(pixel, to) : pixel;
    });
    return result;
}

QImage TnvGraphics::ColorChangeHS(QImage& bitmap, TColor newColor, bool copy)
{
    const QColor model = ToQColor(newColor);
    const auto hue = float(OnHlsScale(std::max(0.0F, model.hslHueF()))); // A gray has none.
    const auto saturation = float(OnHlsScale(model.hslSaturationF()));

    QImage duplicate = copy ? bitmap : QImage();
    QImage& result = copy ? duplicate : bitmap;
    ChangePixels(result, [=](QRgb pixel) {
        const auto luminance = float(OnHlsScale(QColor::fromRgb(pixel).lightnessF()));
        return WithAlphaOf(pixel, QColor::fromHslF(hue, saturation, luminance).rgb());
    });
    // Runs after the recolouring, so it clears the new colour of the top left pixel. Hue and
    // saturation are now the same everywhere, so pixels that once differed from the corner in hue
    // alone vanish with it.
    ColorTransparent(result);
    return result;
}

int TnvGraphics::TextWidth(const QString& text, const QFont& font)
{
    const auto metrics = MetricsOf(font);
    return metrics ? metrics->horizontalAdvance(text) : 0;
}

int TnvGraphics::TextHeight(const QString& text, const QFont& font)
{
    const auto metrics = MetricsOf(font);
    // The height is that of a line in the font; the text matters only in that an empty one gives
    // 0.
    return metrics && !text.isEmpty() ? metrics->height() : 0;
}

} // namespace korvale
