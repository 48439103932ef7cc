#include "controls/labels/Label.h"

#include "controls/skin/SkinManager.h"

namespace korvale {

TnvcxLabel::TnvcxLabel(QWidget* parent)
    : TnvcxLabel(QString(), parent)
{
}

TnvcxLabel::TnvcxLabel(const QString& caption, QWidget* parent)
    : TCustomLabel(parent)
{
    SetCaption(caption);
    ApplyLabelStyle(this);
    TnvSkinManager::AddSpecialControl(this);
}

void TnvcxLabel::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FSkinInfo = skinInfo;
    if (skinInfo.GetEnabled())
        SetTransparent(true);
}

void TnvcxLabel::paintEvent(QPaintEvent* event)
{
    if (FSkinInfo.GetEnabled() && FontName(font()) != SkinDefaults().FFontName)
        ConfigureFonts(TnvSkinFontGroup::sfgLabel);
    TCustomLabel::paintEvent(event);
}

} // namespace korvale
