/*
 * Builds a lookup's edit buttons and paints their glyphs in code. LookupButton picks a drawing
 * function by tag, and Glyph runs it once for each scale, so the functions all draw in the same 16
 * by 16 units.
 */
#include "lookup/settings/LookupButtons.h"

#include "lookup/settings/LookupProperties.h"

#include <QPainter>

namespace korvale {

namespace {

constexpr int GlyphSize = 16;
// Has no alpha part; QColor makes it opaque.
constexpr QRgb Ink = 0x4A5260;

void DrawFunnel(QPainter& painter)
{
    // No brush is set, so only the outline appears, in the pen that Glyph has chosen.
    painter.drawPolygon(QPolygonF{{3.5, 4}, {12.5, 4}, {9.2, 8.2}, {9.2, 12.5}, {6.8, 11.2}, {6.8, 8.2}});
}

void DrawSliders(QPainter& painter)
{
    painter.setBrush(QColor(Ink));
    for (const QPointF knob : {QPointF(10, 4.5), QPointF(5.5, 8), QPointF(9, 11.5)}) {
        // Each knob sits on its own line: the one at (10, 4.5) on the line from (3, 4.5) to (13,
        // 4.5).
        painter.drawLine(QPointF(3, knob.y()), QPointF(13, knob.y()));
        painter.drawEllipse(knob, 1, 1);
    }
}

void DrawWarning(QPainter& painter)
{
    painter.setPen(QPen(QColor(0xB8, 0x7A, 0x00), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xFF, 0xC8, 0x3D));
    painter.drawPolygon(QPolygonF{{8, 2.5}, {14, 13}, {2, 13}});
    painter.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8, 6.3), QPointF(8, 9));
    painter.drawPoint(QPointF(8, 11.2));
}

QIcon Glyph(void (*draw)(QPainter&))
{
    QIcon icon;
    for (const qreal scale : {1.0, 1.5, 2.0}) {
        // Gives pixmaps of 16, 24 and 32 pixels, from which QIcon picks by the size wanted.
        QPixmap pixmap(QSize(GlyphSize, GlyphSize) * scale);
        // A new pixmap's pixels are undefined until filled.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(QPen(QColor(Ink), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        draw(painter);
        // Painting has to end before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

TEditButton LookupButton(int tag)
{
    using enum TEditButtonKind;
    switch (tag) {
    case ControlButtonTag:
        return {.Kind = bkGlyph, .Tag = tag, .Glyph = Glyph(DrawSliders), .LeftAlignment = true};
    case CustomButtonTag:
        return {.Kind = bkGlyph, .Tag = tag, .Glyph = Glyph(DrawFunnel)};
    case FetchStopButtonTag:
        return {.Kind = bkGlyph, .Tag = tag, .Glyph = Glyph(DrawWarning)};
    default:
        return {.Kind = bkDown, .Tag = tag};
    }
}

} // namespace korvale
