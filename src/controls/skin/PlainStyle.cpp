#include "controls/skin/PlainStyle.h"

#include "controls/base/Color.h"
#include "controls/base/Painting.h"
#include "platform/Literals.h"

#include <QGroupBox>
#include <QStyleOption>

namespace korvale {

namespace {

constexpr int GroupTitleGap = 3;
// How far the corner arrow of a menu's tool button reaches less than the width of a menu button's indicator.
constexpr int CornerArrowInset = 4;

QColor GridLineColor(const QPalette& palette)
{
    return MixColors(
        palette.color(QPalette::Active, QPalette::Mid), palette.color(QPalette::Active, QPalette::Base), 45);
}

/// A tool button that opens its menu at once marks it with an arrow in its lower right corner.
bool HasCornerArrow(const QStyleOption* option)
{
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    return button && button->features.testFlag(QStyleOptionToolButton::HasMenu)
        && !button->features.testFlag(QStyleOptionToolButton::MenuButtonPopup);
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

void TPlainStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ToolButton || !HasCornerArrow(option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The arrow takes the colour of the caption, which may stand on a band of another colour than the window's.
    QStyleOptionToolButton button = *qstyleoption_cast<const QStyleOptionToolButton*>(option);
    button.palette.setColor(QPalette::WindowText, button.palette.color(QPalette::ButtonText));
    QProxyStyle::drawComplexControl(control, &button, painter, widget);
}

QSize TPlainStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& contents, const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // The caption stays centred, so the room for the corner arrow is kept on both sides.
    if (type == CT_ToolButton && HasCornerArrow(option))
        size.rwidth() +=
            2 * std::max(0, proxy()->pixelMetric(PM_MenuButtonIndicator, option, widget) - CornerArrowInset);
    return size;
}

int TPlainStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const
{
    if (hint == SH_Table_GridLineColor && option)
        return int(GridLineColor(option->palette).rgba());
    return QProxyStyle::styleHint(hint, option, widget, result);
}

} // namespace korvale
