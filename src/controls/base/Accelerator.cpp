#include "controls/base/Accelerator.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

namespace korvale {

namespace {

// A grid passes on the very letter that opened a cell's editor, and a read-only editor passes on any.
bool IsTypedInto(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractItemView*>(control);
}

} // namespace

TAccelerator::TAccelerator(QWidget& control)
    : FControl(control)
{
}

void TAccelerator::SetCaption(const QString& caption)
{
    FControl.releaseShortcut(FShortcut);
    const QKeySequence keys = QKeySequence::mnemonic(caption);
    FKey = keys.isEmpty() ? 0 : keys[0].key();
    FShortcut = FControl.grabShortcut(keys);
}

bool TAccelerator::IsShortcut(const QEvent& event) const
{
    return event.type() == QEvent::Shortcut && static_cast<const QShortcutEvent&>(event).shortcutId() == FShortcut;
}

bool TAccelerator::IsDialogKey(const QKeyEvent& key) const
{
    if (FKey == 0 || key.key() != FKey || key.modifiers().testFlag(Qt::ControlModifier))
        return false;
    return key.modifiers().testFlag(Qt::AltModifier) || !IsTypedInto(FControl.window()->focusWidget());
}

} // namespace korvale
