#pragma once

// The window that drops down from an editor. The editor keeps the keyboard: keys that arrive here go to it.

#include "controls/base/EventGuard.h"

#include <QPointer>
#include <QWidget>

namespace korvale {

class TDropDownEdit;

class TEditPopupWindow : public TGuarded<QWidget> {
    Q_OBJECT

public:
    explicit TEditPopupWindow(TDropDownEdit& edit);

    TDropDownEdit& Edit() const { return FEdit; }

    /// What fills the window inside its contents margins. It becomes a child of the window.
    QWidget* PopupControl() const { return FControl; }
    void SetPopupControl(QWidget* control);

    /// Sizes the window and places it below the editor, or above it where the screen has more room.
    /// Call it again when the size has changed.
    void Place();
    bool IsAboveEdit() const { return FIsAboveEdit; }

protected:
    /// The control's size hint and the margins, at least as wide as the editor, unless the properties give a size.
    virtual QSize CalculateSize();

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TDropDownEdit& FEdit;
    QPointer<QWidget> FControl;
    bool FIsAboveEdit = false;
};

} // namespace korvale
