#include "controls/editors/EditPainter.h"

#include "controls/base/Painting.h"
#include "controls/skin/SkinPainter.h"

#include <QPainter>

namespace korvale {

using enum TnvButtonState;

namespace {

constexpr int GlyphSize = 16;

void DrawArrow(QPainter& painter, const QPointF& centre, const QColor& color)
{
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(
        QPolygonF{centre + QPointF(-3.2, -1.4), centre + QPointF(0, 1.8), centre + QPointF(3.2, -1.4)});
}

void DrawEllipsis(QPainter& painter, const QPointF& centre, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    for (const int offset : {-4, 0, 4})
        painter.drawEllipse(centre + QPointF(offset, 1), 1.1, 1.1);
}

} // namespace

QColor TEditPainter::FillColor() const
{
    return Style.Color ? ToQColor(*Style.Color) : Palette.color(QPalette::Base);
}

void TEditPainter::DrawFrame(const QRect& bounds, TnvButtonState state) const
{
    const TEditBorderStyle border = Style.BorderStyle.value_or(TEditBorderStyle::ebsSingle);
    if (border == TEditBorderStyle::ebsNone) {
        Painter.fillRect(bounds, FillColor());
        return;
    }
    if (Skin) {
        Skin->DrawEditFrame(Painter, bounds, state, FillColor());
        return;
    }
    const bool standsOut = state == nvbsPressed || state == nvbsHot;
    const QColor shadow = Palette.color(QPalette::Active, state == nvbsDisabled ? QPalette::Mid : QPalette::Dark);
    DrawHairlineBox(Painter, bounds, standsOut ? shadow.darker(140) : shadow, FillColor());
    if (border == TEditBorderStyle::ebs3D) {
        const qreal line = HairlineWidth(Painter);
        const QRectF inside = HairlineBox(Painter, bounds).adjusted(line / 2, line / 2, -line / 2, -line / 2);
        const QColor shade = MixColors(shadow, FillColor(), 30);
        Painter.fillRect(QRectF(inside.topLeft(), QSizeF(inside.width(), line)), shade);
        Painter.fillRect(QRectF(inside.topLeft(), QSizeF(line, inside.height())), shade);
    }
}

void TEditPainter::DrawButtonFace(const QRect& bounds, TnvButtonState state) const
{
    const QColor shadow = Palette.color(QPalette::Dark);
    if (state == nvbsHot || state == nvbsPressed) {
        const QColor tint = Skin ? Skin->Skin().Accent : shadow;
        Painter.fillRect(bounds, MixColors(tint, FillColor(), state == nvbsPressed ? 40 : 20));
    } else if (!Skin && !Style.TransparentButtons.value_or(false)) {
        Painter.fillRect(bounds, Palette.button());
    }
    if (!Skin && Style.ButtonStyle == TEditButtonStyle::btsFlat)
        DrawHairlineBox(Painter, bounds, MixColors(shadow, FillColor(), 50), Qt::transparent);
}

void TEditPainter::DrawButton(const TEditButton& button, const QRect& bounds, TnvButtonState state) const
{
    DrawButtonFace(bounds, state);
    const QColor text = Palette.color(state == nvbsDisabled ? QPalette::Disabled : QPalette::Active, QPalette::Text);
    const QColor symbol = MixColors(text, FillColor(), 75);
    const QPointF centre = QRectF(bounds).center();

    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    switch (button.Kind) {
    case TEditButtonKind::bkDown:
        DrawArrow(Painter, centre, symbol);
        break;
    case TEditButtonKind::bkEllipsis:
        DrawEllipsis(Painter, centre, symbol);
        break;
    case TEditButtonKind::bkGlyph: {
        QRect place(QPoint(), bounds.size().boundedTo({GlyphSize, GlyphSize}));
        place.moveCenter(bounds.center());
        button.Glyph.paint(&Painter, place, Qt::AlignCenter, state == nvbsDisabled ? QIcon::Disabled : QIcon::Normal);
        break;
    }
    case TEditButtonKind::bkText:
        Painter.setPen(text);
        Painter.drawText(bounds, Qt::AlignCenter, button.Caption);
        break;
    }
    Painter.restore();
}

} // namespace korvale
