/*
 * Rebuilds a view's look from its styles and skin whenever either changes, then passes it to the
 * widget through the virtual LookChanged.
 */
#include "controls/grids/views/CustomGridView.h"

#include "controls/texts/ControlTexts.h"

#include <QPainter>

namespace korvale {

TCustomGridView::TCustomGridView(QWidget& site)
    : FSite(site)
{
}

void TCustomGridView::SetStyles(const TGridStyles& styles)
{
    FStyles = styles;
    // Goes through SetSkinInfo with the skin unchanged, so that the look is rebuilt and announced
    // in one place.
    SetSkinInfo(FSkinInfo);
}

void TCustomGridView::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FSkinInfo = skinInfo;
    FLook = {FStyles, FSkinInfo};
    LookChanged();
}

void TCustomGridView::LookChanged()
{
    QPalette palette;
    palette.setColor(QPalette::Base, ToQColor(FLook.Background));
    FSite.setPalette(palette);
    FSite.setFont(FLook.ContentEven.Font);
    FSite.update();
}

void TCustomGridView::PaintEmptyText(QWidget& area) const
{
    if (FModel->rowCount() > 0)
        return;
    QPainter painter(&area);
    painter.setPen(ToQColor(clGrayText));
    painter.drawText(area.rect(), Qt::AlignCenter, ControlText(u"<No data to display>"));
}

} // namespace korvale
