#pragma once

// Keeps a label beside a control: on the same parent, and in step with the control's bounds, visibility, enabled state
// and reading direction. The label is no part of any layout, so leave room for it.

#include "controls/base/ControlTypes.h"

#include <QPointer>
#include <QWidget>

namespace korvale {

struct TLabelPlacement {
    TnvcxLabelPosition Position = TnvcxLabelPosition::lpoLeft;
    int Spacing = 3;
    int Indent = 0; ///< How far a label above or below stands right of the control's left edge.
};

/// The label's top left corner.
QPoint LabelOrigin(const QRect& control, const QSize& label, const TLabelPlacement& placement);

class TTravellingLabel : public QObject {
public:
    /// Meant to be a member of the control, or of something that the control owns.
    explicit TTravellingLabel(QWidget& control, const TLabelPlacement& placement = {});
    ~TTravellingLabel() override;

    /// Takes a label over and frees the previous one. Null leaves the control without.
    void SetLabel(QWidget* label);

    /// Null once somebody else has freed it.
    QWidget* Label() const;

    /// Takes effect at the next Reposition.
    TLabelPlacement& Placement() { return FPlacement; }
    const TLabelPlacement& Placement() const { return FPlacement; }
    void Reposition() const;

    /// A label shows while it is wanted and its control is not hidden.
    bool IsWanted() const { return FIsWanted; }
    void SetWanted(bool wanted);

    /// Brings the label up to date with everything about the control.
    void Follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowVisibility();

    QWidget& FControl;
    QPointer<QWidget> FLabel;
    TLabelPlacement FPlacement;
    mutable std::pair<QRect, QSize> FPlacedFor;
    bool FIsWanted = true;
};

} // namespace korvale
