#include "lookup/search/SearchGlyphs.h"

#include <QPainter>

namespace korvale {

QImage DrawLookupGlyph(const QColor& color, const std::function<void(QPainter&)>& draw)
{
    constexpr int size = 16;
    constexpr int scale = 3;
    QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    painter.end();
    return image;
}

QImage MagnifierGlyph()
{
    return DrawLookupGlyph(GlyphInk, [](QPainter& painter) {
        painter.drawLine(QLineF(10, 10, 12.8, 12.8));
        painter.setPen(QPen(GlyphInk, 1.4));
        painter.drawEllipse(QPointF(7, 7), 3.7, 3.7);
    });
}

QImage FunnelGlyph()
{
    return DrawLookupGlyph(GlyphInk, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(GlyphInk);
        painter.drawPolygon(QPolygonF({{2.5, 3}, {13.5, 3}, {9.5, 8}, {9.5, 13.5}, {6.5, 11.5}, {6.5, 8}}));
    });
}

} // namespace korvale
