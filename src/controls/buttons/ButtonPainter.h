#pragma once

// How a button looks, with its own colours or with a skin.

#include <QSize>

class QPainter;

namespace korvale {

class TnvCustomButton;

void PaintButton(QPainter& painter, const TnvCustomButton& button);

/// 0 by 0 for a button without a caption.
QSize CaptionSize(const TnvCustomButton& button);

} // namespace korvale
