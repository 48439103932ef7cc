#pragma once

// The captions of a table view's columns, where the user sorts, sizes, moves, groups and filters them.
// The columns hold their order and widths: the sections only mirror them.

#include "controls/grids/data/GridModel.h"

#include <QHeaderView>

namespace korvale {

class TnvcxGridDBTableView;

class TGridHeader final : public QHeaderView {
public:
    TGridHeader(TnvcxGridDBTableView& view, bool showsBands);

    /// The width at which the caption and its marks show whole.
    int CaptionWidth(const TGridColumn& column) const;
    QSize sizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& bounds, int section) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void MirrorColumns();
    void Click(TGridColumn& column, Qt::KeyboardModifiers modifiers);
    void FinishMove(int from, int to);
    bool DropOnGroupByBox(const QMouseEvent& event, TGridColumn& column) const;
    void PaintCaption(QPainter& painter, const QRect& bounds, const TGridColumn& column) const;
    void PaintBands(QPainter& painter) const;

    TGridColumn* ColumnAt(const QPoint& point) const { return FModel.Columns().value(logicalIndexAt(point)); }
    bool IsOnEdge(const QPoint& point) const;
    bool HasFilterButtons() const;
    int MarksWidth(const TGridColumn& column) const;
    int LineHeight() const;
    int BandHeight() const { return FShowsBands ? LineHeight() : 0; }

    TnvcxGridDBTableView& FView;
    TGridModel& FModel;
    const bool FShowsBands;
    QPointer<TGridColumn> FPressed;
    QPoint FPressPoint;
    bool FIsMirroring = false;
};

} // namespace korvale
