/*
 * Moves and stretches controls when their parent is resized. SetAnchors gives the control a child
 * QObject that filters the parent's events, holds all the state and dies with the control. Every
 * placement is worked out from a base rectangle and the parent size belonging to it, not from the
 * previous placement, so rounding errors do not add up.
 */
#include "controls/base/Anchors.h"

#include <QEvent>
#include <QPointer>

namespace korvale {

namespace {

struct TSpan {
    int Start;
    int Length;
};

// Works on one axis. A span at 10 of length 80 in a room growing from 100 to 150 becomes 10 and
// 130 with both anchors, 60 and 80 with the far one alone. With neither, its centre moves from 50
// to 75, so it starts at 35.
TSpan Follow(TSpan span, bool nearAnchor, bool farAnchor, int oldRoom, int newRoom)
{
    const int growth = newRoom - oldRoom;
    if (farAnchor)
        return nearAnchor ? TSpan{span.Start, span.Length + growth} : TSpan{span.Start + growth, span.Length};
    // An old room of zero gives no proportion to scale by and would be a division by zero.
    if (nearAnchor || oldRoom <= 0)
        return span;
    const double half = span.Length / 2.0;
    return {qRound((span.Start + half) * newRoom / oldRoom - half), span.Length};
}

/// A child of the control that watches the control's parent. It measures from where the control was last put by others,
/// so a parent that shrinks to nothing and grows again brings the control back as it was.
class TAnchoring : public QObject {
public:
    TAnchoring(QWidget& control, Qt::Edges anchors)
        : QObject(&control)
        , FControl(control)
        , FParent(control.parentWidget())
        , FAnchors(anchors)
        , FRoom(FParent->size())
    {
        FParent->installEventFilter(this);
        Rebase();
    }

    static TAnchoring* Of(const QWidget& control)
    {
        for (QObject* child : control.children()) {
            auto* anchoring = dynamic_cast<TAnchoring*>(child);
            // After a change of parent the old object still exists but no longer matches, which is
            // how the anchors end.
            if (anchoring && anchoring->FParent == control.parentWidget())
                return anchoring;
        }
        return nullptr;
    }

    Qt::Edges Anchors() const { return FAnchors; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter stays installed on a former parent, whose resizing must not move the control.
        if (event->type() == QEvent::Resize && watched == FControl.parentWidget())
            Place();
        return false;
    }

private:
    void Rebase()
    {
        FBase = FPlaced = FControl.geometry();
        FBaseRoom = FRoom;
    }

    void Place()
    {
        // Any other geometry than the one set here last means that someone else moved the control.
        // This has to come before FRoom is updated, because the new base belongs to the parent's
        // size before this resize.
        if (FControl.geometry() != FPlaced)
            Rebase();
        FRoom = FParent->size();
        const TSpan across = Follow({FBase.x(), FBase.width()}, FAnchors.testFlag(Qt::LeftEdge),
            FAnchors.testFlag(Qt::RightEdge), FBaseRoom.width(), FRoom.width());
        const TSpan down = Follow({FBase.y(), FBase.height()}, FAnchors.testFlag(Qt::TopEdge),
            FAnchors.testFlag(Qt::BottomEdge), FBaseRoom.height(), FRoom.height());
        FControl.setGeometry(across.Start, down.Start, std::max(0, across.Length), std::max(0, down.Length));
        // Read back, not assumed: size limits may have changed what was asked for, and the
        // difference would pass for a move by others.
        FPlaced = FControl.geometry();
    }

    QWidget& FControl;
    QPointer<QWidget> FParent;
    Qt::Edges FAnchors;
    QSize FRoom;
    QSize FBaseRoom;
    QRect FBase;
    QRect FPlaced;
};

} // namespace

void SetAnchors(QWidget& control, Qt::Edges anchors)
{
    delete TAnchoring::Of(control);
    if (control.parentWidget())
        new TAnchoring(control, anchors);
}

Qt::Edges AnchorsOf(const QWidget& control)
{
    const TAnchoring* anchoring = TAnchoring::Of(control);
    return anchoring ? anchoring->Anchors() : Qt::LeftEdge | Qt::TopEdge;
}

} // namespace korvale
