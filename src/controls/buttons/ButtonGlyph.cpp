#include "controls/buttons/ButtonGlyph.h"

#include <QPainter>

namespace korvale {

namespace {

constexpr int MaxGlyphs = 4;
constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Grey = qRgb(128, 128, 128);
constexpr QRgb Clear = 0;

template <typename TMapping>
QImage MapPixels(const QImage& source, TMapping mapping)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::transform(row, row + image.width(), row, mapping);
    }
    return image;
}

QImage Silhouette(const QImage& image, TColor color)
{
    const QColor ink = ToQColor(color);
    return MapPixels(image,
        [&](QRgb pixel) { return pixel == White ? Clear : qRgba(ink.red(), ink.green(), ink.blue(), qAlpha(pixel)); });
}

QImage Embossed(const QImage& image)
{
    QImage embossed = image;
    embossed.fill(Qt::transparent);
    QPainter painter(&embossed);
    painter.drawImage(1, 1, Silhouette(image, clBtnHighlight));
    painter.drawImage(0, 0, Silhouette(image, clBtnShadow));
    return embossed;
}

QImage InButtonColors(const QImage& image)
{
    const QRgb highlight = ToQColor(clBtnHighlight).rgb();
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    return MapPixels(image, [&](QRgb pixel) { return pixel == White ? highlight : (pixel == Grey ? shadow : pixel); });
}

} // namespace

void TButtonGlyph::SetGlyph(const QImage& strip, std::optional<TColor> transparentColor)
{
    FStrip = strip;
    FTransparentColor = transparentColor;
    FImages = {};
    const bool isStrip = !strip.isNull() && strip.width() % strip.height() == 0;
    FNumGlyphs = isStrip && strip.width() <= MaxGlyphs * strip.height() ? strip.width() / strip.height() : 1;
}

QSize TButtonGlyph::Size() const
{
    return QSize(FStrip.width() / FNumGlyphs, FStrip.height()) / FStrip.devicePixelRatio();
}

QImage TButtonGlyph::MaskedImage(int index) const
{
    const int width = FStrip.width() / FNumGlyphs;
    const QImage image = FStrip.copy(index * width, 0, width, FStrip.height());
    if (FStrip.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = FTransparentColor ? ToQColor(*FTransparentColor).rgb() : image.pixel(0, image.height() - 1);
    return MapPixels(image, [&](QRgb pixel) { return pixel == mask ? Clear : pixel; });
}

QImage TButtonGlyph::CreateImage(TnvButtonState state) const
{
    const QImage image = MaskedImage(int(state) < FNumGlyphs ? int(state) : 0);
    if (state != TnvButtonState::nvbsDisabled)
        return image;
    return FNumGlyphs == 1 ? Embossed(image) : InButtonColors(image);
}

const QImage& TButtonGlyph::Image(TnvButtonState state) const
{
    QImage& image = FImages[size_t(state)];
    if (image.isNull() && !FStrip.isNull())
        image = CreateImage(state);
    return image;
}

void TButtonGlyph::Draw(QPainter& painter, const QPoint& position, TnvButtonState state) const
{
    if (FStrip.isNull())
        return;
    // Scaling the image averages all its pixels, where a scaling painter would skip some.
    const qreal scale = painter.device()->devicePixelRatioF();
    QImage image = Image(state).scaled(Size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(scale);
    painter.drawImage(position, image);
}

} // namespace korvale
