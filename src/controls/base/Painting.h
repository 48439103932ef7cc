#pragma once

// Gradients, and lines that stay sharp and even when the screen is scaled by a fraction, such as 150 %.

#include <QColor>
#include <QRectF>

class QPainter;

namespace korvale {

/// `value * numerator / denominator`, a half rounded away from zero.
int MulDiv(int value, int numerator, int denominator);

/// The width of a line that is one pixel wide at 100 %: a whole number of the device's pixels.
qreal HairlineWidth(const QPainter& painter);

/// Where the middle of such a line has to run to lie just inside `bounds`.
QRectF HairlineBox(const QPainter& painter, const QRect& bounds);

/// A frame of such lines, with rounded corners if there is a radius, around a fill.
void DrawHairlineBox(QPainter& painter, const QRect& bounds, const QColor& border, const QColor& fill, int radius = 0);

/// Such lines along some of the edges.
void DrawHairlines(QPainter& painter, const QRect& bounds, Qt::Edges edges, const QColor& color);

/// The dotted frame that marks the focused control.
void DrawFocusRect(QPainter& painter, const QRect& bounds, const QColor& color = Qt::black);

/// At most 256 bands of even height, the first in `top` and the last in `bottom`.
void FillVerticalGradient(QPainter& painter, const QRect& bounds, const QColor& top, const QColor& bottom);

} // namespace korvale
