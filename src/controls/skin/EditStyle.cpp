/*
 * Resolves the look of an edit control from its own styles and those of an optional shared
 * controller. A change in either reaches the control by one path: the controller's signal is
 * forwarded to FOwn, whose Changed signal calls StyleChanged. Two controllers, bordered and
 * borderless, serve the whole process.
 */
#include "controls/skin/EditStyle.h"

#include "controls/skin/SkinManager.h"

namespace korvale {

using enum TEditState;

namespace {

struct TSharedControllers {
    TSharedControllers()
    {
        TEditStyle style;
        style.BorderStyle = TEditBorderStyle::ebsNone;
        Borderless.SetStyle(esNormal, style);

        style.Color = 0xEFEAE6;
        style.BorderStyle = TEditBorderStyle::ebs3D;
        style.ButtonStyle = TEditButtonStyle::btsSimple;
        style.TransparentButtons = true;
        Bordered.SetStyle(esNormal, style);

        // Sets only the colour; EffectiveStyle takes the rest from the esNormal style.
        TEditStyle focused;
        focused.Color = 0xDAECEF;
        Bordered.SetStyle(esFocused, focused);
    }

    // Controls that are still alive when the process ends must not be restyled.
    ~TSharedControllers()
    {
        // This also cuts the destroyed signal, which SetStyleController forwards and which the
        // members emit right after this body.
        Bordered.disconnect();
        Borderless.disconnect();
    }

    TEditStyleController Bordered;
    TEditStyleController Borderless;
};

TSharedControllers& SharedControllers()
{
    static TSharedControllers controllers;
    return controllers;
}

} // namespace

void TEditStyle::Inherit(const TEditStyle& other)
{
    // Copies only into members that are still unset, so whatever is inherited first has priority.
    const auto inherit = [&](auto... members) {
        ((this->*members ? void() : void(this->*members = other.*members)), ...);
    };
    inherit(&TEditStyle::Color, &TEditStyle::TextColor, &TEditStyle::Font, &TEditStyle::BorderStyle,
        &TEditStyle::ButtonStyle, &TEditStyle::TransparentButtons);
}

void TEditStyleController::SetStyle(TEditState state, const TEditStyle& style)
{
    FStyles[size_t(state)] = style;
    Q_EMIT Changed();
}

TStyledControl::TStyledControl()
{
    QObject::connect(&FOwn, &TEditStyleController::Changed, &FOwn, [this] { StyleChanged(); });
}

void TStyledControl::SetStyleController(TEditStyleController* controller)
{
    if (controller == FController)
        return;
    // Drops both connections made below, so the old controller can no longer restyle this control.
    if (FController)
        FController->disconnect(&FOwn);
    FController = controller;
    if (controller) {
        QObject::connect(controller, &TEditStyleController::Changed, &FOwn, &TEditStyleController::Changed);
        QObject::connect(controller, &QObject::destroyed, &FOwn, &TEditStyleController::Changed);
    }
    StyleChanged();
}

TEditStyle TStyledControl::EffectiveStyle(TEditState state) const
{
    TEditStyle style;
    // The state goes before esNormal, and within each the control's own style before the
    // controller's. With BorderedEditStyle and no own focused colour, esFocused gives 0xDAECEF
    // even if the control sets a colour for esNormal, while the border still comes from esNormal.
    for (const TEditState source : {state, esNormal}) {
        style.Inherit(Style(source));
        if (FController)
            style.Inherit(FController->Style(source));
    }
    return style;
}

// Copies the control's own styles, not the effective ones, and shares the controller, so later
// changes to that reach both controls.
void TStyledControl::AssignStyles(const TStyledControl& other)
{
    for (const TEditState state : AllEditStates)
        SetStyle(state, other.Style(state));
    SetStyleController(other.StyleController());
}

TEditStyleController& BorderedEditStyle()
{
    return SharedControllers().Bordered;
}

TEditStyleController& BorderlessEditStyle()
{
    return SharedControllers().Borderless;
}

void ApplyEditStyle(QWidget* editor)
{
    TnvSkinManager::AddStyleController(editor, &BorderedEditStyle());
}

void ApplyLabelStyle(QWidget* label)
{
    TnvSkinManager::AddStyleController(label, &BorderlessEditStyle());
}

} // namespace korvale
