#pragma once

// The row of tabs of a page control: it paints them with the control's painter, and lets any mouse button choose one.

#include "controls/base/EventGuard.h"

#include <QTabBar>

namespace korvale {

class TnvcxPageControl;

class TTabRow : public TGuarded<QTabBar> {
public:
    explicit TTabRow(TnvcxPageControl& pages);

    /// Measures the tabs anew.
    void LookChanged();

    /// Empty while the tabs have no close buttons.
    QRect CloseButtonRect(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool IsVertical() const;
    bool IsFirst(int index) const;
    int Lead(int index) const;
    QTransform ShapeTransform() const;
    QRect UprightRect(int index) const;
    void PaintTab(QPainter& painter, int index) const;
    void PaintCaption(QPainter& painter, int index) const;

    TnvcxPageControl& FPages;
    int FPressedCloseButton = -1;
};

} // namespace korvale
