/*
 * Draws one tab at a time in upright coordinates, either as a slanted path with gradient and bevel
 * or through the skin painter. Unskinned tabs overlap: all but the first are widened to the left,
 * so the order in which the caller draws them decides which slant stays on top. The same painter
 * gives the text and frame colours, which keeps captions and lines in step with the tabs.
 */
#include "controls/pages/TabPainter.h"

#include "controls/base/Painting.h"
#include "controls/skin/SkinPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace korvale {

namespace {

/// How far a tab's slanted edge reaches under the tab before it, and into its own bounds.
constexpr int Overlap = 14;
constexpr int Shoulder = 8;
// Inactive tabs start this much lower, so that the active one stands out.
constexpr int InactiveDrop = 2;
constexpr qreal Corner = 3;

/// Open towards the page.
QPainterPath SlantedOutline(const QRectF& box)
{
    const qreal base = box.bottom() + 1;
    // For a box at 0, 0 the shoulder is at x 19: the slant ends at 16, 3 below the top, and the
    // curve meets the top edge at 25.
    const QPointF shoulder(box.left() + Overlap + Shoulder - Corner, box.top());
    QPainterPath outline({box.left(), base});
    outline.lineTo(shoulder + QPointF(-Corner, Corner));
    outline.quadTo(shoulder, shoulder + QPointF(2 * Corner, 0));
    outline.lineTo(box.right() - Corner, box.top());
    outline.quadTo(box.topRight(), box.topRight() + QPointF(0, Corner));
    outline.lineTo(box.right(), base);
    return outline;
}

QBrush TabFill(const QRectF& box, const TTabLook& look)
{
    // The active tab takes the frame colour, the same as the band along the top of an unskinned
    // sheet, so tab and page run together.
    if (!look.HasGradient || (look.IsActive && !look.IsHot))
        return ToQColor(TabFrameColor);
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, MixColors(Qt::white, ToQColor(look.Color), look.IsHot ? 100 : 70));
    gradient.setColorAt(1, ToQColor(look.IsActive ? TabFrameColor : look.Color));
    return gradient;
}

} // namespace

int TnvcxPCPainter::FirstTabLead() const
{
    return Overlap;
}

void TnvcxPCPainter::DrawTab(QPainter& painter, const QRect& bounds, const TTabLook& look) const
{
    // A tab whose bounds start at x 100 is drawn from 86. The first has no neighbour to reach
    // under, so its slant stays within its bounds, and FirstTabLead moves its caption clear of it.
    const QRect shape = bounds.adjusted(look.IsFirst ? 0 : -Overlap, look.IsActive ? 0 : InactiveDrop, 0, 0);
    const QRectF box = HairlineBox(painter, shape);
    const qreal unit = HairlineWidth(painter);
    const QColor frame = FrameColor();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(SlantedOutline(box), TabFill(box, look));
    if (!look.IsActive && !look.IsHot) {
        const QColor color = ToQColor(look.Color);
        QLinearGradient bevel(box.topLeft(), box.topRight());
        bevel.setColorAt(0, MixColors(MixColors(Qt::white, frame, 50), color, 50));
        bevel.setColorAt(1, MixColors(frame, color, 50));
        // Set one hairline inside the outline and drawn before it, so the frame stays on top.
        painter.strokePath(SlantedOutline(box.adjusted(unit, unit, -unit, 0)), QPen(bevel, unit));
    }
    painter.strokePath(SlantedOutline(box), QPen(frame, unit));
    painter.restore();
}

TnvcxPCSkinPainter::TnvcxPCSkinPainter(const TSkinPainter& skin)
    : FSkin(skin)
{
}

void TnvcxPCSkinPainter::DrawTab(QPainter& painter, const QRect& bounds, const TTabLook& look) const
{
    using enum TnvButtonState;
    if (look.IsActive)
        FSkin.DrawTab(painter, bounds.adjusted(0, 0, -1, 0), nvbsPressed);
    else
        FSkin.DrawTab(painter, bounds.adjusted(0, InactiveDrop, -1, -1), look.IsHot ? nvbsHot : nvbsNormal);
}

QColor TnvcxPCSkinPainter::TextColor(bool isEnabled) const
{
    return isEnabled ? FSkin.Skin().Text : FSkin.Skin().DisabledText;
}

QColor TnvcxPCSkinPainter::FrameColor() const
{
    return FSkin.Skin().Border;
}

} // namespace korvale
