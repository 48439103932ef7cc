#pragma once

// Draws markup that has been laid out.

#include "controls/dialogs/markup/MarkupLayout.h"

class QPainter;

namespace korvale {

/// Stops at the first line that would pass the bottom of `bounds`. The link `hoverLink` gets the hover colours.
void DrawMarkup(QPainter& painter, const QRect& bounds, const TMarkupDocument& document, const TMarkupLayout& layout,
    int hoverLink = -1);

} // namespace korvale
