#include "lookup/grid/PopupWindow.h"

#include "lookup/combo/LookupComboBox.h"
#include "lookup/grid/Grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace korvale {

namespace {

using TViewInfo = TVoPopupEditPopupWindowViewInfo;

constexpr int Border = 1;
constexpr int NoRecordsPadding = 50;
constexpr int RepaintInterval = 250;
constexpr QSize SmallestDraggedSize(60, 60);

} // namespace

TVoPopupEditPopupWindow::TVoPopupEditPopupWindow(TVoCustomLookupComboBox& comboBox)
    : TEditPopupWindow(comboBox)
    , FComboBox(comboBox)
{
    setMouseTracking(true);
    FRepaintTimer.setSingleShot(true);
    FRepaintTimer.setInterval(RepaintInterval);
    connect(&FRepaintTimer, &QTimer::timeout, this, [this] { update(FViewInfo.Panel); });
}

TVoGrid& TVoPopupEditPopupWindow::Grid() const
{
    return *FComboBox.Lookup().Grid();
}

void TVoPopupEditPopupWindow::ShowLookupStarted()
{
    FViewInfo.SetLookupStarted();
    repaint(FViewInfo.Panel);
}

void TVoPopupEditPopupWindow::ShowProgress(int current, int total, bool reliable)
{
    FViewInfo.SetProgress(current, total, reliable);
    if (!isVisible())
        return;
    if (current == TVoDataProvider::ProgressEnded)
        FitToRows();
    else if (!FRepaintTimer.isActive())
        FRepaintTimer.start();
}

void TVoPopupEditPopupWindow::FitToRows()
{
    if (!isVisible())
        return;
    Place();
    LayOut();
    update(FViewInfo.Panel);
}

bool TVoPopupEditPopupWindow::HasPanel() const
{
    return FViewInfo.PanelOnly || FComboBox.Properties().PopupSysPanelStyle || FComboBox.Properties().PopupSizeable;
}

QSize TVoPopupEditPopupWindow::CalculateSize()
{
    FViewInfo.PanelOnly = !FComboBox.Lookup().DataProvider().GetIsFetching() && Grid().NodeCount() == 0;
    if (!FViewInfo.PanelOnly)
        return SizeForRows();
    const int textWidth = fontMetrics().horizontalAdvance(TViewInfo::NoRecordsText());
    return {std::max(FComboBox.width(), textWidth + NoRecordsPadding), TViewInfo::PanelHeight + 2 * Border};
}

QSize TVoPopupEditPopupWindow::SizeForRows() const
{
    const TVoLookupComboBoxProperties& properties = FComboBox.Properties();
    const TVoGrid& grid = Grid();
    const int allowedRows = std::max(1, properties.DropDownRows());
    const int rows = grid.NodeCount() > 0 ? std::min(allowedRows, grid.NodeCount()) : allowedRows;
    const int frameHeight = 2 * Border + grid.HeaderHeight() + (HasPanel() ? TViewInfo::PanelHeight : 0);
    const int height = std::max(properties.PopupMinHeight,
        properties.PopupHeight > 0 ? properties.PopupHeight : frameHeight + rows * grid.GetRowHeight());

    const bool scrolls = grid.NodeCount() > (height - frameHeight) / grid.GetRowHeight();
    const int naturalWidth =
        2 * Border + grid.horizontalHeader()->length() + (scrolls ? grid.verticalScrollBar()->sizeHint().width() : 0);
    const int width = properties.PopupWidth > 0 ? properties.PopupWidth : naturalWidth;
    return {std::max({width, properties.PopupMinWidth, FComboBox.width()}), height};
}

void TVoPopupEditPopupWindow::LayOut()
{
    const int panelHeight = HasPanel() ? TViewInfo::PanelHeight : 0;
    const QRect inside = rect() - (QMargins() + Border);
    const bool isAtTop = IsAboveEdit();
    FViewInfo.IsAtTop = isAtTop;
    FViewInfo.HasSizeGrip = FComboBox.Properties().PopupSizeable && !FViewInfo.PanelOnly;
    FViewInfo.Panel = {
        inside.left(), isAtTop ? inside.top() : inside.bottom() + 1 - panelHeight, inside.width(), panelHeight};

    const QMargins panel(0, isAtTop ? panelHeight : 0, 0, isAtTop ? 0 : panelHeight);
    if (contentsMargins() != panel + Border)
        setContentsMargins(panel + Border);
    Grid().setVisible(!FViewInfo.PanelOnly);
    Grid().setGeometry(inside - panel);
    Grid().AutoResizeColumns();
}

void TVoPopupEditPopupWindow::showEvent(QShowEvent*)
{
    FViewInfo.MousePt = {};
    FViewInfo.MouseDown = false;
    LayOut();
}

void TVoPopupEditPopupWindow::resizeEvent(QResizeEvent*)
{
    if (PopupControl() && PopupControl()->parentWidget() == this)
        LayOut();
}

void TVoPopupEditPopupWindow::paintEvent(QPaintEvent* event)
{
    TEditPopupWindow::paintEvent(event);
    QPainter painter(this);
    FViewInfo.InternalPaint(painter, palette());
}

void TVoPopupEditPopupWindow::TrackMouse(const QPoint& point)
{
    FViewInfo.MousePt = point;
    update(FViewInfo.GetRefreshButtonRect());
    if (FViewInfo.GetSizeGripRect().contains(point))
        setCursor(FViewInfo.IsAtTop ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor);
    else
        unsetCursor();
}

void TVoPopupEditPopupWindow::mousePressEvent(QMouseEvent* event)
{
    const bool isLeft = event->button() == Qt::LeftButton;
    FViewInfo.MouseDown = isLeft && FViewInfo.GetRefreshButtonRect().contains(event->pos());
    if (isLeft && FViewInfo.GetSizeGripRect().contains(event->pos()))
        FGrip = {event->globalPosition().toPoint(), size()};
    TrackMouse(event->pos());
    if (!rect().contains(event->pos()))
        FComboBox.PopupClickedAway();
    TEditPopupWindow::mousePressEvent(event);
}

void TVoPopupEditPopupWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (FGrip)
        DragSizeGrip(event->globalPosition().toPoint());
    else
        TrackMouse(event->pos());
}

void TVoPopupEditPopupWindow::DragSizeGrip(const QPoint& globalPoint)
{
    const QPoint moved = globalPoint - FGrip->first;
    const QSize size =
        (FGrip->second + QSize(moved.x(), FViewInfo.IsAtTop ? -moved.y() : moved.y())).expandedTo(SmallestDraggedSize);
    FComboBox.Properties().PopupWidth = size.width();
    FComboBox.Properties().PopupHeight = size.height();
    FitToRows();
}

void TVoPopupEditPopupWindow::mouseReleaseEvent(QMouseEvent* event)
{
    FGrip.reset();
    const bool wasPressed = std::exchange(FViewInfo.MouseDown, false);
    TrackMouse(event->pos());
    TVoDataProvider& provider = FComboBox.Lookup().DataProvider();
    if (wasPressed && FViewInfo.GetRefreshButtonRect().contains(event->pos()) && provider.GetActive()) {
        provider.Refresh();
        FitToRows();
    }
}

void TVoPopupEditPopupWindow::leaveEvent(QEvent*)
{
    TrackMouse({});
}

void TVoPopupEditPopupWindow::wheelEvent(QWheelEvent* event)
{
    Grid().ScrollByWheel(*event);
    event->accept();
}

} // namespace korvale
