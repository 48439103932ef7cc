#pragma once

// Lines that stay sharp and even when the screen is scaled by a fraction, such as 150 %.

#include <QColor>
#include <QRectF>

class QPainter;

namespace korvale {

/// The width of a line that is one pixel wide at 100 %: a whole number of the device's pixels.
qreal HairlineWidth(const QPainter& painter);

/// Where the middle of such a line has to run to lie just inside `bounds`.
QRectF HairlineBox(const QPainter& painter, const QRect& bounds);

/// A frame of such lines, with rounded corners if there is a radius, around a fill.
void DrawHairlineBox(QPainter& painter, const QRect& bounds, const QColor& border, const QColor& fill, int radius = 0);

/// Such lines along some of the edges.
void DrawHairlines(QPainter& painter, const QRect& bounds, Qt::Edges edges, const QColor& color);

} // namespace korvale
