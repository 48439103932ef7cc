#include "lookup/globals/KeyboardHook.h"

#include "lookup/combo/LookupComboBox.h"
#include "lookup/globals/LookupGlobals.h"

#include <QApplication>
#include <QKeyEvent>

namespace korvale {

namespace {

struct TModifier {
    Qt::Key Key;
    Qt::KeyboardModifier Flag;
    TShortCut Bit;
};

constexpr TModifier Modifiers[] = {
    {Qt::Key_Shift, Qt::ShiftModifier, scShift},
    {Qt::Key_Control, Qt::ControlModifier, scCtrl},
    {Qt::Key_Alt, Qt::AltModifier, scAlt},
};

bool IsDigitOrLetter(quint32 code)
{
    return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

/// 0 for a key that makes none.
TShortCut ShortCutOf(const QKeyEvent& key)
{
    // With Shift a digit's key reports its symbol, but on Windows its virtual key is still the digit.
    const bool isShiftedDigit = key.nativeVirtualKey() >= '0' && key.nativeVirtualKey() <= '9';
    const quint32 code = isShiftedDigit ? key.nativeVirtualKey() : quint32(key.key());
    TShortCut bits = 0;
    for (const TModifier& modifier : Modifiers)
        bits |= key.modifiers().testFlag(modifier.Flag) ? modifier.Bit : 0;
    return bits != 0 && IsDigitOrLetter(code) ? TShortCut(bits | code) : 0;
}

void OfferShortCut(const QKeyEvent& key)
{
    const QWidget* innerEdit = QApplication::focusWidget();
    auto* comboBox = qobject_cast<TVoCustomLookupComboBox*>(innerEdit ? innerEdit->parentWidget() : nullptr);
    if (const TShortCut shortCut = ShortCutOf(key); comboBox && shortCut != 0)
        GlobalEventHandlerRegistry().GlobalShortCut().RunWith({}, *comboBox, shortCut);
}

} // namespace

TVoKeyboardHook::TVoKeyboardHook()
{
    qApp->installEventFilter(this);
}

bool TVoKeyboardHook::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches its window once, and may then pass through many widgets. Its press is announced by
    // ShortcutOverride, which comes even if an action is going to take it.
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate)
        Guarded([this] { SetModifierState({}); });
    else if (type == QEvent::ShortcutOverride && watched->isWindowType())
        Guarded([event] { OfferShortCut(static_cast<QKeyEvent&>(*event)); });
    else if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWindowType())
        Guarded([&] { FollowModifiers(static_cast<QKeyEvent&>(*event)); });
    return false;
}

void TVoKeyboardHook::FollowModifiers(const QKeyEvent& key)
{
    Qt::KeyboardModifiers state = FModifierState;
    for (const TModifier& modifier : Modifiers) {
        if (key.key() == modifier.Key)
            state.setFlag(modifier.Flag, key.type() == QEvent::KeyPress);
    }
    SetModifierState(state);
}

void TVoKeyboardHook::SetModifierState(Qt::KeyboardModifiers state)
{
    if (std::exchange(FModifierState, state) != state)
        GlobalLookupComboBoxList().BroadcastShiftStateChange(state);
}

} // namespace korvale
