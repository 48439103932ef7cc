/*
 * Translates Qt's style options into calls to the skin's painter. StateOf reduces the option's
 * flags to one button state, and drawPrimitive and drawControl pick the painter's method for the
 * few elements that the skin covers. Everything else goes on to TPlainStyle.
 */
#include "controls/skin/SkinStyle.h"

#include "controls/base/Color.h"
#include "controls/skin/SkinPainter.h"

#include <QStyleOption>

namespace korvale {

namespace {

using enum TnvButtonState;

// Disabled wins over pressed, and pressed over hot. The caller says which flags count as pressed,
// because a button is sunken or on, an editor has the focus and a tab is selected.
TnvButtonState StateOf(const QStyleOption& option, QStyle::State meansPressed)
{
    if (!(option.state & QStyle::State_Enabled))
        return nvbsDisabled;
    if (option.state & meansPressed)
        return nvbsPressed;
    return option.state & QStyle::State_MouseOver ? nvbsHot : nvbsNormal;
}

bool IsDefaultButton(const QStyleOption* option)
{
    // The cast gives null for an option of another type, which then counts as not default.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    return button && button->features & QStyleOptionButton::DefaultButton;
}

} // namespace

// Keeps a reference only, so the painter has to outlive the style.
TSkinStyle::TSkinStyle(const TSkinPainter& painter)
    : FPainter(painter)
{
}

QPalette TSkinStyle::standardPalette() const
{
    return FPainter.Palette();
}

void TSkinStyle::DrawGroupFrame(QPainter& painter, const QRect& bounds, const QPalette&) const
{
    FPainter.DrawEditFrame(painter, bounds, nvbsNormal, MixColors(FPainter.Skin().Content, FPainter.Skin().Window, 50));
}

void TSkinStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    case PE_PanelButtonCommand:
        FPainter.DrawButton(*painter, option->rect, StateOf(*option, State_Sunken | State_On), IsDefaultButton(option));
        break;
    case PE_FrameLineEdit:
        // The transparent fill keeps what is already painted inside the frame.
        FPainter.DrawEditFrame(*painter, option->rect, StateOf(*option, State_HasFocus), Qt::transparent);
        break;
    default:
        TPlainStyle::drawPrimitive(element, option, painter, widget);
    }
}

void TSkinStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    // No flag means pressed for a header section, so it is disabled, hot or normal. The empty area
    // beside the sections never reacts to the mouse.
    if (element == CE_HeaderSection || element == CE_HeaderEmptyArea)
        FPainter.DrawHeader(*painter, option->rect, element == CE_HeaderSection ? StateOf(*option, {}) : nvbsNormal);
    else if (element == CE_TabBarTabShape && tab && tab->shape == QTabBar::RoundedNorth)
        FPainter.DrawTab(*painter, option->rect, StateOf(*option, State_Selected));
    else
        TPlainStyle::drawControl(element, option, painter, widget);
}

} // namespace korvale
