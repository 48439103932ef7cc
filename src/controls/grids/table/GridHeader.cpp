/*
 * Shows the model's columns as header sections and turns mouse actions into changes of those
 * columns. Changes flow from the columns to the sections through MirrorColumns, and a flag stops
 * the resulting resize signals from flowing back. A press remembers its column, and the release
 * decides between grouping, moving and clicking. Section numbers are column indexes, and a section
 * that the user has moved is put back before the column itself moves.
 */
#include "controls/grids/table/GridHeader.h"

#include "controls/grids/menus/HeaderMenu.h"
#include "controls/grids/table/TablePanels.h"
#include "controls/grids/table/TableView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace korvale {

using enum TSortOrder;

namespace {

constexpr int MarkWidth = 14;
constexpr int CaptionPadding = 8;

void DrawFunnel(QPainter& painter, const QPointF& centre, bool isActive)
{
    constexpr QPointF outline[] = {{-4, -3.5}, {4, -3.5}, {1, 0}, {1, 4}, {-1, 3}, {-1, 0}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.setOpacity(isActive ? 1 : 0.3);
    // The pen's colour is read here, before the pen is switched off below.
    painter.setBrush(isActive ? QColor(0x1E, 0x6F, 0xD0) : painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(outline, std::size(outline));
    painter.restore();
}

} // namespace

TGridHeader::TGridHeader(TnvcxGridDBTableView& view, bool showsBands)
    : QHeaderView(Qt::Horizontal, &view)
    , FView(view)
    , FModel(view.DataController())
    , FShowsBands(showsBands)
{
    setMinimumSectionSize(MinGridColumnWidth);
    connect(&FModel, &TGridModel::ColumnsChanged, this, &TGridHeader::MirrorColumns);
    connect(&view, &TnvcxGridDBTableView::SettingsChanged, this, &TGridHeader::MirrorColumns);
    // Takes over widths that the user drags. Mirroring is excluded because it would write back
    // what it has just read, and hidden sections because hiding reports a width of 0.
    connect(this, &QHeaderView::sectionResized, this, [this](int section, int, int width) {
        TGridColumn* column = FModel.Columns().value(section);
        if (column && width > 0 && !FIsMirroring && !isSectionHidden(section) && column->Visible())
            column->SetWidth(width);
    });
}

void TGridHeader::MirrorColumns()
{
    const QScopedValueRollback mirroring(FIsMirroring, true);
    setSectionsMovable(FView.Options().ColumnMoving);
    for (const TGridColumn* column : FModel.Columns()) {
        setSectionHidden(column->Index(), !column->Visible());
        resizeSection(column->Index(), column->Width());
    }
    // Options or fonts may have changed the height, and the view lays out its header again only
    // when told.
    if (height() != sizeHint().height())
        Q_EMIT geometriesChanged();
    viewport()->update();
}

bool TGridHeader::HasFilterButtons() const
{
    return FView.Options().ColumnFiltering && !FModel.GridMode();
}

// A sorted column with a filter button needs 28 pixels, an unsorted one 14.
int TGridHeader::MarksWidth(const TGridColumn& column) const
{
    return (HasFilterButtons() ? MarkWidth : 0) + (column.SortOrder() == soNone ? 0 : MarkWidth);
}

int TGridHeader::LineHeight() const
{
    return QFontMetrics(FView.Look().Header.Font).height() + CaptionPadding;
}

int TGridHeader::CaptionWidth(const TGridColumn& column) const
{
    return QFontMetrics(FView.Look().Header.Font).horizontalAdvance(column.Caption()) + MarksWidth(column)
        + 3 * GridTextMargin;
}

QSize TGridHeader::sizeHint() const
{
    int height = LineHeight();
    if (FView.Options().HeaderAutoHeight) {
        const QFontMetrics metrics(FView.Look().Header.Font);
        for (const TGridColumn* column : FModel.VisibleColumns()) {
            // The caption wraps in what the marks and margins leave of the column, so a narrower
            // column or a new sort mark can make the whole header higher.
            const QRect room(0, 0, column->Width() - MarksWidth(*column) - 2 * GridTextMargin, 0);
            const int wrapped = metrics.boundingRect(room, Qt::TextWordWrap, column->Caption()).height();
            height = std::max(height, wrapped + CaptionPadding);
        }
    }
    return {length(), BandHeight() + height};
}

bool TGridHeader::viewportEvent(QEvent* event)
{
    bool handled = true;
    Guarded([&] { handled = QHeaderView::viewportEvent(event); });
    return handled;
}

void TGridHeader::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    // The end of the last section in the viewport: with a length of 500 scrolled by 120 it is 380,
    // and the header look fills the rest.
    const int end = length() - offset();
    if (end < width())
        FView.Look().DrawHeader(painter, QRect(end, 0, width() - end + 1, height()));
    // After the sections, which leave the strip at the top free for the bands.
    if (FShowsBands)
        PaintBands(painter);
}

// Joins neighbouring visible columns of the same band under one caption. Bands A, A, B over widths
// 80, 60, 100 give A from 0 to 139 and B from 140 to 239. A band interrupted by another is drawn
// twice.
void TGridHeader::PaintBands(QPainter& painter) const
{
    const TGridColumns columns = FModel.VisibleColumns();
    int left = -offset();
    for (auto column = columns.begin(); column != columns.end();) {
        const QString band = (*column)->Band();
        QRect bounds(left, 0, 0, BandHeight());
        // Advances at least once, as the first column matches its own band; the outer loop relies
        // on that to end.
        for (; column != columns.end() && (*column)->Band() == band; ++column)
            left += (*column)->Width();
        bounds.setRight(left - 1);
        FView.Look().DrawHeader(painter, bounds);
        DrawGridText(painter, bounds, band, Qt::AlignHCenter);
    }
}

void TGridHeader::paintSection(QPainter* painter, const QRect& bounds, int section) const
{
    const TGridColumn* column = FModel.Columns().value(section);
    if (!column)
        return;
    QRect rest = bounds.adjusted(0, BandHeight(), 0, 0);
    FView.Look().DrawHeader(*painter, rest);
    // Cuts a mark's width off the right of the caption's room and returns the centre of the piece.
    // If the room ends at 99, the first mark is centred at 91 and the second at 77.
    const auto takeMark = [&] {
        rest.setRight(rest.right() - MarkWidth);
        return QPointF(rest.right() + MarkWidth / 2.0 - 1, QRectF(rest).center().y());
    };
    // First, so that the funnel is always the rightmost mark, where mousePressEvent looks for it.
    if (HasFilterButtons())
        DrawFunnel(*painter, takeMark(), FModel.Filter().Uses(*column));
    if (column->SortOrder() != soNone)
        DrawGridArrow(*painter, takeMark(), column->SortOrder() == soAscending ? Qt::UpArrow : Qt::DownArrow);
    PaintCaption(*painter, rest, *column);
}

void TGridHeader::PaintCaption(QPainter& painter, const QRect& bounds, const TGridColumn& column) const
{
    const TTableViewOptions& options = FView.Options();
    if (options.HeaderEndEllipsis && !options.HeaderAutoHeight) {
        DrawGridText(painter, bounds, column.Caption());
        return;
    }
    painter.drawText(bounds.adjusted(GridTextMargin, 0, -GridTextMargin, 0),
        int(Qt::AlignVCenter) | (options.HeaderAutoHeight ? Qt::TextWordWrap : Qt::TextSingleLine), column.Caption());
}

// An edge is near if the points a grip's width to either side lie in different sections. With a
// grip of 4 and a border at 100, that holds from 96 to 103. The lower limit of 0 keeps the
// header's left end from counting as an edge.
bool TGridHeader::IsOnEdge(const QPoint& point) const
{
    const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
    return logicalIndexAt(std::max(0, point.x() - grip)) != logicalIndexAt(point.x() + grip);
}

void TGridHeader::mousePressEvent(QMouseEvent* event)
{
    FPressPoint = event->pos();
    FPressed = event->button() == Qt::LeftButton && !IsOnEdge(FPressPoint) ? ColumnAt(FPressPoint) : nullptr;
    if (FPressed && HasFilterButtons()) {
        const int left = sectionViewportPosition(FPressed->Index());
        if (FPressPoint.x() >= left + FPressed->Width() - MarkWidth - GridTextMargin) {
            // FPressed is cleared, so the coming release neither sorts nor moves, and the base
            // never sees the press that would start a drag.
            PopUp(
                CreateColumnFilterMenu(FView, *std::exchange(FPressed, nullptr)), mapToGlobal(QPoint(left, height())));
            return;
        }
    }
    QHeaderView::mousePressEvent(event);
}

void TGridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // The base completes its own move first; only then does visualIndex tell where the section was
    // dropped.
    QHeaderView::mouseReleaseEvent(event);
    TGridColumn* column = std::exchange(FPressed, nullptr);
    if (!column)
        return;
    const int from = column->Index();
    const int to = visualIndex(from);
    // Undoes the move on screen, since sections must stand in the order of their indexes. Column 1
    // dropped at 3 goes back to 1, and FinishMove then gives the column index 3. A drop on the
    // group box thus leaves the order alone.
    moveSection(to, from);
    if (DropOnGroupByBox(*event, *column))
        return;
    if (to != from)
        FinishMove(from, to);
    else if ((event->pos() - FPressPoint).manhattanLength() < QApplication::startDragDistance())
        Click(*column, event->modifiers());
}

void TGridHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Away from an edge the second press counts like a first, so two quick clicks sort twice.
    if (!IsOnEdge(event->pos()))
        mousePressEvent(event);
    else if (TGridColumn* column = ColumnAt(event->pos() - QPoint(MinGridColumnWidth / 2, 0)))
        FView.ApplyBestFit(column);
}

bool TGridHeader::DropOnGroupByBox(const QMouseEvent& event, TGridColumn& column) const
{
    const QWidget* under = window()->childAt(window()->mapFromGlobal(event.globalPosition().toPoint()));
    const auto* box = dynamic_cast<const TGroupByBox*>(under);
    // Another view's group box must not take this view's column.
    if (!box || &box->View() != &FView)
        return false;
    column.SetGrouped(true);
    return true;
}

void TGridHeader::FinishMove(int from, int to)
{
    // Bound before the index changes, as `from` may then belong to another column.
    TGridColumn& column = *FModel.Columns()[from];
    column.SetIndex(to);
    if (FView.OnColumnPosChanged)
        FView.OnColumnPosChanged(column);
}

void TGridHeader::Click(TGridColumn& column, Qt::KeyboardModifiers modifiers)
{
    if (FView.Options().ColumnSorting) {
        const bool unsorts = modifiers.testFlag(Qt::ControlModifier);
        // An unsorted or descending column becomes ascending, an ascending one descending; Ctrl
        // overrides both and clears the order.
        const TSortOrder next = column.SortOrder() == soAscending ? soDescending : soAscending;
        FModel.SortBy(column, unsorts ? soNone : next, unsorts || modifiers.testFlag(Qt::ShiftModifier));
    }
    // Runs after the sort, and also where sorting is switched off.
    if (FView.OnColumnHeaderClick)
        FView.OnColumnHeaderClick(column);
}

void TGridHeader::contextMenuEvent(QContextMenuEvent* event)
{
    // Right of the last section there is no column, and the menu is created with null.
    PopUp(CreateHeaderMenu(FView, ColumnAt(event->pos())), event->globalPos());
}

} // namespace korvale
