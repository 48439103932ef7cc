/*
 * Draws a line on each side that has a kind, and reports whether these borders replace the
 * control's own frame.
 */
#include "controls/panels/BordersProperties.h"

#include "controls/base/Painting.h"
#include "controls/skin/SkinDefaults.h"

namespace korvale {

using enum TnvBorderKind;

bool TnvBordersProperties::NeedsPaint() const
{
    return Kind.Left != dbrNone || Kind.Right != dbrNone || Kind.Bottom != dbrNone || Kind.Top != dbrNone;
}

void TnvBordersProperties::SetBordersState(TnvBordersState state)
{
    if (!NeedsPaint())
        FBordersState = state;
}

bool TnvBordersProperties::PaintBorder(QPainter& painter, const QRect& bounds) const
{
    const std::pair<Qt::Edge, TnvBorderKind> sides[] = {
        {Qt::TopEdge, Kind.Top}, {Qt::LeftEdge, Kind.Left}, {Qt::RightEdge, Kind.Right}, {Qt::BottomEdge, Kind.Bottom}};
    for (const auto& [side, kind] : sides) {
        const TColor color = kind == dbrGroup ? SkinDefaults().FColorRowGroup : SkinDefaults().FColorRowGroupData;
        if (kind != dbrNone)
            DrawHairlines(painter, bounds, side, ToQColor(color));
    }
    // This does not mean that a line was drawn: with no kinds set and the initial state, nothing
    // is painted and the result is still true.
    return Enabled();
}

} // namespace korvale
