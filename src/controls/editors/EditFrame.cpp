/*
 * Lays out and paints the border and buttons around one inner widget, and tracks the mouse over
 * the buttons. Whatever can alter the look ends in StyleChanged, which takes the style of the
 * current state, hands its colours to the inner widget and lays out again. FHotButton and
 * FPressedButton drive both the painting and the clicks; a descendant gets DoButtonDown on the
 * press and DoButtonClick on the release.
 */
#include "controls/editors/EditFrame.h"

#include "controls/base/Application.h"
#include "controls/editors/EditPainter.h"
#include "controls/skin/SkinManager.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace korvale {

using enum TnvButtonState;

namespace {

constexpr QSize UsualSize(121, 21);
constexpr int UsualButtonWidth = 17;
constexpr int UsualBorderWidth = 2;

int WidthOf(const TEditButton& button)
{
    // A hidden button takes no room. A width of 0 means the usual 17, while 25 stays 25.
    return button.Visible ? (button.Width > 0 ? button.Width : UsualButtonWidth) : 0;
}

} // namespace

TEditFrame::TEditFrame(std::shared_ptr<TEditProperties> properties, QWidget* parent)
    : TGuarded((EnsureApplication(), parent))
    , FProperties(std::move(properties))
{
    setSizePolicy({QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit});
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a mouse button is held, and no button would
    // turn hot.
    setMouseTracking(true);
    resize(UsualSize);
    connect(FProperties.get(), &TEditProperties::Changed, this, GuardedSlot([this] { PropertiesChanged(); }));
    TnvSkinManager::AddSpecialControl(this);
}

void TEditFrame::SetInnerWidget(QWidget* inner)
{
    FInner = inner;
    // Focus given to the frame goes on to the inner widget.
    setFocusProxy(inner);
    StyleChanged();
}

void TEditFrame::SetBorderless(bool borderless)
{
    FIsBorderless = borderless;
    LayOut();
}

void TEditFrame::SetFocused(bool focused)
{
    FIsFocused = focused;
    StyleChanged();
}

void TEditFrame::SetSkinInfo(const TnvSkinInfo& skinInfo)
{
    FSkinInfo = skinInfo;
    StyleChanged();
}

QSize TEditFrame::sizeHint() const
{
    return UsualSize.expandedTo(minimumSizeHint());
}

QSize TEditFrame::minimumSizeHint() const
{
    return {2 * UsualButtonWidth, std::max(UsualSize.height(), fontMetrics().height() + 2 * UsualBorderWidth + 2)};
}

TEditStyle TEditFrame::CurrentStyle() const
{
    using enum TEditState;
    // The first state that applies wins: disabled, focused, hot, normal. A focused editor
    // therefore does not change under the mouse.
    TEditStyle style =
        EffectiveStyle(!isEnabled() ? esDisabled : (FIsFocused ? esFocused : (underMouse() ? esHot : esNormal)));
    // A text colour that comes from another state is dropped, so a disabled editor shows the
    // palette's own unless esDisabled names one.
    if (!isEnabled() && !Style(esDisabled).TextColor)
        style.TextColor.reset();
    if (FIsBorderless)
        style.BorderStyle = TEditBorderStyle::ebsNone;
    return style;
}

int TEditFrame::BorderWidth() const
{
    return CurrentStyle().BorderStyle == TEditBorderStyle::ebsNone ? 0 : UsualBorderWidth;
}

QRect TEditFrame::ButtonRect(int index) const
{
    const QList<TEditButton>& buttons = FProperties->Buttons;
    if (index < 0 || index >= buttons.size() || !buttons[index].Visible)
        return {};
    // On either side the buttons stand in their order from left to right.
    const bool isLeft = buttons[index].LeftAlignment;
    const int border = BorderWidth();
    // A left button starts after those before it; a right one is measured from the right edge,
    // less its own width and those after it. With a width of 121, a border of 2 and two right
    // buttons of 17, the first starts at 119 - 34 = 85 and the second at 119 - 17 = 102.
    int left = isLeft ? border : width() - border;
    for (int other = 0; other < buttons.size(); ++other) {
        if (buttons[other].LeftAlignment == isLeft && (other < index) == isLeft)
            left += isLeft ? WidthOf(buttons[other]) : -WidthOf(buttons[other]);
    }
    return {left, border, WidthOf(buttons[index]), height() - 2 * border};
}

int TEditFrame::ButtonAt(const QPoint& point) const
{
    // Hidden buttons have an empty rectangle, which contains no point.
    for (int index = 0; index < FProperties->Buttons->size(); ++index) {
        if (ButtonRect(index).contains(point))
            return index;
    }
    return -1;
}

QRect TEditFrame::InnerRect() const
{
    // At 121 by 21 with a border of 2 and one right button of 17, the margins are 2, 2, 19 and 2,
    // which leaves 100 by 17 at (2, 2).
    QMargins margins = QMargins() + BorderWidth();
    for (const TEditButton& button : *FProperties->Buttons)
        margins += button.LeftAlignment ? QMargins(WidthOf(button), 0, 0, 0) : QMargins(0, 0, WidthOf(button), 0);
    return rect() - margins;
}

void TEditFrame::LayOut()
{
    if (FInner)
        FInner->setGeometry(InnerRect());
    update();
}

void TEditFrame::PropertiesChanged()
{
    LayOut();
}

void TEditFrame::StyleChanged()
{
    if (!FInner)
        return;
    const TEditStyle style = CurrentStyle();
    // Starts from an empty palette, so no colour of the previous state remains.
    QPalette colors;
    // A check box fills its mark with this colour; any other inner widget would cover the frame's fill with it.
    if (!FInner->inherits("QAbstractButton"))
        colors.setColor(QPalette::Base, Qt::transparent);
    if (style.TextColor) {
        colors.setColor(QPalette::Text, ToQColor(*style.TextColor));
        colors.setColor(QPalette::WindowText, ToQColor(*style.TextColor));
    }
    FInner->setPalette(colors);
    if (style.Font)
        setFont(*style.Font);
    // Comes last because the border, and with it the inner bounds, depends on the style.
    LayOut();
}

bool TEditFrame::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        // No further move arrives once the mouse is outside, so the hot button is cleared here.
        SetHotButton(-1);
        [[fallthrough]];
    case QEvent::Enter:
    case QEvent::EnabledChange:
        StyleChanged();
        break;
    case QEvent::Resize:
        LayOut();
        break;
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        // Beside the buttons ButtonAt gives -1, for which value() returns a default button instead
        // of failing.
        const QString hint = FProperties->Buttons->value(ButtonAt(help->pos())).Hint;
        if (hint.isEmpty())
            break;
        QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    default:
        break;
    }
    return TGuarded::event(event);
}

TnvButtonState TEditFrame::ButtonState(int index) const
{
    if (!isEnabled() || !FProperties->Buttons->at(index).Enabled)
        return nvbsDisabled;
    if (index != FHotButton)
        return nvbsNormal;
    // A pressed button looks pressed only while the mouse is on it: dragging off shows it normal,
    // coming back shows it pressed again.
    return index == FPressedButton ? nvbsPressed : nvbsHot;
}

void TEditFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const TEditPainter editPainter{painter, CurrentStyle(), palette(), FSkinInfo.ActivePainter()};
    editPainter.DrawFrame(
        rect(), !isEnabled() ? nvbsDisabled : (FIsFocused ? nvbsPressed : (underMouse() ? nvbsHot : nvbsNormal)));
    for (int index = 0; index < FProperties->Buttons->size(); ++index) {
        if (FProperties->Buttons->at(index).Visible)
            editPainter.DrawButton(FProperties->Buttons->at(index), ButtonRect(index), ButtonState(index));
    }
}

void TEditFrame::SetHotButton(int index)
{
    // Repaints only on a change, as this runs with every mouse move.
    if (std::exchange(FHotButton, index) != index)
        update();
}

void TEditFrame::ReleaseButton()
{
    FPressedButton = -1;
    update();
}

void TEditFrame::mousePressEvent(QMouseEvent* event)
{
    const int index = ButtonAt(event->pos());
    if (event->button() != Qt::LeftButton || index < 0 || ButtonState(index) == nvbsDisabled)
        return;
    // Set before DoButtonDown, so that an override opening a popup can call ReleaseButton. It is
    // made hot as well, since a press need not follow a move.
    FHotButton = FPressedButton = index;
    update();
    DoButtonDown(index);
}

void TEditFrame::mouseMoveEvent(QMouseEvent* event)
{
    SetHotButton(ButtonAt(event->pos()));
}

void TEditFrame::mouseReleaseEvent(QMouseEvent* event)
{
    const int pressed = FPressedButton;
    // The state is cleared before the click, whose handler may open a window or delete the editor;
    // nothing here touches the frame afterwards. Releasing beside the pressed button gives no
    // click.
    ReleaseButton();
    if (pressed >= 0 && pressed == ButtonAt(event->pos()))
        DoButtonClick(pressed);
}

} // namespace korvale
