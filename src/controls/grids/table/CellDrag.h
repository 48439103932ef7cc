#pragma once

// Dragging the focused cell of a table view. Other programs get its text, and our own controls the view as well.

#include <QMimeData>
#include <QPoint>
#include <QPointer>

#include <optional>

namespace korvale {

class TnvcxGridDBTableView;

class TCellMimeData final : public QMimeData {
public:
    explicit TCellMimeData(TnvcxGridDBTableView& source);

    /// The view whose focused cell `data` stands for; null for anything else that is dragged.
    static TnvcxGridDBTableView* SourceOf(const QMimeData* data);

private:
    QPointer<QObject> FSource;
};

/// Points are on the screen.
class TCellDrag {
public:
    explicit TCellDrag(TnvcxGridDBTableView& view);

    /// The button is down; the drag starts once the mouse has moved far enough.
    void Arm(const QPoint& point) { FStart = point; }
    void Disarm() { FStart.reset(); }
    bool IsArmed() const { return FStart.has_value(); }
    void MoveTo(const QPoint& point);

private:
    TnvcxGridDBTableView& FView;
    std::optional<QPoint> FStart;
};

} // namespace korvale
