#include "controls/base/Painting.h"

#include <QPainter>

#include <cmath>

namespace korvale {

int MulDiv(int value, int numerator, int denominator)
{
    return int(std::lround(double(value) * numerator / denominator));
}

qreal HairlineWidth(const QPainter& painter)
{
    const qreal scale = painter.device()->devicePixelRatioF();
    return std::max(1.0, std::floor(scale)) / scale;
}

QRectF HairlineBox(const QPainter& painter, const QRect& bounds)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF pixels = toDevice.mapRect(QRectF(bounds));
    const QRectF whole(QPointF(std::ceil(pixels.left()), std::ceil(pixels.top())),
        QPointF(std::floor(pixels.right()), std::floor(pixels.bottom())));
    const qreal half = HairlineWidth(painter) / 2;
    return toDevice.inverted().mapRect(whole).adjusted(half, half, -half, -half);
}

void DrawHairlineBox(QPainter& painter, const QRect& bounds, const QColor& border, const QColor& fill, int radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, HairlineWidth(painter), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawRoundedRect(HairlineBox(painter, bounds), radius, radius);
    painter.restore();
}

void DrawHairlines(QPainter& painter, const QRect& bounds, Qt::Edges edges, const QColor& color)
{
    const QRectF box = HairlineBox(painter, bounds);
    const std::pair<Qt::Edge, QLineF> lines[] = {
        {Qt::LeftEdge, {box.topLeft(), box.bottomLeft()}},
        {Qt::TopEdge, {box.topLeft(), box.topRight()}},
        {Qt::RightEdge, {box.topRight(), box.bottomRight()}},
        {Qt::BottomEdge, {box.bottomLeft(), box.bottomRight()}},
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, HairlineWidth(painter)));
    for (const auto& [edge, line] : lines) {
        if (edges.testFlag(edge))
            painter.drawLine(line);
    }
    painter.restore();
}

void DrawFocusRect(QPainter& painter, const QRect& bounds, const QColor& color)
{
    QPen dots(color, HairlineWidth(painter), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    dots.setDashPattern({1, 1});
    dots.setDashOffset(0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(HairlineBox(painter, bounds));
    painter.restore();
}

void FillVerticalGradient(QPainter& painter, const QRect& bounds, const QColor& top, const QColor& bottom)
{
    const int bands = std::min(bounds.height(), 256);
    if (top == bottom || bands < 2) {
        painter.fillRect(bounds, top);
        return;
    }
    int start = 0;
    for (int band = 0; band < bands; ++band) {
        const auto channel = [&](int first, int last) { return first + MulDiv(band, last - first, bands - 1); };
        const QColor color(
            channel(top.red(), bottom.red()), channel(top.green(), bottom.green()), channel(top.blue(), bottom.blue()));
        const int end = MulDiv(band + 1, bounds.height(), bands);
        painter.fillRect(bounds.left(), bounds.top() + start, bounds.width(), end - start, color);
        start = end;
    }
}

} // namespace korvale
