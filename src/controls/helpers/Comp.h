#pragma once

// The helper for components and forms.

#include "common/lib/LibBase.h"
#include "controls/base/Form.h"

#include <QCursor>

namespace korvale {

class TnvComp : public TnvLibBase {
public:
    /// It exists, and is neither being loaded nor being destroyed.
    static bool CanAccess(const QObject* component);

    /// The outermost form among the owners, short of the main form.
    static TForm* OwnerForm(QObject* component, bool acceptSelfOwner);

    /// "frmMain.pnlTop.edtName". A parent without a name is left out.
    static QString ParentPath(const QWidget& control, QChar pathDelimiter);

    /// For a mouse press at `globalPoint`: the control, be it a window or not, follows the mouse until the button is
    /// released. Then `onDropped` is called.
    static void DragControlWithMouse(
        QWidget& control, const QPoint& globalPoint = QCursor::pos(), std::function<void()> onDropped = {});

    /// The window keeps its border and its client area.
    static void FormTitleBarHide(QWidget& form);

    /// Replaces whatever may not stand in an ASCII identifier. Raises EAbort for the empty name.
    static QString ValidateName(const QString& name, QChar replacement);
};

} // namespace korvale
