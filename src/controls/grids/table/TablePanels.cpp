/*
 * Draws the strips around a table view: the grouping columns, the summaries and the active filter.
 * Their shared base takes the height from the header font and asks IsWanted whether to show, again
 * after each change of the view's settings or the model's columns. Places are worked out afresh
 * for painting and for hit testing by the same rules, so a click lands on what was drawn. The
 * mouse handlers change the model or open a menu or dialog, and leave repainting to the signals
 * and to callers of Refresh.
 */
#include "controls/grids/table/TablePanels.h"

#include "controls/base/Painting.h"
#include "controls/grids/menus/GridFilterDialog.h"
#include "controls/grids/menus/HeaderMenu.h"
#include "controls/grids/table/TableView.h"
#include "controls/texts/ControlTexts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace korvale {

namespace {

constexpr int BoxMargin = 5;
constexpr int ArrowWidth = 16;

} // namespace

// Refresh is not called here, since it reaches IsWanted, which is still pure virtual while the
// base is under construction. Until a signal or a caller runs it, the height and visibility are
// not set.
TTablePanel::TTablePanel(TnvcxGridDBTableView& view, QWidget* parent, int padding)
    : TGuarded(parent)
    , FView(view)
    , FPadding(padding)
{
    connect(&view, &TnvcxGridDBTableView::SettingsChanged, this, &TTablePanel::Refresh);
    connect(&Model(), &TGridModel::ColumnsChanged, this, &TTablePanel::Refresh);
    // The panel refers to the view but may have another parent, so it must not outlive it. When
    // this signal comes, the view is already down to its QObject part, and nothing here may use
    // FView.
    connect(&view, &QObject::destroyed, this, [this] { delete this; });
}

TGridModel& TTablePanel::Model() const
{
    return FView.DataController();
}

void TTablePanel::Refresh()
{
    setFixedHeight(QFontMetrics(FView.Look().Header.Font).height() + FPadding);
    setVisible(IsWanted());
    update();
}

TGroupByBox::TGroupByBox(TnvcxGridDBTableView& view, QWidget* parent)
    : TTablePanel(view, parent, 2 * BoxMargin + 6)
{
}

bool TGroupByBox::IsWanted() const
{
    return View().Options().GroupByBox && !Model().GridMode();
}

// Lays out the boxes from the left up to the given column, which must be a grouped one. The empty
// starting rectangle has its right edge at -1, so the first box begins at -1 + 1 + 5 = 5; if it is
// 80 wide it ends at 84, and the second begins at 90.
QRect TGroupByBox::BoundsOf(const TGridColumn& column) const
{
    const QFontMetrics metrics(View().Look().Header.Font);
    QRect bounds(0, BoxMargin, 0, height() - 2 * BoxMargin);
    for (const TGridColumn* grouped : Model().GroupedColumns().first(column.GroupIndex() + 1)) {
        bounds.moveLeft(bounds.right() + 1 + BoxMargin);
        bounds.setWidth(metrics.horizontalAdvance(grouped->Caption()) + 3 * GridTextMargin + ArrowWidth);
    }
    return bounds;
}

TGridColumn* TGroupByBox::ColumnAt(const QPoint& point) const
{
    for (TGridColumn* column : Model().GroupedColumns()) {
        if (BoundsOf(*column).contains(point))
            return column;
    }
    // In the gaps between boxes a press arms nothing, and the context menu is made without a
    // column.
    return nullptr;
}

void TGroupByBox::paintEvent(QPaintEvent*)
{
    const TGridLook& look = View().Look();
    QPainter painter(this);
    const QColor color = ToQColor(look.Group.Color);
    painter.fillRect(rect(), color);
    DrawHairlines(painter, rect(), Qt::BottomEdge, color.darker(125));
    if (Model().GroupedColumns().isEmpty()) {
        painter.setFont(look.Header.Font);
        painter.setPen(MixColors(ToQColor(look.Group.TextColor), color, 65));
        DrawGridText(painter, rect().adjusted(BoxMargin, 0, 0, 0),
            ControlText(u"Drag a column header here to group by that column"));
    }
    for (const TGridColumn* column : Model().GroupedColumns()) {
        const QRect bounds = BoundsOf(*column);
        look.DrawHeader(painter, bounds);
        DrawGridText(painter, bounds, column->Caption());
        DrawGridArrow(painter, QPointF(bounds.right() - ArrowWidth / 2.0, QRectF(bounds).center().y()),
            column->SortOrder() == TSortOrder::soDescending ? Qt::DownArrow : Qt::UpArrow);
        DrawHairlines(painter, bounds, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge, color.darker(140));
    }
}

void TGroupByBox::mousePressEvent(QMouseEvent* event)
{
    // A press of another button also forgets the column. The guarded pointer turns null by itself
    // if the column is deleted before the release.
    FPressed = event->button() == Qt::LeftButton ? ColumnAt(event->pos()) : nullptr;
}

void TGroupByBox::mouseReleaseEvent(QMouseEvent* event)
{
    using enum TSortOrder;
    // Taken and cleared at once, so one press serves one release. Outside the strip the column is
    // ungrouped, on its own box its order flips, and elsewhere in the strip nothing happens.
    TGridColumn* column = std::exchange(FPressed, nullptr);
    if (column && !rect().contains(event->pos()))
        column->SetGrouped(false);
    else if (column && column == ColumnAt(event->pos()))
        column->SetSortOrder(column->SortOrder() == soDescending ? soAscending : soDescending);
}

void TGroupByBox::contextMenuEvent(QContextMenuEvent* event)
{
    PopUp(CreateHeaderMenu(View(), ColumnAt(event->pos())), event->globalPos());
}

TGridFooter::TGridFooter(TnvcxGridDBTableView& view, QWidget* parent)
    : TTablePanel(view, parent, 8)
{
    // Drops the summaries when columns, rows or values change; the next paint works them out
    // again.
    const auto forget = [this] {
        FTexts.clear();
        update();
    };
    connect(&Model(), &TGridModel::ColumnsChanged, this, forget);
    connect(&Model(), &TGridModel::rowsInserted, this, forget);
    connect(&Model(), &TGridModel::dataChanged, this, forget);
    // Scrolling sideways moves the columns but changes no sum, so the texts are kept.
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

bool TGridFooter::IsWanted() const
{
    return View().Options().Footer;
}

QString TGridFooter::TextOf(const TGridColumn& column)
{
    // A sum over the records fetched so far would pass for the total.
    if (Model().canFetchMore({}))
        return {};
    // Asks for the key and not for a text, so that an empty summary too is worked out just once.
    if (!FTexts.contains(&column))
        FTexts.insert(&column, Model().SummaryText(column));
    return FTexts.value(&column);
}

void TGridFooter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    View().Look().DrawHeader(painter, rect().adjusted(0, 0, 1, 1));
    for (const TGridColumn* column : Model().VisibleColumns()) {
        // Column positions count from the viewport, which begins to the right of the row
        // indicator. Adding its x turns them into footer positions, as long as the footer and the
        // view share a left edge.
        const int left = View().viewport()->x() + View().columnViewportPosition(column->Index());
        DrawGridText(painter, QRect(left, 0, column->Width(), height()), TextOf(*column), column->Alignment());
    }
    DrawHairlines(painter, rect(), Qt::TopEdge, ToQColor(View().Look().GridLineColor));
}

TFilterBar::TFilterBar(TnvcxGridDBTableView& view, QWidget* parent)
    : TTablePanel(view, parent, 8)
{
    setCursor(Qt::PointingHandCursor);
}

bool TFilterBar::IsWanted() const
{
    return !Model().Filter().IsEmpty() && !Model().GridMode();
}

void TFilterBar::paintEvent(QPaintEvent*)
{
    const TGridStyle& style = View().Look().Group;
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(style.Color));
    UseGridStyle(painter, style);
    painter.setFont(View().font());
    // The leftmost square, as wide as the bar is high, belongs to the cross, so the text starts
    // after it; mouseReleaseEvent divides clicks at the same x. In a bar 24 high the cross is
    // centred on 12 and runs from 8.5 to 15.5.
    DrawGridText(painter, rect().adjusted(height(), 0, 0, 0), Model().Filter().Text());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(height() / 2.0, height() / 2.0);
    painter.drawLine(QLineF(-3.5, -3.5, 3.5, 3.5));
    painter.drawLine(QLineF(-3.5, 3.5, 3.5, -3.5));
}

void TFilterBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The place of the release decides, so sliding off the bar before letting go cancels the
    // click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    if (event->pos().x() < height())
        Model().SetFilter({});
    else
        RunFilterDialog(View());
}

} // namespace korvale
