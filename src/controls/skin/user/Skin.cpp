/*
 * Supplies the built-in skin and resets a skin to it. LoadDefaults builds a fresh TnvSkin and, on
 * request, first carries the user's font heights over. To find the fonts it sends a collector
 * through Publish, so a font that Publish does not name keeps the built-in height.
 */
#include "controls/skin/user/Skin.h"

#include "platform/Literals.h"

#include <vector>

namespace korvale {

namespace {

// The overload for TnvSkinFont is the better match for fonts, so the walk stops there. Other
// properties are entered if they have a Publish of their own, and plain values are passed over.
struct TFontCollector {
    std::vector<TnvSkinFont*> Fonts;

    void operator()(QStringView, TnvSkinFont& font) { Fonts.push_back(&font); }
    void operator()(QStringView, auto& property)
    {
        if constexpr (requires { property.Publish(*this); })
            property.Publish(*this);
    }
};

// The pointers lead into `skin` and are valid only as long as it stays in place.
std::vector<TnvSkinFont*> FontsOf(TnvSkin& skin)
{
    TFontCollector collector;
    skin.Publish(collector);
    return collector.Fonts;
}

TnvSkinStyle Plain(TColor color, TColor textColor = clWindowText)
{
    TnvSkinStyle style;
    style.Color = color;
    style.Font.Color = textColor;
    return style;
}

TnvSkinStyle Bold(TColor color)
{
    TnvSkinStyle style = Plain(color);
    style.Font.Style = fsBold;
    return style;
}

TnvSkinStyle Tahoma(TColor color)
{
    TnvSkinStyle style = Plain(color);
    style.Font.Name = u"Tahoma"_s;
    return style;
}

// The inner braces are filled by position, so reordering the fields of a style struct silently
// moves colours to other properties.
TnvSkin BuiltInSkin()
{
    constexpr TColor border = 0xA09482;
    constexpr TColor status = 0xD7CDC3;
    constexpr Qt::Edges allSides = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    const TnvSkinStyle caption = Plain(0xE5E0D8);
    return {
        .ActiveEditorStyle = {caption, true, Plain(0xDAECEF)},
        .ButtonStyle = {0x000000, 0xC0C0C0, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0xC4EEF7, 0xF5D8CA, 0xF9BDA0, 0xC0C0C0, {}},
        .DisabledEditorStyle = {caption, true, Plain(clBtnFace, clBtnShadow)},
        .EditorStyle = {caption, true, Plain(0xE5E0D8)},
        .GridStyle = {0xFFFFFF, Plain(0xFFFFFF), Plain(0xF0F0F0), 0x99A8AC, Plain(0xC7C7C7),
            Plain(clHighlight, clWhite)},
        .MainPanelStyle = {true, border, {}, Tahoma(0xD3CBBE)},
        .MenuStyle = {0xC0C0C0, 0xC4EEF7, 0x000000, 0xC0C0C0, 0xAA9A89, 0xAA9A89, 0xAA9A89, 0xAA9A89, 0xF0F0F0,
            0xF0F0F0, 0xC7C7C7, 0xC7C7C7},
        .PageControlStyle = {0xBEAF9D, Bold(0xE6E1D7)},
        .SetPanelBorders = false,
        .SkinName = DefaultSkinName.toString(),
        .SkinVersion = DefaultSkinVersion,
        .SubPanelStyle = {true, border, {}, Plain(0x2012B8FD)},
        .SubWithHeaderPanelStyle = {{true, border, allSides, Tahoma(0xE6E1D7)}, Bold(0xD7CDC3)},
        .TreeStyle = {0xFFFFFF, Plain(0xE5E0D8), 0xFFFFFF, Bold(0xD3CBBE)},
        .SubjectStatusStyle = {0xBEAF9D, status, status, status, status, status, status, status, status},
    };
}

} // namespace

// A QFont has no colour, so callers have to pass Color on separately.
QFont TnvSkinFont::ToFont() const
{
    QFont font;
    SetFontName(font, Name);
    SetFontHeight(font, Height);
    SetFontStyles(font, Style);
    return font;
}

void TnvSkin::LoadDefaults(bool keepFontHeights)
{
    TnvSkin defaults = BuiltInSkin();
    if (keepFontHeights) {
        // Both skins are walked in the same order, so equal positions mean the same property: the
        // third font is ButtonStyle's in both. If that one had height -16, the new one gets -16
        // with the built-in name and style. The heights are copied before the assignment below
        // overwrites the skin that `kept` points into.
        const std::vector<TnvSkinFont*> kept = FontsOf(*this);
        auto font = kept.begin();
        for (TnvSkinFont* defaultFont : FontsOf(defaults))
            defaultFont->Height = (*font++)->Height;
    }
    *this = std::move(defaults);
}

} // namespace korvale
