#include "controls/base/PendingEdit.h"

#include <QApplication>
#include <QWidget>

namespace korvale {

void PostFocusedEdit()
{
    for (QWidget* control = QApplication::focusWidget(); control; control = control->parentWidget()) {
        if (auto* editor = dynamic_cast<IPendingEdit*>(control)) {
            editor->PostPendingEdit();
            return;
        }
    }
}

} // namespace korvale
