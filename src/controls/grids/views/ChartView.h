#pragma once

// Records as a bar chart. The first visible column names each record, and every other numeric one is a series.

#include "controls/base/EventGuard.h"
#include "controls/grids/views/CustomGridView.h"

#include <QAbstractScrollArea>

namespace korvale {

class TnvcxGridDBChartView : public TGuarded<QAbstractScrollArea>, public TCustomGridView {
    Q_OBJECT

public:
    explicit TnvcxGridDBChartView(QWidget* parent = nullptr);

    TGridColumns Series() const;

    /// In the viewport; of no height for a row without a number.
    QRectF BarRect(int row, int series) const;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TScale {
        double Low = 0;
        double High = 1;
        double Step = 1;
    };

    void Refresh();
    void ShowFocusedRow();
    const TScale& Scale() const;
    double ValueOf(int row, const TGridColumn& column) const;
    double YOf(double value) const;
    QRect Plot() const;
    int ShownCount() const;
    QRect Slot(int row) const;

    void PaintLegend(QPainter& painter) const;
    void PaintScale(QPainter& painter) const;
    void PaintRow(QPainter& painter, int row) const;

    mutable std::optional<TScale> FScale;
};

} // namespace korvale
