/*
 * Paints a finished layout in layers: background colour, tile, then for each line its band, its
 * runs and its rule. The painter is moved first, so that places in the layout can be used as they
 * are. Text runs move it once more, to the start of their baseline, and the shadow, underline and
 * error mark are drawn from there. Each run restores the painter, so no turn or offset reaches the
 * next.
 */
#include "controls/dialogs/markup/MarkupPainter.h"

#include "controls/base/Painting.h"

#include <QPainter>

#include <cmath>

namespace korvale {

namespace {

constexpr int GradientSteps = 64;
constexpr int ZigzagStep = 2;
constexpr qreal BulletRadius = 2;

void Fill(QPainter& painter, const QRect& area, const TMarkupFill& fill)
{
    if (fill.From == clNone)
        return;
    const bool isHorizontal = fill.Direction == Qt::Horizontal;
    const int length = isHorizontal ? area.width() : area.height();
    const int steps = fill.To == clNone ? 1 : GradientSteps;
    for (int step = 0; step < steps; ++step) {
        const int start = MulDiv(step, length, steps);
        // Both ends come from the same product, so a strip begins where the last one ended,
        // without gap or overlap. At length 200, strip 1 runs from 200 / 64 = 3 to 400 / 64 = 6.
        const int rest = length - MulDiv(step + 1, length, steps);
        // The share runs from 0 in the first strip to 63 * 100 / 63 = 100 in the last. A fill
        // without To has one strip, with share 0.
        painter.fillRect(isHorizontal ? area.adjusted(start, 0, -rest, 0) : area.adjusted(0, start, 0, -rest),
            MixColors(ToQColor(fill.To), ToQColor(fill.From), MulDiv(step, 100, GradientSteps - 1)));
    }
}

void DrawErrorMark(QPainter& painter, qreal width)
{
    QPolygonF zigzag;
    // With a width of 5 the points are (0, 3), (2, 1) and (4, 3), all below the baseline.
    for (int x = 0; x <= width; x += ZigzagStep)
        zigzag << QPointF(x, zigzag.size() % 2 == 0 ? 3 : 1);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawPolyline(zigzag);
}

void DrawBullet(QPainter& painter, const TMarkupStyle& style, const QRectF& bounds)
{
    painter.setPen(ToQColor(style.Color));
    // Hollow on even levels, filled on odd ones.
    painter.setBrush(style.ListLevel % 2 == 0 ? QBrush() : ToQColor(style.Color));
    painter.drawEllipse(
        QPointF(bounds.left() + 2 * BulletRadius, bounds.center().y() + 0.5), BulletRadius, BulletRadius);
}

/// With the start of the baseline at the painter's origin.
void DrawWord(
    QPainter& painter, const TMarkupRun& run, const QString& text, TColor color, const TMarkupOptions& options)
{
    painter.setFont(run.Style.Font);
    if (run.Style.HasShadow) {
        painter.setPen(ToQColor(options.ShadowColor));
        painter.drawText(options.ShadowOffset, options.ShadowOffset, text);
    }
    painter.setPen(ToQColor(color));
    painter.drawText(0, 0, text);
    // The text may have been cut to fit by now, so the place is checked against what is left.
    if (run.Accelerator >= 0 && run.Accelerator < text.size()) {
        const QFontMetricsF metrics(run.Style.Font);
        const QRectF underline(metrics.horizontalAdvance(text.left(run.Accelerator)), 1,
            metrics.horizontalAdvance(text[run.Accelerator]), 1);
        painter.fillRect(underline, ToQColor(color));
    }
}

void DrawText(QPainter& painter, const TMarkupRun& run, const QRectF& bounds, const TMarkupOptions& options,
    bool isHovered, qreal room)
{
    const auto hovered = [&](TColor hover, TColor normal) { return isHovered && hover != clNone ? hover : normal; };
    const QFontMetricsF metrics(run.Style.Font);
    const int ascent = QFontMetrics(run.Style.Font).ascent();
    painter.translate(bounds.left(), bounds.top() + ascent);
    painter.rotate(-run.Style.Angle);
    painter.fillRect(QRectF(0, -ascent, std::ceil(bounds.width()) + 0.5, bounds.height()),
        ToQColor(hovered(options.HoverColor, run.Style.Background)));

    // The blank at the end of a line has lost its room.
    QString text = run.Text;
    if (metrics.horizontalAdvance(text) > bounds.width() + 0.5)
        text.chop(1);
    // Trimmed, because a blank that crosses the edge is no reason for an ellipsis. Turned text is
    // left whole, since room is measured along the line.
    if (options.Ellipsis && run.Style.Angle == 0 && metrics.horizontalAdvance(text.trimmed()) > room + 1)
        text = metrics.elidedText(text, Qt::ElideRight, room);
    DrawWord(painter, run, text, hovered(options.HoverFontColor, run.Style.Color), options);
    if (run.Style.HasErrorMark)
        DrawErrorMark(painter, std::min(bounds.width(), room));
}

/// `room` is what is left of the line from the run's start on.
void DrawMarkupRun(QPainter& painter, const TMarkupRun& run, const QRectF& bounds, const TMarkupOptions& options,
    bool isHovered, qreal room)
{
    if (run.Style.IsHidden || room <= 0)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (run.Kind == TMarkupRunKind::rkImage)
        painter.drawImage(QRectF(bounds.topLeft().toPoint(), bounds.size()), run.Image);
    else if (run.Kind == TMarkupRunKind::rkBullet)
        DrawBullet(painter, run.Style, bounds);
    else
        DrawText(painter, run, bounds, options, isHovered, room);
    painter.restore();
}

} // namespace

void DrawMarkup(
    QPainter& painter, const QRect& bounds, const TMarkupDocument& document, const TMarkupLayout& layout, int hoverLink)
{
    const QRect area(QPoint(), bounds.size());
    painter.save();
    painter.translate(bounds.topLeft());
    painter.setClipRect(area, Qt::IntersectClip);
    Fill(painter, area, document.Background);
    if (!document.BackgroundTile.isNull())
        painter.drawTiledPixmap(area, QPixmap::fromImage(document.BackgroundTile));

    for (const TMarkupLine& line : layout.Lines) {
        const QRect band(0, line.Top, area.width(), line.Height);
        // Only whole lines are drawn: in an area 39 high, a line at 20 with height 20 ends in row
        // 39, past the last row 38. Lines must be ordered from top to bottom, as the first that
        // fails ends the loop.
        if (band.bottom() > area.bottom())
            break;
        Fill(painter, band, line.Band);
        for (const TPlacedRun& placed : line.Runs) {
            const TMarkupRun& run = document.Runs[placed.Run];
            // The test for 0 keeps the default of -1 from matching runs whose Link is -1.
            DrawMarkupRun(painter, run, placed.Bounds, document.Options, hoverLink >= 0 && run.Style.Link == hoverLink,
                area.width() - placed.Bounds.left());
        }
        if (line.HasRule)
            DrawHairlines(painter, band, Qt::BottomEdge, Qt::black);
    }
    painter.restore();
}

} // namespace korvale
