/*
 * Holds the colours and fonts of the current colour scheme in one shared object and puts those
 * fonts on controls. Initialize resets the object for a scheme. The font methods all end in
 * ConfigureFont, which takes face, size and perhaps style from GroupFont and the rest from
 * ConfigureFontData.
 */
#include "controls/skin/SkinDefaults.h"

#include <QWidget>

#include <optional>

namespace korvale {

namespace {

using enum TnvSkinFontGroup;

struct TGroupFont {
    QString Name;
    int Size;
    // Empty means that the font keeps the style it has.
    std::optional<TFontStyles> Style = std::nullopt;
};

TGroupFont GroupFont(const TnvSkinDefaults& defaults, TnvSkinFontGroup group)
{
    switch (group) {
    case sfgHeader:
        return {defaults.FFontNameHeader, defaults.FFontSizeHeader, defaults.FFontStyleHeader};
    case sfgHeaderSub:
        // The sub-header shares only the style with the header: by default it is the normal face
        // at 9 points, not 12.
        return {defaults.FFontName, defaults.FFontSize, defaults.FFontStyleHeader};
    case sfgEdit:
        return {defaults.FFontNameEdit, defaults.FFontSizeEdit};
    case sfgCaption:
        return {defaults.FFontNameCaption, defaults.FFontSizeCaption};
    case sfgCaptionMain:
        return {defaults.FFontNameCaption, defaults.FFontSizeCaptionMain, defaults.FFontStyleHeader};
    default:
        return {defaults.FFontName, defaults.FFontSize};
    }
}

} // namespace

void TnvSkinDefaults::Initialize(TnvSkinScheme scheme)
{
    // The exchange puts every field back to its initial value, so the old values have to be kept
    // for the last branch.
    const TnvSkinDefaults previous = std::exchange(*this, TnvSkinDefaults{.FSkinScheme = scheme});
    switch (scheme) {
    case TnvSkinScheme::scsUnknown:
    case TnvSkinScheme::scsSV:
    case TnvSkinScheme::scsZD:
        // The initial values are already the colours of these schemes.
        break;
    case TnvSkinScheme::scsGM:
        FColorLookupHeader = 0x37AC79;
        FColorGridRowSelected = 0xCEE9DE;
        break;
    case TnvSkinScheme::scsJQ:
        FColorLookupHeader = 0x2082F5;
        FColorGridRowSelected = 0xBDD8FF;
        break;
    default:
        FColorSurfaceBackground = previous.FColorSurfaceBackground;
        FColorLookupHeader = previous.FColorLookupHeader;
        FColorGridRowSelected = previous.FColorGridRowSelected;
    }
}

void TnvSkinDefaults::ConfigureFont(QFont* font, TnvSkinFontGroup group) const
{
    if (!font)
        return;
    const TGroupFont wanted = GroupFont(*this, group);
    // This sets the normal face, so it has to run before the group's own face is set.
    ConfigureFontData(*font, group);
    SetFontName(*font, wanted.Name);
    font->setPointSize(wanted.Size);
    if (wanted.Style)
        SetFontStyles(*font, *wanted.Style);
}

void TnvSkinDefaults::ConfigureFontData(QFont& font, TnvSkinFontGroup group) const
{
    SetFontName(font, FFontName);
    SetFontPitch(font, FFontPitch);
    SetFontQuality(font, group == sfgButton ? TFontQuality::fqAntialiased : FFontQuality);
}

void TnvSkinDefaults::ConfigureControl(QWidget* control, TnvSkinFontGroup group) const
{
    if (control)
        control->setFont(Font(group, control->font()));
}

void TnvSkinDefaults::ConfigureControlFont(QWidget* control, QFont* font, TnvSkinFontGroup group) const
{
    ConfigureControl(control, group);
    ConfigureFont(font, group);
}

QFont TnvSkinDefaults::Font(TnvSkinFontGroup group, QFont font) const
{
    ConfigureFont(&font, group);
    return font;
}

TnvSkinDefaults& SkinDefaults()
{
    static TnvSkinDefaults defaults;
    return defaults;
}

} // namespace korvale
