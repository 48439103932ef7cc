/*
 * Settles the colours and fonts of a view once, in the constructor of TGridLook, so that painting
 * code reads finished values without asking whether a skin is active. The free functions then draw
 * text and arrows with whatever font and pen the painter holds, which is why UseGridStyle is
 * called before them.
 */
#include "controls/grids/views/GridLook.h"

#include "controls/base/Painting.h"
#include "controls/skin/SkinDefaults.h"
#include "controls/skin/SkinPainter.h"

#include <QPainter>

namespace korvale {

TColor& DefaultGridHeaderColor()
{
    static TColor color = 0xE0DCD8;
    // The lowest byte of a TColor is red, so this is red D8, green DC and blue E0. Callers can
    // assign through the reference, but a look copies the colour when built and shows a new one
    // only after it is rebuilt.
    return color;
}

TGridLook::TGridLook(const TGridStyles& styles, const TnvSkinInfo& skinInfo)
    : Skin(skinInfo.ActivePainter())
{
    const TnvSkinDefaults& scheme = SkinDefaults();
    const QFont font = scheme.Font(TnvSkinFontGroup::sfgEdit);
    if (Skin) {
        const TSkinData& skin = Skin->Skin();
        const auto styleOf = [&](const QColor& color, const QColor& text) {
            return TGridStyle{FromQColor(color), FromQColor(text), font};
        };
        Background = FromQColor(skin.Content);
        GridLineColor = FromQColor(MixColors(skin.Border, skin.Content, 45));
        ContentEven = styleOf(skin.Content, skin.Text);
        ContentOdd = styleOf(skin.AlternateContent, skin.Text);
        Header = styleOf(skin.Header, skin.HeaderText);
        Selection = styleOf(skin.Selection, skin.SelectionText);
        Group = styleOf(skin.Window, skin.Text);
    } else {
        const auto styleOf = [&](TColor color) { return TGridStyle{color, scheme.FColorGridRowFont, font}; };
        Background = styles.Background.value_or(clWhite);
        GridLineColor = styles.GridLineColor.value_or(0xD0D0D0);
        ContentEven = styles.ContentEven.value_or(styleOf(clWhite));
        ContentOdd = styles.ContentOdd.value_or(styleOf(scheme.FColorGridRowOdd));
        Header = styles.Header.value_or(TGridStyle{DefaultGridHeaderColor(), scheme.FColorGridHeaderFont, font});
        Selection = styles.Selection.value_or(styleOf(scheme.FColorGridRowSelected));
        // TGridStyles has no entry for group rows, so their colour comes straight from the scheme.
        Group = styleOf(scheme.FColorRowGroupData);
    }
    // Stands after both branches because each assigns Group as a whole, font included.
    Group.Font.setBold(true);
}

const TGridStyle& TGridLook::RowStyle(int row, bool selected) const
{
    if (selected)
        return Selection;
    return row % 2 == 0 ? ContentEven : ContentOdd;
}

void TGridLook::DrawHeader(QPainter& painter, const QRect& bounds) const
{
    if (Skin) {
        Skin->DrawHeader(painter, bounds, TnvButtonState::nvbsNormal);
    } else {
        const QColor color = ToQColor(Header.Color);
        FillVerticalGradient(painter, bounds, MixColors(Qt::white, color, 55), color);
        DrawHairlines(painter, bounds, Qt::RightEdge | Qt::BottomEdge, color.darker(130));
    }
    UseGridStyle(painter, Header);
}

void UseGridStyle(QPainter& painter, const TGridStyle& style)
{
    painter.setFont(style.Font);
    painter.setPen(ToQColor(style.TextColor));
}

void DrawGridText(QPainter& painter, const QRect& bounds, const QString& text, Qt::Alignment alignment)
{
    const QRect inner = bounds.adjusted(GridTextMargin, 0, -GridTextMargin, 0);
    // The text is cut to the inner width, so the ellipsis too stays within the margins.
    painter.drawText(inner, (alignment | Qt::AlignVCenter).toInt() | Qt::TextSingleLine,
        painter.fontMetrics().elidedText(text, Qt::ElideRight, inner.width()));
}

void DrawGridArrow(QPainter& painter, const QPointF& centre, Qt::ArrowType direction)
{
    constexpr QPointF pointingDown[] = {{-3.5, -2}, {3.5, -2}, {0, 2}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // Qt turns clockwise for positive angles, so -90 brings the downward tip round to the right.
    if (direction != Qt::DownArrow)
        painter.rotate(direction == Qt::UpArrow ? 180 : -90);
    // The brush has to take the pen's colour before the next line replaces that pen.
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(pointingDown, 3);
    painter.restore();
}

} // namespace korvale
