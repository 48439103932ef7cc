#include "controls/base/Keys.h"

#include <QKeyEvent>

namespace korvale {

bool IsEnterKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool IsTabKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        && !key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
}

} // namespace korvale
