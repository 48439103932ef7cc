/*
 * Paints small icons with vector strokes, so that no picture files are needed. A glyph function
 * passes its drawing steps to DrawLookupGlyph, which prepares a transparent canvas and a painter,
 * runs the steps and returns the finished image.
 */
#include "lookup/search/SearchGlyphs.h"

#include <QPainter>

namespace korvale {

QImage DrawLookupGlyph(const QColor& color, const std::function<void(QPainter&)>& draw)
{
    constexpr int size = 16;
    constexpr int scale = 3;
    QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
    // The image has 48 by 48 pixels, but with a ratio of 3 the painter's coordinates run from 0 to
    // 16. The ratio must be set before the painter is opened on the image.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    // Ended by hand, so that no painter is still active on the image when it is returned.
    painter.end();
    return image;
}

QImage MagnifierGlyph()
{
    return DrawLookupGlyph(GlyphInk, [](QPainter& painter) {
        painter.drawLine(QLineF(10, 10, 12.8, 12.8));
        // The handle is drawn with the thick default pen, the lens with this thinner one.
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

QImage CrossGlyph()
{
    return DrawLookupGlyph(GlyphInk, [](QPainter& painter) {
        painter.setPen(QPen(GlyphInk, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(4.5, 4.5, 11.5, 11.5));
        painter.drawLine(QLineF(11.5, 4.5, 4.5, 11.5));
    });
}

QImage RefreshGlyph(const QColor& color)
{
    return DrawLookupGlyph(color, [&color](QPainter& painter) {
        const QRectF circle(3.5, 3.5, 9, 9);
        painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::FlatCap));
        // Angles are in sixteenths of a degree, counterclockwise from three o'clock. The arcs
        // cover 20 to 160 and 200 to 340 degrees, which leaves gaps at the right and left for the
        // arrowheads.
        painter.drawArc(circle, 20 * 16, 140 * 16);
        painter.drawArc(circle, 200 * 16, 140 * 16);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawPolygon(QPolygonF({{12.6, 4.4}, {14.9, 8.6}, {10.2, 8.2}}));
        // This is the first arrowhead turned half round the centre (8, 8): 12.6, 4.4 becomes 3.4,
        // 11.6. Change both together.
        painter.drawPolygon(QPolygonF({{3.4, 11.6}, {1.1, 7.4}, {5.8, 7.8}}));
    });
}

} // namespace korvale
