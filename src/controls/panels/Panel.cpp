/*
 * Keeps a panel's look and answers its mouse and shortcut input, while PaintPanel does the
 * drawing. Choosing a type writes preset colours only while the skin info uses the colour scheme,
 * so other colours stay otherwise. Changed turns the border and header fields into contents
 * margins and a shortcut, and must run after they are altered. The header's shortcut moves the
 * focus to a control on the panel. Mouse handlers update the hover and press state before they run
 * the callbacks.
 */
#include "controls/panels/Panel.h"

#include "controls/panels/PanelPainter.h"
#include "controls/skin/SkinManager.h"
#include "platform/Owner.h"

#include <QKeyEvent>
#include <QPainter>

namespace korvale {

using enum TnvcxPanelType;

namespace {

constexpr QSize DefaultSize{185, 41};
constexpr int StandardHeaderHeight = 22;
constexpr int EtchedWidth = 2;
constexpr TColor SubHeaderColor = 14142915;
constexpr TColor OfficeHeaderColor = 0x620000;

// Only what was given to the panel as its owner, or what the panel made and owns itself: the controls that a form
// or host puts on a panel belong to that form.
bool OwnsComponents(const QObject& owner)
{
    return std::ranges::any_of(ComponentsOf(&owner), [](QObject* owned) { return HasGivenOwner(owned); });
}

} // namespace

TColor DefaultPanelColor(TnvcxPanelType type)
{
    switch (type) {
    case ptMain:
        return 13880254;
    case ptSub:
        return 0x2012B8FD;
    case ptDivisor:
        return 12300188;
    case ptToolBar:
        return 13750737;
    default:
        return 15065304;
    }
}

TnvCustomPanel::TnvCustomPanel(QWidget* parent)
    : TGuarded(parent)
    , FHeaderCaptionDistance(SkinDefaults().FDistanceLeftHeaderCaption)
{
    resize(DefaultSize);
    SkinDefaults().ConfigureControl(this, TnvSkinFontGroup::sfgNormal);
    FTimer.setSingleShot(true);
    FTimer.callOnTimeout(this, &QWidget::hide);
}

void TnvCustomPanel::Show(int milliseconds)
{
    // A new time replaces a running one: Show(500) during Show(2000) hides the panel 500 ms from
    // now. With 0 or less a pending hide is cancelled and the panel stays.
    if (milliseconds > 0)
        FTimer.start(milliseconds);
    else
        FTimer.stop();
    show();
}

void TnvCustomPanel::SetPanelType(TnvcxPanelType type)
{
    FPanelType = type;
    if (FSkinInfo.GetUseColorScheme())
        ApplyTypeColors();
    Changed();
}

void TnvCustomPanel::ApplyTypeColors()
{
    switch (FPanelType) {
    case ptCustom:
        break;
    case ptOffice11:
        FColor = 16767932;
        FColorTo = 15966336;
        FOptions |= ppoGradient;
        HotColor = 14416895;
        HotColorTo = 6277371;
        CheckedColor = 3710941;
        CheckedColorTo = 12313322;
        break;
    case ptSubWithHeader:
        // The fields are written directly, since SetPanelType calls Changed once at the end.
        FColor = FColorTo = 15131095;
        FBorderColor = 10523778;
        FBorder3D = true;
        FBorders = AllBorders;
        FHeaderVisible = true;
        // The header is never higher than the panel: one 15 high gets a header of 15, not 22.
        FHeaderHeight = std::min(StandardHeaderHeight, height());
        FHeaderColor = FHeaderColorTo = SubHeaderColor;
        FHeaderPanelType = ptSubWithHeader;
        HeaderFont.setBold(true);
        break;
    default:
        // Both ends get the same colour, so a gradient option left on by ptOffice11 has nothing to
        // blend.
        FColor = FColorTo = DefaultPanelColor(FPanelType);
    }
}

void TnvCustomPanel::SetHeaderPanelType(TnvcxPanelType type)
{
    FHeaderPanelType = type;
    // The font follows the type in any case, the colours only with the colour scheme.
    SkinDefaults().ConfigureFont(&HeaderFont, HeaderFontGroup(type));
    if (FSkinInfo.GetUseColorScheme()) {
        FHeaderColor = type == ptSubWithHeader ? SubHeaderColor : DefaultPanelColor(type);
        if (type == ptOffice11) {
            FHeaderColor = OfficeHeaderColor;
            HeaderFontColor = clWhite;
        }
        FHeaderColorTo = FHeaderColor;
    }
    Changed();
}

void TnvCustomPanel::SetBorder3D(bool etched)
{
    // An etched border needs a side to stand on, so all are turned on if there are none. Turning
    // it off leaves the sides alone.
    if (etched && !FBorders)
        FBorders = AllBorders;
    Change(FBorder3D, etched);
}

void TnvCustomPanel::SetHeaderVisible(bool visible)
{
    // A height of 0 stands for the standard one while hidden. Showing turns 0 into 22 and hiding
    // turns 22 back into 0, but a height of 30 is kept through both.
    if (FHeaderHeight == 0)
        FHeaderHeight = StandardHeaderHeight;
    if (!visible && FHeaderHeight == StandardHeaderHeight)
        FHeaderHeight = 0;
    Change(FHeaderVisible, visible);
}

void TnvCustomPanel::Changed()
{
    // With no window border, a border width of 1 and etching, the frame is 3. A visible header of
    // 22 adds 20 to the top, so with no extra border space the margins are 23 at the top and 3
    // elsewhere.
    const int frame = WindowBorderWidth(*this) + FBorderWidth + (FBorder3D ? EtchedWidth : 0);
    const int header = FHeaderVisible ? FHeaderHeight - EtchedWidth : 0;
    setContentsMargins(QMargins(FBorderLeft, FBorderTop + header, FBorderRight, FBorderBottom) + frame);
    // An empty caption holds no accelerator, so a hidden header answers to no key.
    FAccelerator.SetCaption(FHeaderVisible && FHeaderShowAccelChar ? FHeaderCaption : QString());
    update();
}

QSize TnvCustomPanel::sizeHint() const
{
    return layout() ? QWidget::sizeHint() : DefaultSize;
}

void TnvCustomPanel::FocusFirstControl()
{
    // The focus chain is a ring through the whole window, so the loop ends back at this panel, and
    // isAncestorOf skips controls outside it. If none qualifies, the focus stays where it is.
    for (QWidget* control = nextInFocusChain(); control != this; control = control->nextInFocusChain()) {
        if (isAncestorOf(control) && control->isVisible() && control->isEnabled()
            && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

bool TnvCustomPanel::HandleDialogKey(const QKeyEvent& key)
{
    if (!FAccelerator.IsDialogKey(key))
        return false;
    FocusFirstControl();
    // True means that the key was meant for this panel, even if no control could take the focus.
    return true;
}

bool TnvCustomPanel::event(QEvent* event)
{
    if (!FAccelerator.IsShortcut(*event))
        return TGuarded::event(event);
    FocusFirstControl();
    return true;
}

void TnvCustomPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintPanel(painter, *this);
}

void TnvCustomPanel::SetMouseOver(bool isOver)
{
    FIsMouseOver = isOver;
    if (!FOptions.testFlag(ppoHotColors))
        return;
    // Once the panel owns components the option goes off, and the check above then returns early,
    // so later mouse moves do not bring it back.
    FOptions.setFlag(ppoHotColors, !OwnsComponents(*this));
    update();
}

void TnvCustomPanel::enterEvent(QEnterEvent*)
{
    SetMouseOver(true);
    if (OnMouseEnter)
        OnMouseEnter();
}

void TnvCustomPanel::leaveEvent(QEvent*)
{
    SetMouseOver(false);
    if (OnMouseLeave)
        OnMouseLeave();
}

void TnvCustomPanel::mousePressEvent(QMouseEvent* event)
{
    FIsDoubleClicked = false;
    // Only the pressed look depends on ppoClickable. OnClick runs without it too.
    if (event->button() == Qt::LeftButton && FOptions.testFlag(ppoClickable))
        Change(FPressed, true);
}

void TnvCustomPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (FPressed)
        Change(FPressed, false);
    // The second press of a double click is answered by OnDblClick alone.
    const bool isClick = !std::exchange(FIsDoubleClicked, false);
    // A release outside the panel is no click. The copy lets the callback replace OnClick while it
    // runs.
    if (const auto click = OnClick; click && isClick && rect().contains(event->position().toPoint()))
        click();
}

void TnvCustomPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press as this event alone, so the pressed look is set from here. The
    // call also clears FIsDoubleClicked, which is why the flag is set after it. A full double
    // click thus runs OnClick once, on the first release, and OnDblClick once.
    mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    FIsDoubleClicked = true;
    if (const auto doubleClick = OnDblClick)
        doubleClick();
}

TnvcxPanel::TnvcxPanel(QWidget* parent)
    : TnvCustomPanel(parent)
{
    TnvSkinManager::AddSpecialControl(this);
}

} // namespace korvale
