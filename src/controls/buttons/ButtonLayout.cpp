#include "controls/buttons/ButtonLayout.h"

namespace korvale {

namespace {

using enum TButtonLayout;

/// The other three layouts are this one, turned or mirrored.
TButtonParts ArrangeGlyphLeft(const QSize& client, const QSize& glyph, const QSize& caption, int margin, int spacing)
{
    if (glyph.isEmpty() || caption.isEmpty())
        spacing = 0;
    const int room = client.width() - glyph.width() - caption.width();
    if (margin == -1 && spacing < 0)
        margin = spacing = room / 3;
    else if (margin == -1)
        margin = (room - spacing + 1) / 2;
    else if (spacing < 0)
        spacing = (room - margin) / 2;

    const auto centred = [&](int left, const QSize& size) {
        return QRect(QPoint(left, (client.height() - size.height() + 1) / 2), size);
    };
    return {centred(margin, glyph), centred(margin + glyph.width() + spacing, caption)};
}

} // namespace

TButtonParts ArrangeButton(const QRect& client, const QSize& glyph, const QSize& caption, TButtonArrangement wanted)
{
    const bool isVertical = wanted.Layout == blGlyphTop || wanted.Layout == blGlyphBottom;
    const bool isMirrored =
        isVertical ? wanted.Layout == blGlyphBottom : (wanted.Layout == blGlyphRight) != wanted.RightToLeft;
    const auto turned = [&](const QSize& size) { return isVertical ? size.transposed() : size; };
    const auto placed = [&](const QRect& part) {
        const int start = isMirrored ? turned(client.size()).width() - part.left() - part.width() : part.left();
        const QPoint corner(start, part.top());
        return QRect(client.topLeft() + (isVertical ? corner.transposed() : corner), turned(part.size()));
    };
    const TButtonParts parts =
        ArrangeGlyphLeft(turned(client.size()), turned(glyph), turned(caption), wanted.Margin, wanted.Spacing);
    return {placed(parts.Glyph), placed(parts.Caption)};
}

} // namespace korvale
