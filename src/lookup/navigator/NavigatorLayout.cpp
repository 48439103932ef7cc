// The navigator's controls, their places and the keyboard.

#include "lookup/navigator/Navigator.h"
#include "lookup/search/LookupDlg.h"
#include "platform/Owner.h"

#include <QKeyEvent>

#include <bit>

namespace korvale {

using enum TNavigate3Btn;

namespace {

// The fixed measures apply while ButtonsAutoSize is off; with it on, the navigator's height and
// FButtonGap take the place of ButtonSize and FixedGap.
constexpr int ButtonSize = 22;
constexpr int FixedGap = 3;
constexpr int EdgeMargin = 2;
constexpr QSize LookupSize(138, 19);
constexpr int InitialWidth = 342;
constexpr TColor LookupColor = 15723238;
constexpr TColor LookupFocusedColor = 14347503;

} // namespace

void TNavigator3::CreateControls()
{
    // The array is filled in ordinal order, and Button() relies on that when it uses the enum
    // value as an index.
    for (size_t ordinal = 0; ordinal < FButtons.size(); ++ordinal) {
        const auto index = TNavigate3Btn(ordinal);
        auto* button = FButtons[ordinal] = new TNavButton(index, this);
        SetOwner(button, this);
        button->setHidden(!FVisibleButtons.Contains(index));
        button->OnClick = [this, index] { BtnClick(index); };
        // A double click on a button is one click, but on these it goes two records.
        if (index == nbPrior || index == nbNext)
            button->OnDblClick = button->OnClick;
        button->OnMouseDown = [this, index] {
            // Keyboard focus is taken only as a tab stop, but the pressed button becomes the
            // focused one in either case, so the arrow keys later start from it.
            if (TabStop())
                setFocus(Qt::MouseFocusReason);
            SetFocusedButton(index);
        };
    }
    FLookup = new TnvLookupDlg2(this);
    SetOwner(FLookup, this);
    FLookup->resize(LookupSize);
    TEditStyle style;
    style.Color = LookupFocusedColor;
    FLookup->SetStyle(TEditState::esFocused, style);
    style.Color = LookupColor;
    style.BorderStyle = TEditBorderStyle::ebs3D;
    style.ButtonStyle = TEditButtonStyle::btsSimple;
    style.TransparentButtons = true;
    FLookup->SetStyle(TEditState::esNormal, style);

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(MinimumWidth(), ButtonSize);
    resize(InitialWidth, ButtonSize);
    // PlaceControls runs here without LayOut: the width is kept for sizeHint, but this call does
    // not resize the navigator from InitialWidth.
    FLaidOutWidth = PlaceControls();
}

/// Returns the width that they take.
int TNavigator3::PlaceControls()
{
    const int gap = FButtonsAutoSize ? FButtonGap : FixedGap;
    const int size = FButtonsAutoSize ? height() : ButtonSize;
    int x = EdgeMargin;
    for (TNavButton* button : FButtons) {
        const TNavigate3Btn index = button->Index();
        // A hidden button gets a place too but does not advance x, so the next control takes the
        // same spot. With the fixed sizes a visible button advances x by 22 + 3 = 25, and nbDelete
        // or nbLast by 22 + 6 = 28, which sets the groups apart.
        button->setGeometry(x, 0, size, size);
        if (FVisibleButtons.Contains(index))
            x += size + (index == nbDelete || index == nbLast ? 2 * gap : gap);
        // This stands outside the visibility check, so the edit is placed at nbPrior's turn even
        // when that button is hidden. At its first size it takes 138 + 3 = 141 pixels.
        if (index == nbPrior && FLookupVisible) {
            FLookup->move(x, FButtonsAutoSize ? (height() - FLookup->height()) / 2 : EdgeMargin);
            x += FLookup->width() + gap;
        }
    }
    return x + EdgeMargin;
}

// A lower bound that does not depend on the edit's present width. At least one button is counted,
// even if none is visible. With fixed sizes, a visible edit and two visible buttons without a
// group gap it is 138 + 2 * 25 - 3 = 185.
int TNavigator3::MinimumWidth() const
{
    const int gap = FButtonsAutoSize ? FButtonGap : FixedGap;
    const int size = FButtonsAutoSize ? height() : ButtonSize;
    const int lookup = FButtonsAutoSize ? height() : LookupSize.width();
    const auto groupGap = [&](TNavigate3Btn left, TNavigate3Btn right) {
        return FVisibleButtons.Contains(left) && FVisibleButtons.Contains(right) ? gap : 0;
    };
    return (FLookupVisible ? lookup : 0) + groupGap(nbDelete, nbFirst) + groupGap(nbLast, nbPost)
        + std::max(1, std::popcount(FVisibleButtons.Bits())) * (size + gap) - gap;
}

void TNavigator3::LayOut()
{
    FLaidOutWidth = std::max(PlaceControls(), MinimumWidth());
    setMinimumWidth(MinimumWidth());
    // This can come back here through resizeEvent. The height is unchanged, so the second pass
    // finds the same width, and Qt sends no further event for an equal size.
    resize(FLaidOutWidth, height());
    updateGeometry();
}

QSize TNavigator3::sizeHint() const
{
    return {FLaidOutWidth, height()};
}

void TNavigator3::resizeEvent(QResizeEvent* event)
{
    TnvcxPanel::resizeEvent(event);
    // A width given from outside does not last, because LayOut sets its own; a new height matters
    // with ButtonsAutoSize, where it is the buttons' size.
    LayOut();
}

void TNavigator3::SetVisibleButtons(TButtonSet buttons)
{
    FVisibleButtons = buttons;
    for (TNavButton* button : FButtons)
        button->setHidden(!buttons.Contains(button->Index()));
    LayOut();
}

void TNavigator3::SetSearchLookupVisible(bool visible)
{
    if (std::exchange(FLookupVisible, visible) == visible)
        return;
    const int room = FLookup->width() + (FButtonsAutoSize ? FButtonGap : FixedGap);
    // Taken before LayOut, which changes width(). Hiding an edit of 138 pixels with the fixed gap
    // asks for 342 - 141 = 201.
    const int wanted = width() + (visible ? room : -room);
    FLookup->setHidden(!visible);
    LayOut();
    resize(wanted, height());
}

void TNavigator3::SetButtonsAutoSize(bool autoSize)
{
    if (std::exchange(FButtonsAutoSize, autoSize) != autoSize)
        LayOut();
}

void TNavigator3::SetButtonGap(int gap)
{
    if (std::exchange(FButtonGap, gap) != gap)
        LayOut();
}

int TNavigator3::LookupWidth() const
{
    return FLookup->width();
}

void TNavigator3::SetLookupWidth(int width)
{
    FLookup->resize(width, FLookup->height());
    LayOut();
}

int TNavigator3::LookupHeight() const
{
    return FLookup->height();
}

void TNavigator3::SetLookupHeight(int lookupHeight)
{
    // The edit never gets higher than the navigator: 40 asked for in a navigator of 22 gives 22.
    FLookup->resize(FLookup->width(), std::min(lookupHeight, height()));
    LayOut();
}

int TNavigator3::LookupButtonWidth() const
{
    return FLookup->ButtonRect(0).width();
}

void TNavigator3::SetLookupButtonWidth(int width)
{
    if (width > 0 && !FLookup->Properties().Buttons->isEmpty())
        FLookup->Properties().Buttons.Change([width](QList<TEditButton>& buttons) { buttons[0].Width = width; });
}

void TNavigator3::SetHints(const QStringList& hints)
{
    QStringList defaults;
    for (TNavButton* button : FButtons) {
        // A list that is too short is fine, since value() gives an empty string past its end and
        // the button then keeps its default.
        const QString hint = hints.value(int(button->Index()));
        defaults << button->DefaultHint();
        button->setToolTip(hint.isEmpty() ? defaults.last() : hint);
    }
    // Hints equal to the defaults are stored as none, so Hints() lists something only when it
    // differs from them.
    FHints = hints == defaults ? QStringList() : hints;
}

void TNavigator3::SetFocusedButton(TNavigate3Btn index)
{
    // No early return for an unchanged index: the focus events call this with the same button just
    // to show or hide its mark.
    FFocusedButton = index;
    for (TNavButton* button : FButtons)
        button->SetShowsFocus(hasFocus() && button->Index() == index);
}

void TNavigator3::MoveFocusedButton(int step)
{
    // Hidden buttons are skipped and there is no wrap: with ordinal 3 hidden, a step of 1 from 2
    // lands on 4, and past either end the focus stays where it is.
    for (int ordinal = int(FFocusedButton) + step; ordinal >= 0 && ordinal < NavButtonCount; ordinal += step) {
        if (FVisibleButtons.Contains(TNavigate3Btn(ordinal))) {
            SetFocusedButton(TNavigate3Btn(ordinal));
            return;
        }
    }
}

void TNavigator3::keyPressEvent(QKeyEvent* event)
{
    // Keys that the search edit had no use for come here too.
    const int key = hasFocus() ? event->key() : 0;
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        MoveFocusedButton(key == Qt::Key_Left ? -1 : 1);
    else if (key == Qt::Key_Space && Button(FFocusedButton).isEnabled())
        Button(FFocusedButton).Click();
    else
        TnvcxPanel::keyPressEvent(event);
}

} // namespace korvale
