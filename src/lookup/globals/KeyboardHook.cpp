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

/// The digit of a key in the row above the letters, whatever Shift or the layout makes it type; 0 for another key.
/// On Windows also the letter of a letter's key, whatever AltGr makes it type. Only the platform's own codes tell
/// where a key is.
quint32 DigitKeyOf(const QKeyEvent& key)
{
#if defined(Q_OS_WIN)
    // A virtual key stays the digit's or the letter's with Shift or AltGr; the keypad's have their own.
    const quint32 virtualKey = key.nativeVirtualKey();
    return (virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z') ? virtualKey : 0;
#elif defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The keycodes of X and Wayland run from 10 for the 1 key to 19 for the 0 key.
    constexpr quint32 keyOfOne = 10;
    constexpr quint32 keyOfZero = 19;
    const quint32 keycode = key.nativeScanCode();
    if (keycode < keyOfOne || keycode > keyOfZero)
        return 0;
    return keycode == keyOfZero ? '0' : '1' + (keycode - keyOfOne);
#else
    // Other platforms number their keys otherwise; what the key types has to do.
    Q_UNUSED(key);
    return 0;
#endif
}

/// The code of a digit's or a letter's key; 0 for any other key, the keypad's too.
quint32 KeyCodeOf(const QKeyEvent& key)
{
    if (key.modifiers().testFlag(Qt::KeypadModifier))
        return 0;
    if (const quint32 digit = DigitKeyOf(key); digit != 0)
        return digit;
    // A letter's key types the same letter with Shift. An event made by a program has no codes of the platform.
    const int code = key.key();
    return (code >= Qt::Key_0 && code <= Qt::Key_9) || (code >= Qt::Key_A && code <= Qt::Key_Z) ? quint32(code) : 0;
}

/// 0 for a key that makes none.
TShortCut ShortCutOf(const QKeyEvent& key)
{
    const quint32 code = KeyCodeOf(key);
    TShortCut bits = 0;
    for (const TModifier& modifier : Modifiers)
        bits |= key.modifiers().testFlag(modifier.Flag) ? modifier.Bit : 0;
    return bits != 0 && code != 0 ? TShortCut(bits | code) : 0;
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
