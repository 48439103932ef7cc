#pragma once

// The look of editors and labels in their four states. What a state leaves unset comes from the same state of the
// control's style controller, then from the normal state of both, then from the palette or the skin.

#include "controls/base/Color.h"

#include <QFont>
#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

namespace korvale {

enum class TEditState { esNormal, esFocused, esDisabled, esHot };
inline constexpr std::array AllEditStates{
    TEditState::esNormal, TEditState::esFocused, TEditState::esDisabled, TEditState::esHot};

enum class TEditBorderStyle { ebsNone, ebsSingle, ebsFlat, ebs3D };
enum class TEditButtonStyle { btsDefault, btsSimple, btsFlat };

struct TEditStyle {
    std::optional<TColor> Color;
    std::optional<TColor> TextColor;
    std::optional<QFont> Font;
    std::optional<TEditBorderStyle> BorderStyle;
    std::optional<TEditButtonStyle> ButtonStyle;
    std::optional<bool> TransparentButtons; ///< Buttons show the editor's colour instead of a face of their own.

    /// Fills what is unset here from `other`.
    void Inherit(const TEditStyle& other);
};

/// Styles that many controls share.
class TEditStyleController : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const TEditStyle& Style(TEditState state = TEditState::esNormal) const { return FStyles[size_t(state)]; }
    void SetStyle(TEditState state, const TEditStyle& style);

Q_SIGNALS:
    void Changed();

private:
    std::array<TEditStyle, AllEditStates.size()> FStyles;
};

/// The styles of one editor or label.
class TStyledControl {
public:
    TStyledControl();
    virtual ~TStyledControl() = default;

    /// What the control itself sets for a state.
    const TEditStyle& Style(TEditState state = TEditState::esNormal) const { return FOwn.Style(state); }
    void SetStyle(TEditState state, const TEditStyle& style) { FOwn.SetStyle(state, style); }

    TEditStyleController* StyleController() const { return FController; }
    void SetStyleController(TEditStyleController* controller);

    /// What the control is painted with in a state.
    TEditStyle EffectiveStyle(TEditState state) const;

    /// Takes over another control's styles and controller.
    void AssignStyles(const TStyledControl& other);

protected:
    virtual void StyleChanged() { }

private:
    TEditStyleController FOwn;
    QPointer<TEditStyleController> FController;
};

/// The shared controller with the sunken border, which editors get while no skin is on.
TEditStyleController& BorderedEditStyle();

/// The shared controller without a border, which labels get while no skin is on.
TEditStyleController& BorderlessEditStyle();

/// Registers an editor with the skin manager for BorderedEditStyle.
void ApplyEditStyle(QWidget* editor);

/// Registers a label with the skin manager for BorderlessEditStyle.
void ApplyLabelStyle(QWidget* label);

} // namespace korvale
