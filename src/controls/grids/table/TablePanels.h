#pragma once

// The strips that a grid shows around a table view. Each is visible while the view's options and state call for it.

#include "controls/base/EventGuard.h"
#include "controls/grids/data/GridModel.h"

#include <QWidget>

namespace korvale {

class TnvcxGridDBTableView;

class TTablePanel : public TGuarded<QWidget> {
public:
    TnvcxGridDBTableView& View() const { return FView; }

    /// Shows or hides the panel, and paints it anew.
    virtual void Refresh();

protected:
    TTablePanel(TnvcxGridDBTableView& view, QWidget* parent, int padding);

    virtual bool IsWanted() const = 0;
    TGridModel& Model() const;

private:
    TnvcxGridDBTableView& FView;
    int FPadding;
};

/// The columns by which the rows are grouped. A header dropped here joins them; one dragged out leaves.
class TGroupByBox final : public TTablePanel {
public:
    TGroupByBox(TnvcxGridDBTableView& view, QWidget* parent);

protected:
    bool IsWanted() const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRect BoundsOf(const TGridColumn& column) const;
    TGridColumn* ColumnAt(const QPoint& point) const;

    QPointer<TGridColumn> FPressed;
};

/// Each column's summary.
class TGridFooter final : public TTablePanel {
public:
    TGridFooter(TnvcxGridDBTableView& view, QWidget* parent);

    QString TextOf(const TGridColumn& column);

protected:
    bool IsWanted() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// Adding up takes all the records, too many for every repaint.
    QHash<const TGridColumn*, QString> FTexts;
};

/// The filter in words. Its cross clears the filter, and a click elsewhere opens the filter dialog.
class TFilterBar final : public TTablePanel {
public:
    TFilterBar(TnvcxGridDBTableView& view, QWidget* parent);

protected:
    bool IsWanted() const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace korvale
