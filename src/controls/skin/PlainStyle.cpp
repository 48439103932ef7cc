#include "controls/skin/PlainStyle.h"

#include "controls/base/Color.h"
#include "controls/base/Painting.h"
#include "platform/Literals.h"

#include <QGroupBox>
#include <QStyleOption>

namespace korvale {

namespace {

constexpr int GroupTitleGap = 3;

QColor GridLineColor(const QPalette& palette)
{
    return MixColors(
        palette.color(QPalette::Active, QPalette::Mid), palette.color(QPalette::Active, QPalette::Base), 45);
}

} // namespace

TPlainStyle::TPlainStyle()
    : QProxyStyle(u"Fusion"_s)
{
}

QPalette TPlainStyle::standardPalette() const
{
    QPalette palette = QProxyStyle::standardPalette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x8C, 0x8C, 0x8C));
    return palette;
}

void TPlainStyle::DrawGroupFrame(QPainter& painter, const QRect& bounds, const QPalette& palette) const
{
    const QColor fill = MixColors(palette.color(QPalette::Base), palette.color(QPalette::Window), 50);
    DrawHairlineBox(painter, bounds, palette.color(QPalette::Mid), fill);
}

void TPlainStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == PE_Frame) {
        DrawHairlineBox(*painter, option->rect, option->palette.color(QPalette::Mid), Qt::transparent);
    } else if (element == PE_FrameGroupBox) {
        const auto* group = qobject_cast<const QGroupBox*>(widget);
        const int title = group && !group->title().isEmpty() ? option->fontMetrics.height() + GroupTitleGap : 0;
        DrawGroupFrame(*painter, option->rect.adjusted(0, title, 0, 0), option->palette);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

int TPlainStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const
{
    if (hint == SH_Table_GridLineColor && option)
        return int(GridLineColor(option->palette).rgba());
    return QProxyStyle::styleHint(hint, option, widget, result);
}

} // namespace korvale
