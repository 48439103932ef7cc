#pragma once

// The header of a result grid. It shows each sorted column's direction and, among several, its place in the order.

#include "controls/base/EventGuard.h"

#include <QHeaderView>

namespace korvale {

class TVoGrid;

class TVoGridHeader : public TGuarded<QHeaderView> {
public:
    explicit TVoGridHeader(TVoGrid& grid);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& bounds, int column) const override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// Returns the width that it has taken at the right.
    int PaintSortMark(QPainter& painter, const QRect& bounds, int column) const;

    TVoGrid& FGrid;
    Qt::KeyboardModifiers FClickModifiers;
};

} // namespace korvale
