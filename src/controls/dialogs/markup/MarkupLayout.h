#pragma once

// The runs of a markup document, broken into lines for one width. Places count from the text's top left corner.

#include "controls/dialogs/markup/MarkupDocument.h"

#include <QRectF>

namespace korvale {

struct TPlacedRun {
    qsizetype Run = 0; ///< An index into the document's Runs.
    QRectF Bounds;
};

struct TMarkupLine {
    QList<TPlacedRun> Runs;
    int Top = 0;
    int Height = 0;
    TMarkupFill Band;
    bool HasRule = false;
};

struct TMarkupLayout {
    QList<TMarkupLine> Lines;

    /// The widest line's width and the height of all.
    QSize Size;
};

TMarkupLayout LayOutMarkup(const TMarkupDocument& document, int width);

/// The index of the link whose text or picture lies at `point`, or -1.
int MarkupLinkAt(const TMarkupDocument& document, const TMarkupLayout& layout, const QPointF& point);

} // namespace korvale
