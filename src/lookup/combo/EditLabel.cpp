#include "lookup/combo/EditLabel.h"

#include "lookup/combo/LookupComboBox.h"

namespace korvale {

namespace {

TLabelPlacement PlacementOf(TVoEditLabelPosition position, int spacing)
{
    using enum TnvcxLabelPosition;
    constexpr std::array positions{lpoLeft, lpoAbove, lpoRight, lpoBelow};
    return {.Position = positions.at(size_t(position)), .Spacing = spacing, .Indent = 1};
}

} // namespace

TVocxLabel::TVocxLabel(QWidget* parent)
    : TCustomLabel(parent)
{
    ConfigureFonts(TnvSkinFontGroup::sfgLabel);
}

TVoEditLabel::TVoEditLabel(TVoCustomLookupComboBox& comboBox)
    : FComboBox(comboBox)
    , FLabel(comboBox)
{
}

void TVoEditLabel::Assign(const TVoEditLabel& source)
{
    FSettings = source.FSettings;
    FComboBox.UpdateEditLabel();
}

void TVoEditLabel::SetFont(const QFont& font)
{
    FParentFont = false;
    Change(FSettings.Font, font);
}

void TVoEditLabel::SetParentFont(bool parentFont)
{
    FParentFont = parentFont;
    TakeParentFont();
}

void TVoEditLabel::SetVisible(bool visible)
{
    FSettings.Visible = visible;
    FComboBox.UpdateEditLabel();
}

void TVoEditLabel::ParentChanged()
{
    TakeParentFont();
    Changed();
}

void TVoEditLabel::TakeParentFont()
{
    if (FParentFont && FComboBox.parentWidget())
        Change(FSettings.Font, FComboBox.parentWidget()->font());
}

void TVoEditLabel::Changed()
{
    if (FSettings.Visible)
        FComboBox.UpdateEditLabel();
}

void TVoEditLabel::LayOut()
{
    if (IsLoading(FComboBox) || FComboBox.IsInplace() || (!FSettings.Visible && !Control()))
        return;
    FLabel.SetWanted(FSettings.Visible);
    if (!Control())
        FLabel.SetLabel(new TVocxLabel);

    TVocxLabel& label = *Control();
    label.SetFocusControl(&FComboBox);
    label.SetTransparent(FSettings.Transparent);
    label.SetCaption(FSettings.Caption);
    for (const TEditState state : AllEditStates) {
        TEditStyle style = label.Style(state);
        style.Font = FSettings.Font;
        label.SetStyle(state, style);
    }
    label.SetTextColor(FSettings.Color == clNone ? std::nullopt : std::optional(FSettings.Color));
    FLabel.Placement() = PlacementOf(FSettings.Position, FSettings.Spacing);
    FLabel.Follow();
}

} // namespace korvale
