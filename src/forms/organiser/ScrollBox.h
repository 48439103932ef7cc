#pragma once

// A workspace in which forms lie where the user puts them. It scrolls as far as they reach.

#include "controls/base/EventGuard.h"

#include <QScrollArea>

namespace korvale {

class TScrollBox : public TGuarded<QScrollArea> {
    Q_OBJECT

public:
    explicit TScrollBox(QWidget* parent = nullptr);

    /// The parent of the controls in the box.
    QWidget& Canvas() const { return *widget(); }
    /// Null for a control that is no canvas.
    static TScrollBox* OfCanvas(const QWidget* canvas);
    /// The canvas of a scroll box; any other control, and null, as it is.
    static QWidget* ClientOf(QWidget* control);

    /// The part of the canvas that can be seen.
    QRect VisibleArea() const { return {-Canvas().pos(), viewport()->size()}; }
    QPoint ScrollPosition() const;
    void SetScrollPosition(const QPoint& position);
    /// Of a control that is too large, its top left corner.
    void ScrollInView(const QWidget& control);

    /// A control that keeps itself in view extends the range by no more than its least size.
    static void SetFollowsView(QWidget& control, bool follows);

private:
    class TCanvas;
};

} // namespace korvale
