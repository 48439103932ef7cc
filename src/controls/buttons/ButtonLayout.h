#pragma once

// Where a button's glyph and caption go.

#include <QRect>

namespace korvale {

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

struct TButtonArrangement {
    TButtonLayout Layout = TButtonLayout::blGlyphLeft;
    int Margin = -1; ///< From the edge to the glyph; -1 centres glyph and caption.
    int Spacing = 4; ///< Between glyph and caption; below 0 they share the free room.
    bool RightToLeft = false;
};

struct TButtonParts {
    QRect Glyph;
    QRect Caption;
};

/// A missing glyph or caption has the size 0 by 0.
TButtonParts ArrangeButton(const QRect& client, const QSize& glyph, const QSize& caption, TButtonArrangement wanted);

} // namespace korvale
