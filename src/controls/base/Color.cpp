/*
 * Converts between colour numbers and QColor. Desktop numbers are looked up in the application's
 * palette at each call, so the same number can give another colour once the palette has changed.
 */
#include "controls/base/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace korvale {

namespace {

struct TSystemColor {
    TColor Number;
    QPalette::ColorRole Role;
    QPalette::ColorGroup Group = QPalette::Active;
};

constexpr TSystemColor SystemColors[] = {
    {clScrollBar, QPalette::Mid},
    {clBackground, QPalette::Dark},
    {clMenu, QPalette::Window},
    {clWindow, QPalette::Base},
    {clWindowFrame, QPalette::Shadow},
    {clMenuText, QPalette::WindowText},
    {clWindowText, QPalette::Text},
    {clHighlight, QPalette::Highlight},
    {clHighlightText, QPalette::HighlightedText},
    {clBtnFace, QPalette::Button},
    {clBtnShadow, QPalette::Dark},
    {clGrayText, QPalette::Text, QPalette::Disabled},
    {clBtnText, QPalette::ButtonText},
    {clBtnHighlight, QPalette::Light},
    {cl3DDkShadow, QPalette::Shadow},
    {cl3DLight, QPalette::Midlight},
    {clInfoText, QPalette::ToolTipText},
    {clInfoBk, QPalette::ToolTipBase},
    {clHotLight, QPalette::Link},
};

QColor DesktopColor(TColor number)
{
    const QPalette palette = QGuiApplication::palette();
    for (const TSystemColor& known : SystemColors) {
        if (known.Number == number)
            return palette.color(known.Group, known.Role);
    }
    // A desktop index that the table lacks, such as 2, is painted like a window's background.
    return palette.color(QPalette::Active, QPalette::Window);
}

} // namespace

QColor ToQColor(TColor color)
{
    // Has to be tested first: the low three bytes of clNone are all 0xFF and would give opaque
    // white.
    if (color == clNone)
        return Qt::transparent;
    if ((color & clSystemColor) == clSystemColor)
        return DesktopColor(color);
    return {int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)};
}

TColor FromQColor(const QColor& color)
{
    if (!color.isValid() || color.alpha() == 0)
        return clNone;
    // Red 255, green 128 and blue 0 give 0x0080FF. Partial transparency is lost.
    return TColor(color.red() | color.green() << 8 | color.blue() << 16);
}

TColor ColorToRGB(TColor color)
{
    // clNone survives the round trip, because transparent turns back into clNone.
    return FromQColor(ToQColor(color));
}

QColor MixColors(const QColor& first, const QColor& second, int percent)
{
    // Adding 50 rounds to the nearest whole: 30 percent of 255 over 0 is 76.5 and gives 77. The
    // percentage must lie between 0 and 100 to keep the channels in range.
    const auto mix = [percent](int one, int other) { return (one * percent + other * (100 - percent) + 50) / 100; };
    return {mix(first.red(), second.red()), mix(first.green(), second.green()), mix(first.blue(), second.blue())};
}

} // namespace korvale
