#pragma once

// Moves, sizes, minimizes and maximizes a form that has no frame of the system's. A window leaves its state to the
// system; a form inside a control fills what can be seen of that control, or shrinks to its caption bar.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace korvale {

class TMainModalForm;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

class TFormPlacement : public QObject {
    Q_OBJECT

public:
    explicit TFormPlacement(TMainModalForm& form);

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    /// A minimized form returns to the state that it had, a maximized one to its normal bounds.
    void Restore();

    /// The bounds in the normal state, whatever the present one.
    QRect NormalBounds() const;
    void SetNormalBounds(const QRect& bounds);

    /// Whether the form has a border, by which the user can size it.
    bool Sizeable() const { return FIsSizeable; }
    void SetSizeable(bool sizeable);

    /// An aligned form is maximized, has no border, and always covers its parent.
    bool AlignClient() const { return FIsAlignedToClient; }
    void SetAlignClient(bool align);

    /// For a press on the caption bar.
    void BeginDrag(const QPoint& globalPoint);

    /// Runs `reparent`, which gives the form another parent, and keeps its state and bounds over that.
    void Relocate(const std::function<void()>& reparent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What is moved: the form, or the sub-window around an MDI child.
    QWidget& Carrier() const;
    QRect VisibleArea() const;
    QRect MinimizedBounds() const;
    void ApplyState();
    void WatchParent(bool watch);
    void EndSizeMove();

    bool BorderEvent(QEvent& event);
    Qt::Edges EdgesAt(const QPoint& point) const;
    void SizeTo(const QPoint& globalPoint);

    TMainModalForm& FForm;
    QWidget& FWidget;
    TWindowState FState = TWindowState::wsNormal;
    TWindowState FRestoredState = TWindowState::wsNormal;
    QRect FNormalBounds;
    bool FIsSizeable = false;
    bool FIsAlignedToClient = false;
    bool FIsPlaced = false; ///< It has had a position inside a control.

    Qt::Edges FSizingEdges;
    QPoint FSizingStart;
    QRect FSizingBounds;
};

} // namespace korvale
