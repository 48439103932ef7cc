#pragma once

// Scales the controls and grid columns of a form with the form, and keeps chosen controls at their aspect ratio by
// padding their parents. It does nothing unless the setting KORVALE_PROPORTIONAL_RESIZE is 1.
//
// A control in a layout has its fixed width and height scaled; any other is scaled if it is anchored neither left nor
// right (controls/base/Anchors.h).

#include <QPointer>
#include <QWidget>

#include <memory>

namespace korvale {

class TResizeControl : public QObject {
    Q_OBJECT

public:
    struct TChange {
        double PercentW = 1;
        double PercentH = 1;
        QMargins Data; ///< The padding that gives the control its stored ratio.
    };

    /// The control to resize is the owner.
    explicit TResizeControl(QObject* owner);

    /// As the setting was when the resizer was created.
    bool IsEnabled() const { return FIsEnabled; }
    bool IsSaved() const { return FIsSaved; }
    /// The stored width and height.
    QPoint AspectRatio() const { return FAspectRatioRec; }

    /// For the form to consult; the resizer does not.
    bool Suspended() const { return FIsSuspended; }
    void SetSuspended(bool suspended) { FIsSuspended = suspended; }

    /// These are never scaled, and neither is what they contain.
    void IgnoreControlsAdd(const QList<QWidget*>& controls);
    bool IsIgnored(const QWidget* control) const;
    void AspectControlsAdd(const QList<QWidget*>& controls);

    /// Takes the present sizes as the ones to keep in proportion; a second time only with `force`.
    void StoreAspects(bool force);
    /// Scales by the change in size since the last call.
    void ResizeControl();
    /// Pads the parent of each aspect control.
    void AdjustControls();
    /// Scales the columns of the grids inside `control` back to the stored size. Null stands for the owner.
    void RestoreGridColumns(QWidget* control = nullptr, int depth = 0);

private:
    TResizeControl(QObject* owner, bool isEnabled);

    QSize Measure(bool withPadding) const;
    double Ratio() const;
    void StoreAspect();
    void ComputeChange();
    void ScaleChildren(const QWidget& parent) const;
    void AdjustAspect();

    QPoint FAspectRatioRec{1024, 768};
    QPoint FAspectRatioRecLast{1024, 768};
    bool FIsAdjusting = false;
    bool FIsSaved = false;
    bool FAlignsWithMargins = false;
    QList<QPointer<QWidget>> FIgnoreComponents;
    /// A control, which StoreAspects replaces by a resizer of its own.
    QList<QPointer<QObject>> FAspectComponents;
    TChange FChangeRec;
    bool FIsSuspended = false;
    bool FIsEnabled;
    /// The owner; null if that is no control, and then there is nothing to resize.
    QWidget* FControl;
};

} // namespace korvale
