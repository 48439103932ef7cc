#pragma once

// The narrow column left of a table view's rows, which marks the focused one.

#include <QHeaderView>

namespace korvale {

class TnvcxGridDBTableView;

class TRowIndicator final : public QHeaderView {
public:
    explicit TRowIndicator(TnvcxGridDBTableView& view);

    QSize sizeHint() const override { return {14, 0}; }

protected:
    void paintSection(QPainter* painter, const QRect& bounds, int row) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TnvcxGridDBTableView& FView;
    int FDraggedHeight = 0;
};

} // namespace korvale
