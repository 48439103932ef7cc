#include "controls/base/Accelerator.h"

#include <QKeyEvent>
#include <QWidget>

namespace korvale {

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
    return FKey != 0 && key.key() == FKey && !key.modifiers().testFlag(Qt::ControlModifier);
}

} // namespace korvale
