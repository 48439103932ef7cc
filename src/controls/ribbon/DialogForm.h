#pragma once

// The base of small dialogs: a ribbon in place of the title bar, a thin status band at the bottom, and between them
// the client area, on which the dialog's controls stand.

#include "controls/base/Form.h"
#include "controls/ribbon/Ribbon.h"

namespace korvale {

class TnvDialogForm : public TForm {
    Q_OBJECT

public:
    explicit TnvDialogForm(QWidget* owner = nullptr);

    TnvRibbon& Ribbon() const { return *FRibbon; }
    QWidget& RibbonStatusBar() const { return *FRibbonStatusBar; }

    /// The parent of the dialog's controls, which may be given a layout.
    QWidget& ClientArea() const { return *FClientArea; }

    /// Gives the client area this size for good, and the form the size that holds it.
    void SetClientSize(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TnvRibbon* FRibbon;
    QWidget* FClientArea;
    QWidget* FRibbonStatusBar;
};

} // namespace korvale
