/*
 * Paints a button through the active skin or by itself, and measures its caption. PaintButton
 * makes that choice; without a skin it lays down the face, then glyph and caption, and the frame
 * last, so that the frame's lines end on top. Both ways share PaintContent, which leaves the
 * placing to ArrangeButton. Nothing is kept between calls: colours, state and flags are read from
 * the button at each paint.
 */
#include "controls/buttons/ButtonPainter.h"

#include "controls/base/Painting.h"
#include "controls/buttons/Button.h"
#include "controls/skin/SkinDefaults.h"
#include "controls/skin/SkinPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace korvale {

namespace {

using enum TnvButtonState;

constexpr TColor FlatColor = 13226198;
constexpr TColor FlatHotColor = 15131875;

QFont CaptionFont(const TnvCustomButton& button)
{
    return SkinDefaults().Font(TnvSkinFontGroup::sfgButton, button.font());
}

// Skins must be enabled for this. A button without a caption is then flat by itself, one with a
// caption only through FlatTransparentStyle.
bool IsFlat(const TnvCustomButton& button)
{
    return button.SkinInfo().GetEnabled() && (button.Caption().isEmpty() || button.FlatTransparentStyle);
}

std::pair<TColor, TColor> GradientOf(const TnvButtonColors& colors, TnvButtonState state)
{
    switch (state) {
    case nvbsHot:
        return {colors.ColorHotFrom, colors.ColorHotTo};
    case nvbsPressed:
        return {colors.ColorPressedFrom, colors.ColorPressedTo};
    case nvbsDisabled:
        return {colors.ColorDisabledFrom, colors.ColorDisabledTo};
    default:
        return {colors.ColorFrom, colors.ColorTo};
    }
}

/// The outline `inset` lines inside the face, with two pixels cut off each corner.
QPolygonF Outline(const QPainter& painter, const QRect& face, int inset)
{
    const qreal unit = HairlineWidth(painter);
    // Each step of inset is one hairline, so insets 0, 1 and 2 give rings that lie side by side.
    // With a unit of 1 and inset 1, a box from 0 to 20 runs from 1 to 19, and its top edge from 3
    // to 17.
    const QRectF box = HairlineBox(painter, face) - QMarginsF(1, 1, 1, 1) * (inset * unit);
    const qreal left = box.left(), top = box.top(), right = box.right(), bottom = box.bottom(), cut = 2 * unit;
    // The points run clockwise from the left end of the top edge. PaintFrame picks points 2 to 6
    // by index, so their order must stay.
    return QList<QPointF>{{left + cut, top}, {right - cut, top}, {right, top + cut}, {right, bottom - cut},
        {right - cut, bottom}, {left + cut, bottom}, {left, bottom - cut}, {left, top + cut}};
}

void PaintContent(QPainter& painter, const TnvCustomButton& button, const QRect& face, const QColor& textColor)
{
    // CaptionSize has to measure with the same font and mnemonic flag that are used for drawing
    // here, or the caption's rectangle would not fit the text.
    const TButtonParts parts = ArrangeButton(face, button.GlyphImages().Size(), CaptionSize(button),
        {button.Layout, button.Margin, button.Spacing, button.isRightToLeft()});
    button.GlyphImages().Draw(painter, parts.Glyph.topLeft(), button.State());
    painter.setFont(CaptionFont(button));
    painter.setPen(textColor);
    painter.drawText(parts.Caption, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip, button.Caption());
}

void PaintSkinned(QPainter& painter, const TnvCustomButton& button, const TSkinPainter& skin)
{
    const TnvButtonState state = button.State();
    if (!IsFlat(button) || state == nvbsHot)
        skin.DrawButton(painter, button.rect(), state, button.IsActiveDefault());
    PaintContent(painter, button, button.rect(),
        IsFlat(button) ? skin.DefaultContentTextColor() : skin.ButtonSymbolColor(state));
}

void PaintFace(QPainter& painter, const TnvCustomButton& button, const QRect& face)
{
    const TnvButtonState state = button.State();
    if (IsFlat(button)) {
        painter.fillRect(face, ToQColor(state == nvbsHot || state == nvbsPressed ? FlatHotColor : FlatColor));
        return;
    }
    const auto [top, bottom] = GradientOf(button, state);
    // On a scaled screen the frame is thinner than the pixel that is left for it.
    const bool reachesFrame = button.HasBorder && HairlineWidth(painter) < 1;
    // The clip path must not outlast the face, since the caption is drawn next and may run past
    // its rectangle.
    painter.save();
    if (reachesFrame) {
        QPainterPath inside;
        inside.addPolygon(Outline(painter, face, 0));
        painter.setClipPath(inside);
    }
    FillVerticalGradient(painter, reachesFrame ? face : face.adjusted(1, 1, -1, -1), ToQColor(top), ToQColor(bottom));
    painter.restore();
}

void PaintFrame(QPainter& painter, const TnvCustomButton& button, const QRect& face)
{
    const qreal unit = HairlineWidth(painter);
    const auto usePen = [&](TColor color) { painter.setPen(QPen(ToQColor(color), unit)); };
    painter.setRenderHint(QPainter::Antialiasing);
    if (button.WhiteBorder) {
        const QPolygonF outline = Outline(painter, face, 0);
        usePen(clWhite);
        // This follows the right edge one hairline further out and the bottom edge one hairline
        // lower, in the strip that PaintButton has left free.
        painter.drawPolyline(QPolygonF({outline[2] + QPointF(unit, 0), outline[3] + QPointF(unit, 0),
            outline[4] + QPointF(0, unit), outline[5] + QPointF(0, unit), outline[6] + QPointF(0, unit)}));
    }
    if (button.Default) {
        usePen(button.isEnabled() ? button.ColorPressedTo : clSilver);
        painter.drawPolygon(Outline(painter, face, 1));
        painter.drawPolygon(Outline(painter, face, 2));
    }
    usePen(button.isEnabled() ? button.ColorBorder : clSilver);
    painter.drawPolygon(Outline(painter, face, 0));
    if (button.hasFocus())
        DrawFocusRect(painter, face.adjusted(2, 2, -2, -2));
}

} // namespace

void PaintButton(QPainter& painter, const TnvCustomButton& button)
{
    if (const TSkinPainter* skin = button.SkinInfo().ActivePainter()) {
        PaintSkinned(painter, button, *skin);
        return;
    }
    // An 80 by 25 button with a white border gets a face of 79 by 24; the last column and row are
    // left for the white line.
    const int edge = button.WhiteBorder ? 1 : 0;
    const QRect face = button.rect().adjusted(0, 0, -edge, -edge);
    PaintFace(painter, button, face);
    PaintContent(painter, button, face, ToQColor(button.isEnabled() ? clBlack : clBtnHighlight));
    if (button.HasBorder)
        PaintFrame(painter, button, face);
}

QSize CaptionSize(const TnvCustomButton& button)
{
    // An empty caption counts as missing for ArrangeButton, so it must not take up the height of a
    // line.
    if (button.Caption().isEmpty())
        return {0, 0};
    return QFontMetrics(CaptionFont(button)).size(Qt::TextShowMnemonic, button.Caption());
}

} // namespace korvale
