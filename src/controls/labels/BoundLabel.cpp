#include "controls/labels/BoundLabel.h"

#include "controls/labels/TravellingLabel.h"
#include "controls/skin/SkinManager.h"
#include "platform/Literals.h"
#include "platform/Owner.h"

namespace korvale {

TnvcxBoundLabel::TnvcxBoundLabel(QWidget* owner)
    : FOwner(owner)
{
    setObjectName(u"SubLabel"_s);
    ConfigureFonts(TnvSkinFontGroup::sfgLabel);
    if (owner) {
        SetOwner(this, owner);
        SetCaption(owner->objectName());
    }
    TnvSkinManager::AddSpecialControl(this);
}

void TnvcxBoundLabel::PositionLabel(TnvcxLabelPosition position, int spacing)
{
    if (FOwner)
        move(LabelOrigin(FOwner->geometry(), size(), {position, spacing}));
}

void TnvcxBoundLabel::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FIsSkinned = skinInfo.GetEnabled();
    if (FIsSkinned)
        SetTransparent(true);
    StyleChanged();
}

std::optional<TColor> TnvcxBoundLabel::PaintedTextColor(const TEditStyle& style) const
{
    // The colour scheme's black could not be read on a dark skin.
    if (FIsSkinned && style.TextColor == SkinDefaults().FColorGridHeaderFont)
        return std::nullopt;
    return TCustomLabel::PaintedTextColor(style);
}

void TnvcxBoundLabel::paintEvent(QPaintEvent* event)
{
    TCustomLabel::paintEvent(event);
    if (Color() != SkinDefaults().FColorGridHeaderFont)
        SetColor(SkinDefaults().FColorGridHeaderFont);
}

} // namespace korvale
