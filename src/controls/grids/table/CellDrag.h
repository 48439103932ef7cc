#pragma once

// Dragging the focused cell of a table view onto another control of the application.

#include <QLabel>
#include <QPointer>

#include <optional>

namespace korvale {

class TnvcxGridDBTableView;

/// A widget that takes cells dropped on it or on a control inside it. The cell is the source's focused one.
class IGridDropTarget {
public:
    virtual ~IGridDropTarget() = default;
    virtual bool AcceptsCell(TnvcxGridDBTableView& source) = 0;
    virtual void DropCell(TnvcxGridDBTableView& source) = 0;
};

/// Points are on the screen.
class TCellDrag final : public QObject {
public:
    explicit TCellDrag(TnvcxGridDBTableView& view);
    ~TCellDrag() override { delete FLabel; }

    /// The button is down; the drag starts once the mouse has moved far enough.
    void Arm(const QPoint& point) { FStart = point; }
    bool IsArmed() const { return FStart.has_value(); }
    void MoveTo(const QPoint& point);
    void Drop(const QPoint& point);

protected:
    /// Escape gives up the drag.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Start();
    void End();
    IGridDropTarget* TargetAt(const QPoint& point) const;

    TnvcxGridDBTableView& FView;
    std::optional<QPoint> FStart;
    QPointer<QLabel> FLabel; ///< The cell's text beside the pointer, while the drag lasts.
};

} // namespace korvale
