#pragma once

// The small pictures of the navigator, the search form and the lookup popup, drawn in a square of 16 units.

#include <QColor>
#include <QImage>

#include <functional>

class QPainter;

namespace korvale {

inline constexpr QColor GlyphInk(0x3A, 0x55, 0x75);

/// `draw` gets a round pen in that colour and no brush. The image stays sharp on a scaled screen.
QImage DrawLookupGlyph(const QColor& color, const std::function<void(QPainter& painter)>& draw);

QImage MagnifierGlyph();
QImage FunnelGlyph();
/// The close button of a search form's filter row.
QImage CrossGlyph();
/// Two arrows chasing each other round a circle: the lookup popup's refresh.
QImage RefreshGlyph(const QColor& color);

} // namespace korvale
