/*
 * Scrolls over a canvas that grows and shrinks with the controls on it. The canvas watches its
 * direct children and turns their extent into its minimum size, from which the scroll area derives
 * its ranges.
 */
#include "forms/organiser/ScrollBox.h"

#include <QChildEvent>
#include <QScrollBar>

namespace korvale {

namespace {

constexpr auto FollowsViewMark = "korvale.followsView";

/// The start of a view that shows as much as it can of `first` to `last`, having moved as little as it can.
int ViewStart(int start, int length, int first, int last)
{
    // A view of 200 starting at 100 moves to 250 to show 350 to 449. If the stretch is longer than
    // the view, `first` wins and its end is cut off.
    return std::min(first, std::max(start, last + 1 - length));
}

} // namespace

class TScrollBox::TCanvas : public QWidget {
protected:
    void childEvent(QChildEvent* event) override
    {
        if (event->added()) {
            event->child()->installEventFilter(this);
        } else if (event->removed()) {
            event->child()->removeEventFilter(this);
            UpdateRange();
        }
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // ShowToParent and HideToParent also arrive while the canvas itself is not visible, and
        // match the isHidden test in UpdateRange.
        constexpr QEvent::Type changes[] = {QEvent::Move, QEvent::Resize, QEvent::ShowToParent, QEvent::HideToParent};
        if (std::ranges::find(changes, event->type()) != std::end(changes))
            UpdateRange();
        return false;
    }

private:
    void UpdateRange()
    {
        QSize range(0, 0);
        for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isHidden() || control->isWindow())
                continue;
            // A control of 300 by 200 at (50, 20) needs a canvas of 350 by 220.
            const QSize reach = control->size() + QSize(control->x(), control->y());
            // A control that follows the view counts by its minimum size alone, or its present
            // size would keep the canvas from shrinking with the view.
            range = range.expandedTo(control->property(FollowsViewMark).toBool() ? control->minimumSize() : reach);
        }
        setMinimumSize(range);
    }
};

TScrollBox::TScrollBox(QWidget* parent)
    : TGuarded(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(new TCanvas);
}

// A scroll area's widget lies in its viewport, so the box is two parents up. The last test rejects
// other widgets at that depth.
TScrollBox* TScrollBox::OfCanvas(const QWidget* canvas)
{
    const QWidget* viewport = canvas ? canvas->parentWidget() : nullptr;
    auto* box = qobject_cast<TScrollBox*>(viewport ? viewport->parentWidget() : nullptr);
    return box && box->widget() == canvas ? box : nullptr;
}

QWidget* TScrollBox::ClientOf(QWidget* control)
{
    const auto* box = qobject_cast<TScrollBox*>(control);
    return box ? &box->Canvas() : control;
}

QPoint TScrollBox::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void TScrollBox::SetScrollPosition(const QPoint& position)
{
    // The ranges would else follow the canvas only with the next round of events.
    QEvent updateRanges(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &updateRanges);
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

void TScrollBox::ScrollInView(const QWidget& control)
{
    // mapTo requires an ancestor, so a control elsewhere is left alone.
    if (!Canvas().isAncestorOf(&control))
        return;
    const QRect bounds(control.mapTo(&Canvas(), QPoint()), control.size());
    const QRect view = VisibleArea();
    SetScrollPosition({ViewStart(view.left(), view.width(), bounds.left(), bounds.right()),
        ViewStart(view.top(), view.height(), bounds.top(), bounds.bottom())});
}

// Does not update the range by itself; the mark counts from the next change among the canvas's
// children.
void TScrollBox::SetFollowsView(QWidget& control, bool follows)
{
    control.setProperty(FollowsViewMark, follows);
}

} // namespace korvale
