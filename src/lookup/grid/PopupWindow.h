#pragma once

// The popup of a lookup combo box: as many rows of the result grid as there are and as may be shown, and a status
// panel. Without any rows it is the panel alone.

#include "controls/combos/EditPopupWindow.h"
#include "lookup/grid/PopupViewInfo.h"

#include <QTimer>

namespace korvale {

class TVoCustomLookupComboBox;
class TVoGrid;

class TVoPopupEditPopupWindow : public TEditPopupWindow {
public:
    explicit TVoPopupEditPopupWindow(TVoCustomLookupComboBox& comboBox);

    const TVoPopupEditPopupWindowViewInfo& ViewInfo() const { return FViewInfo; }

    /// Says at once that rows are being fetched, since the query is going to hold up the event loop.
    void ShowLookupStarted();
    void ShowProgress(int current, int total, bool reliable);

    /// Takes the size that the rows now call for.
    void FitToRows();

protected:
    QSize CalculateSize() override;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TVoGrid& Grid() const;
    bool HasPanel() const;
    QSize SizeForRows() const;
    void LayOut();
    void TrackMouse(const QPoint& point);
    void DragSizeGrip(const QPoint& globalPoint);

    TVoCustomLookupComboBox& FComboBox;
    TVoPopupEditPopupWindowViewInfo FViewInfo;
    /// Lets the status text be read, and keeps its painting from slowing the fetch.
    QTimer FRepaintTimer;
    /// Where the size grip was taken, and the size at the time.
    std::optional<std::pair<QPoint, QSize>> FGrip;
};

} // namespace korvale
