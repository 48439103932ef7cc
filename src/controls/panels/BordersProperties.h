#pragma once

// The group lines that a control may draw along each of its sides, in place of its own frame.
// A change shows at the control's next repaint.

#include <QRect>

class QPainter;

namespace korvale {

enum class TnvBorderKind { dbrNone, dbrGroup, dbrGroupData };
enum class TnvBordersState { brsNormal, brsEnabled };

struct TnvBordersPropertiesKinds {
    TnvBorderKind Left = TnvBorderKind::dbrNone;
    TnvBorderKind Right = TnvBorderKind::dbrNone;
    TnvBorderKind Bottom = TnvBorderKind::dbrNone;
    TnvBorderKind Top = TnvBorderKind::dbrNone;
};

class TnvBordersProperties {
public:
    /// Whether any side has a line.
    bool NeedsPaint() const;

    /// Whether these borders, with or without lines, stand in for the control's own frame. They do from the start.
    bool Enabled() const { return NeedsPaint() || FBordersState == TnvBordersState::brsEnabled; }

    TnvBordersState BordersState() const { return Enabled() ? TnvBordersState::brsEnabled : FBordersState; }

    /// Ignored while a side has a line.
    void SetBordersState(TnvBordersState state);

    /// Draws the lines, if any, and returns Enabled.
    bool PaintBorder(QPainter& painter, const QRect& bounds) const;

    TnvBordersPropertiesKinds Kind;

private:
    TnvBordersState FBordersState = TnvBordersState::brsEnabled;
};

} // namespace korvale
