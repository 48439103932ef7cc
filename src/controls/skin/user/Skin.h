/*
 * Holds a complete skin as nested plain values. TnvSkin is the root, made of one style struct per
 * kind of control, and these are built from TnvSkinStyle and TnvSkinFont. Publish passes each
 * property by reference, so one walk serves visitors that read and visitors that write, and a
 * visitor descends by calling Publish on the property it was given. A new field has to be added to
 * its Publish too, or visitors will not see it.
 */
#pragma once

// A user's own colours and fonts, which forms get while they use the colour scheme.
// Each class's `Publish` names the properties that are stored, in their order: it calls `visit(name, property)`.

#include "controls/base/Color.h"
#include "controls/base/Font.h"

namespace korvale {

// Decides whether the skin's style for disabled editors is applied: TnvSkinController does so for
// svVersion11 only.
enum class TnvSkinVersion { svVersion10, svVersion11 };

// A font together with its text colour. Heights are negative, and the lower number is the larger
// font: -16 is larger than -11.
struct TnvSkinFont {
    TColor Color = clWindowText;
    int Height = -11; ///< See SetFontHeight.
    QString Name = QStringLiteral("Arial");
    TFontStyles Style;

    QFont ToFont() const;

    // Not const, as a visitor may write to the properties. The visitor has to be an lvalue,
    // because it is taken by `auto&`.
    void Publish(auto& visit)
    {
        visit(u"Color", Color);
        visit(u"Height", Height);
        visit(u"Name", Name);
        visit(u"Style", Style);
    }
};

// The building block of the other styles: a background colour, and a font that brings the text
// colour.
struct TnvSkinStyle {
    TColor Color = clBlack;
    TnvSkinFont Font;

    void Publish(auto& visit)
    {
        visit(u"Color", Color);
        visit(u"Font", Font);
    }
};

// One struct serves normal, active and disabled editors. TnvSkinController takes the caption from
// the normal style only, whatever state the editor is in.
struct TnvSkinEditorStyle {
    TnvSkinStyle Caption;
    bool CaptionTransparent = false;
    TnvSkinStyle Editor;

    void Publish(auto& visit)
    {
        visit(u"Caption", Caption);
        visit(u"CaptionTransparent", CaptionTransparent);
        visit(u"Editor", Editor);
    }
};
using TnvSkinActiveEditorStyle = TnvSkinEditorStyle;
using TnvSkinDisabledEditorStyle = TnvSkinEditorStyle;

// The three border properties take effect only if the skin's SetPanelBorders is on; Content is
// applied either way.
struct TnvSkinPanelStyle {
    bool Border3D = false;
    TColor BorderColor = clBlack;
    Qt::Edges Borders;
    TnvSkinStyle Content;

    void Publish(auto& visit)
    {
        visit(u"Border3D", Border3D);
        visit(u"BorderColor", BorderColor);
        visit(u"Borders", Borders);
        visit(u"Content", Content);
    }
};
using TnvSkinMainPanelStyle = TnvSkinPanelStyle;
using TnvSkinSubPanelStyle = TnvSkinPanelStyle;

// Derived rather than nested, so that it can be handed around as a plain panel style. In a braced
// initializer the base part therefore needs braces of its own, before Header.
struct TnvSkinSubWithHeaderPanelStyle : TnvSkinPanelStyle {
    TnvSkinStyle Header;

    void Publish(auto& visit)
    {
        // This Publish hides the inherited one, so the base's properties have to be visited
        // explicitly; they come before Header.
        TnvSkinPanelStyle::Publish(visit);
        visit(u"Header", Header);
    }
};

// Color is the background behind the rows. Of Header, TnvSkinController uses the two colours but
// not the font, which it takes from the defaults for editors.
struct TnvSkinGridStyle {
    TColor Color = clBlack;
    TnvSkinStyle ContentEven;
    TnvSkinStyle ContentOdd;
    TColor GridColor = clBlack;
    TnvSkinStyle Header;
    TnvSkinStyle Selection;

    void Publish(auto& visit)
    {
        visit(u"Color", Color);
        visit(u"ContentEven", ContentEven);
        visit(u"ContentOdd", ContentOdd);
        visit(u"GridColor", GridColor);
        visit(u"Header", Header);
        visit(u"Selection", Selection);
    }
};

// Root is for nodes whose first column has no value, Content for those that have one.
struct TnvSkinTreeStyle {
    TColor Color = clBlack;
    TnvSkinStyle Content;
    TColor GridColor = clBlack;
    TnvSkinStyle Root;

    void Publish(auto& visit)
    {
        visit(u"Color", Color);
        visit(u"Content", Content);
        visit(u"GridColor", GridColor);
        visit(u"Root", Root);
    }
};

// The fields are in alphabetical order, so ColorTo comes last and not beside ColorFrom. Positional
// initializers have to follow this: the fourth value is ColorFrom, the ninth ColorTo.
struct TnvSkinButtonStyle {
    TColor ColorBorder{}, ColorDisabledFrom{}, ColorDisabledTo{}, ColorFrom{}, ColorHotFrom{}, ColorHotTo{},
        ColorPressedFrom{}, ColorPressedTo{}, ColorTo{};
    TnvSkinFont Font;

    void Publish(auto& visit)
    {
        visit(u"ColorBorder", ColorBorder);
        visit(u"ColorDisabledFrom", ColorDisabledFrom);
        visit(u"ColorDisabledTo", ColorDisabledTo);
        visit(u"ColorFrom", ColorFrom);
        visit(u"ColorHotFrom", ColorHotFrom);
        visit(u"ColorHotTo", ColorHotTo);
        visit(u"ColorPressedFrom", ColorPressedFrom);
        visit(u"ColorPressedTo", ColorPressedTo);
        visit(u"ColorTo", ColorTo);
        visit(u"Font", Font);
    }
};

struct TnvSkinPageControlStyle {
    TColor ActiveTabColor = clBlack;
    TnvSkinStyle PageControl;

    void Publish(auto& visit)
    {
        visit(u"ActiveTabColor", ActiveTabColor);
        visit(u"PageControl", PageControl);
    }
};

// Colours come in pairs, which TnvSkinController blends into one. HotMenuColor marks the current
// entry in a popup, ActiveMenuColor the one in a bar.
struct TnvSkinMenuStyle {
    TColor ActiveMenuColor1{}, ActiveMenuColor2{}, FontColor{}, FontDisabledColor{}, HotMenuColor1{}, HotMenuColor2{},
        MenubarColor1{}, MenubarColor2{}, MenuIdentColor1{}, MenuIdentColor2{}, ToolbarColor1{}, ToolbarColor2{};

    void Publish(auto& visit)
    {
        visit(u"ActiveMenuColor1", ActiveMenuColor1);
        visit(u"ActiveMenuColor2", ActiveMenuColor2);
        visit(u"FontColor", FontColor);
        visit(u"FontDisabledColor", FontDisabledColor);
        visit(u"HotMenuColor1", HotMenuColor1);
        visit(u"HotMenuColor2", HotMenuColor2);
        visit(u"MenubarColor1", MenubarColor1);
        visit(u"MenubarColor2", MenubarColor2);
        visit(u"MenuIdentColor1", MenuIdentColor1);
        visit(u"MenuIdentColor2", MenuIdentColor2);
        visit(u"ToolbarColor1", ToolbarColor1);
        visit(u"ToolbarColor2", ToolbarColor2);
    }
};

// Declared and published in the same order, which is not alphabetical; positional initializers
// depend on it.
struct TnvSkinSubjectStatusStyle {
    TColor ColorT{}, ColorF{}, ColorS{}, ColorD{}, ColorB{}, ColorZ{}, ColorL{}, ColorP{}, ColorR{};

    void Publish(auto& visit)
    {
        visit(u"ColorT", ColorT);
        visit(u"ColorF", ColorF);
        visit(u"ColorS", ColorS);
        visit(u"ColorD", ColorD);
        visit(u"ColorB", ColorB);
        visit(u"ColorZ", ColorZ);
        visit(u"ColorL", ColorL);
        visit(u"ColorP", ColorP);
        visit(u"ColorR", ColorR);
    }
};

// The designated initializers in BuiltInSkin have to keep to the order of these fields, or they do
// not compile.
struct TnvSkin {
    TnvSkinActiveEditorStyle ActiveEditorStyle;
    TnvSkinButtonStyle ButtonStyle;
    TnvSkinDisabledEditorStyle DisabledEditorStyle;
    TnvSkinEditorStyle EditorStyle;
    TnvSkinGridStyle GridStyle;
    TnvSkinMainPanelStyle MainPanelStyle;
    TnvSkinMenuStyle MenuStyle;
    TnvSkinPageControlStyle PageControlStyle;
    // While false, panels keep the borders they have, and only their colours and fonts change.
    bool SetPanelBorders = false;
    QString SkinName;
    TnvSkinVersion SkinVersion = TnvSkinVersion::svVersion10; ///< Version 1.0 has no style for disabled editors.
    TnvSkinSubPanelStyle SubPanelStyle;
    TnvSkinSubWithHeaderPanelStyle SubWithHeaderPanelStyle;
    TnvSkinTreeStyle TreeStyle;
    TnvSkinSubjectStatusStyle SubjectStatusStyle;

    /// Takes the built-in values.
    void LoadDefaults(bool keepFontHeights);

    // Fixes the order in which LoadDefaults pairs the fonts of two skins. Changing it affects both
    // sides alike, so the pairs still match.
    void Publish(auto& visit)
    {
        visit(u"ActiveEditorStyle", ActiveEditorStyle);
        visit(u"ButtonStyle", ButtonStyle);
        visit(u"DisabledEditorStyle", DisabledEditorStyle);
        visit(u"EditorStyle", EditorStyle);
        visit(u"GridStyle", GridStyle);
        visit(u"MainPanelStyle", MainPanelStyle);
        visit(u"MenuStyle", MenuStyle);
        visit(u"PageControlStyle", PageControlStyle);
        visit(u"SetPanelBorders", SetPanelBorders);
        visit(u"SkinName", SkinName);
        visit(u"SkinVersion", SkinVersion);
        visit(u"SubPanelStyle", SubPanelStyle);
        visit(u"SubWithHeaderPanelStyle", SubWithHeaderPanelStyle);
        visit(u"TreeStyle", TreeStyle);
        visit(u"SubjectStatusStyle", SubjectStatusStyle);
    }
};

// A view of a literal, so it needs no allocation until toString makes a copy for a skin.
inline constexpr QStringView DefaultSkinName = u"Solvarin";
inline constexpr TnvSkinVersion DefaultSkinVersion = TnvSkinVersion::svVersion11;

} // namespace korvale
