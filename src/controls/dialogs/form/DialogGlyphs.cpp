/*
 * Paints the message form's pictures with vector strokes, so that they stay sharp at any screen
 * scale. Each public method goes through Draw, which prepares a clear image and a painter in
 * logical units and then runs the drawing passed to it. The message icons are designed on a
 * 32-unit square and shrunk for the footer; the other pictures have sizes of their own. The
 * helpers pass state through the painter: whoever calls UsePen or DrawDisc leaves the pen for the
 * strokes that follow.
 */
#include "controls/dialogs/form/DialogGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace korvale {

namespace {

using enum TTaskDialogIcon;

// The side of the square in which the icon functions below give their coordinates.
constexpr int IconSide = 32;
constexpr QRgb Blue = 0x2B6CB8;
constexpr QRgb Red = 0xCF3529;
constexpr QRgb Amber = 0xF7B916;
constexpr QRgb Ink = 0x333333;

// Also removes the brush, so a fill has to be set after this call. The round caps make drawPoint
// leave a round dot as wide as the pen.
void UsePen(QPainter& painter, const QColor& color, qreal width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

// Fills the shape with a gradient from a lighter tone at the top to the colour itself at the
// bottom, inside a darker outline.
void DrawBadge(QPainter& painter, const QPainterPath& shape, const QColor& color)
{
    QLinearGradient shine(shape.boundingRect().topLeft(), shape.boundingRect().bottomLeft());
    shine.setColorAt(0, color.lighter(120));
    shine.setColorAt(1, color);
    UsePen(painter, color.darker(120), 1);
    painter.setBrush(shine);
    painter.drawPath(shape);
}

// The radius of 14.5 and half the outline make 15, which leaves one unit free on each side of the
// 32. The white pen stays set for the sign that the caller draws on the disc.
void DrawDisc(QPainter& painter, const QColor& color)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(16, 16), 14.5, 14.5);
    DrawBadge(painter, disc, color);
    UsePen(painter, Qt::white, 3.4);
}

void DrawWarning(QPainter& painter)
{
    // The curves round the three corners; the straight sides run between them.
    QPainterPath triangle({14, 3.5});
    triangle.quadTo(16, 0.5, 18, 3.5);
    triangle.lineTo(30.5, 26);
    triangle.quadTo(32, 29.5, 28, 29.5);
    triangle.lineTo(4, 29.5);
    triangle.quadTo(0, 29.5, 1.5, 26);
    triangle.closeSubpath();
    DrawBadge(painter, triangle, Amber);
    UsePen(painter, Ink, 3.2);
    painter.drawLine(QPointF(16, 11), QPointF(16, 19));
    painter.drawPoint(QPointF(16, 24.5));
}

void DrawQuestion(QPainter& painter)
{
    DrawDisc(painter, Blue);
    QPainterPath hook({11.3, 12});
    hook.cubicTo(11.8, 6.5, 21, 6.5, 21, 12);
    hook.cubicTo(21, 15.5, 16, 15, 16, 19);
    // Replaces the pen of DrawDisc with a slightly thinner one.
    UsePen(painter, Qt::white, 3);
    painter.drawPath(hook);
    painter.drawPoint(QPointF(16, 24));
}

void DrawError(QPainter& painter)
{
    // The cross is drawn with the white pen that this call leaves behind.
    DrawDisc(painter, Red);
    painter.drawLine(11, 11, 21, 21);
    painter.drawLine(21, 11, 11, 21);
}

void DrawInformation(QPainter& painter)
{
    DrawDisc(painter, Blue);
    painter.drawPoint(16, 9);
    painter.drawLine(16, 15, 16, 23);
}

void DrawShield(QPainter& painter)
{
    // Runs clockwise from the top; the left half mirrors the right about x = 16, so a change on
    // one side needs its counterpart, as 28.5 has 3.5.
    QPainterPath shield({16, 1.5});
    shield.quadTo(21, 5.5, 28.5, 5.5);
    shield.cubicTo(29.5, 19, 24, 27, 16, 30.5);
    shield.cubicTo(8, 27, 2.5, 19, 3.5, 5.5);
    shield.quadTo(11, 5.5, 16, 1.5);
    DrawBadge(painter, shield, Blue);
    UsePen(painter, Qt::white, 3);
    painter.drawPolyline(QPolygonF({{10.5, 15.5}, {14.5, 19.5}, {21.5, 11.5}}));
}

// tiBlank and tiNotUsed have no entry, so Icon leaves their image clear.
constexpr std::pair<TTaskDialogIcon, void (*)(QPainter&)> Icons[] = {{tiWarning, DrawWarning},
    {tiQuestion, DrawQuestion}, {tiError, DrawError}, {tiInformation, DrawInformation}, {tiShield, DrawShield}};

QColor InState(const QColor& color, TnvButtonState state)
{
    using enum TnvButtonState;
    if (state == nvbsDisabled)
        return Qt::gray;
    // A factor below 100 makes lighter() darken: a hot glyph gets brighter, and one in any
    // remaining state darker.
    return state == nvbsNormal ? color : color.lighter(state == nvbsHot ? 125 : 75);
}

} // namespace

TDialogGlyphs::TDialogGlyphs(qreal scale)
    : FScale(scale)
{
}

// `side` is in logical units: 32 at a scale of 1.5 gives 48 pixels, while the painter still works
// in 32 units because of the device pixel ratio.
QImage TDialogGlyphs::Draw(int side, const std::function<void(QPainter&)>& draw) const
{
    QImage image(QSize(side, side) * FScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(FScale);
    // A new QImage has undefined pixels, so it must be cleared before the first stroke.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

QImage TDialogGlyphs::Icon(TTaskDialogIcon icon, int side) const
{
    return Draw(side, [&](QPainter& painter) {
        // The conversion to qreal matters: a footer icon needs 16 / 32 = 0.5, which integer
        // division would turn into 0.
        painter.scale(qreal(side) / IconSide, qreal(side) / IconSide);
        for (const auto& [known, draw] : Icons) {
            if (known == icon)
                draw(painter);
        }
    });
}

QImage TDialogGlyphs::MainIcon(TTaskDialogIcon icon) const
{
    return icon == tiNotUsed ? QImage() : Icon(icon, IconSide);
}

QImage TDialogGlyphs::FooterIcon(TTaskDialogFooterIcon icon) const
{
    if (icon == TTaskDialogFooterIcon::tfiBlank)
        return {};
    // The footer's values match the main icons' from tfiWarning to tfiInformation, so a cast will
    // do. tfiShield is 5, which would become tiNotUsed, and is therefore translated by name.
    return Icon(icon == TTaskDialogFooterIcon::tfiShield ? tiShield : TTaskDialogIcon(icon), IconSide / 2);
}

QImage TDialogGlyphs::ProductIcon() const
{
    return Draw(22, [](QPainter& painter) {
        QPainterPath tile;
        // The tile reaches from 2.5 to 19.5, which leaves an equal margin within the 22 units.
        tile.addRoundedRect(2.5, 2.5, 17, 17, 3.5, 3.5);
        DrawBadge(painter, tile, QColor(0x4A525C));
        UsePen(painter, Qt::white, 2);
        painter.drawLine(8, 7, 8, 15);
        painter.drawPolyline(QPolygonF({{14, 7}, {9.5, 11}, {14.5, 15}}));
    });
}

QImage TDialogGlyphs::CloseCross() const
{
    return Draw(8, [](QPainter& painter) {
        UsePen(painter, Ink, 1.5);
        painter.drawLine(QPointF(1.2, 1.2), QPointF(6.8, 6.8));
        painter.drawLine(QPointF(6.8, 1.2), QPointF(1.2, 6.8));
    });
}

QImage TDialogGlyphs::Arrow(TnvButtonState state) const
{
    return Draw(18, [&](QPainter& painter) {
        UsePen(painter, InState(Blue, state), 2.2);
        painter.drawLine(3, 9, 14, 9);
        painter.drawPolyline(QPolygonF({{9.5, 4}, {14.5, 9}, {9.5, 14}}));
    });
}

QImage TDialogGlyphs::Expander(bool isExpanded, TnvButtonState state) const
{
    return Draw(19, [&](QPainter& painter) {
        // The glyph is grey at rest and takes its tone from blue in the other states, except when
        // disabled, where InState returns grey for either.
        const QColor color = InState(state == TnvButtonState::nvbsNormal ? QColor(0x5A6470) : QColor(Blue), state);
        UsePen(painter, color, 1);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(9.5, 9.5), 8, 8);
        // y grows downwards, so a negative tip points up. Expanded, the tip lies at 7.3 and the
        // ends at 10.82; collapsed, the tip lies at 11.7 and the ends at 8.18.
        const qreal tip = isExpanded ? -2.2 : 2.2;
        UsePen(painter, color, 1.7);
        painter.drawPolyline(QPolygonF({{6, 9.5 - tip * 0.6}, {9.5, 9.5 + tip}, {13, 9.5 - tip * 0.6}}));
    });
}

} // namespace korvale
