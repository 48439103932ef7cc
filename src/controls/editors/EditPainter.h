#pragma once

// Paints an editor's border and buttons, in its edit style or with the skin's painter.

#include "controls/base/ControlTypes.h"
#include "controls/editors/EditProperties.h"
#include "controls/skin/EditStyle.h"

#include <QPalette>

namespace korvale {

class TSkinPainter;

struct TEditPainter {
    QPainter& Painter;
    TEditStyle Style;
    QPalette Palette;
    const TSkinPainter* Skin;

    /// nvbsPressed stands for the focused editor.
    void DrawFrame(const QRect& bounds, TnvButtonState state) const;
    void DrawButton(const TEditButton& button, const QRect& bounds, TnvButtonState state) const;

private:
    QColor FillColor() const;
    void DrawButtonFace(const QRect& bounds, TnvButtonState state) const;
};

} // namespace korvale
