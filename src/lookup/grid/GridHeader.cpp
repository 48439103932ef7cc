/*
 * Turns header clicks into sorting and draws each section itself: the style's background, the sort
 * mark, then the caption in the room left over. The order is read from the grid's SortColumns() at
 * each paint, so no copy of it has to be kept in step here. A click reaches SortByColumn through
 * sectionClicked, which carries no modifiers, so FClickModifiers hands them over.
 */
#include "lookup/grid/GridHeader.h"

#include "lookup/grid/Grid.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvale {

namespace {

constexpr int MinColumnWidth = 20;
constexpr int SortMarkWidth = 16;
constexpr int CaptionMargin = 4;
constexpr qreal PlaceFontScale = 0.85;

} // namespace

TVoGridHeader::TVoGridHeader(TVoGrid& grid)
    : TGuarded(Qt::Horizontal, &grid)
    , FGrid(grid)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(MinColumnWidth);
    connect(this, &QHeaderView::sectionClicked, this,
        GuardedSlot<int>([this](int column) { FGrid.SortByColumn(column, FClickModifiers); }));
}

QSize TVoGridHeader::sizeHint() const
{
    return {length(), FGrid.HeaderHeight()};
}

void TVoGridHeader::mouseReleaseEvent(QMouseEvent* event)
{
    // QHeaderView emits sectionClicked from within its own release handler, so the modifiers must
    // be stored before that call; otherwise SortByColumn would get those of the click before.
    FClickModifiers = event->modifiers();
    QHeaderView::mouseReleaseEvent(event);
}

void TVoGridHeader::paintSection(QPainter* painter, const QRect& bounds, int column) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, column);
    option.rect = bounds;
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    painter->setPen(palette().color(QPalette::Active, QPalette::WindowText));
    // The mark takes its colour from the painter's pen, so the pen is set first. It may leave a
    // smaller font on the painter, so the caption's font is set after it.
    const int taken = PaintSortMark(*painter, bounds, column);
    const QRect caption = bounds.adjusted(CaptionMargin, 0, -std::max(taken, CaptionMargin), 0);
    painter->setFont(font());
    painter->drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        fontMetrics().elidedText(FGrid.ColumnInfo(column).DisplayName, Qt::ElideRight, caption.width()));
    painter->restore();
}

int TVoGridHeader::PaintSortMark(QPainter& painter, const QRect& bounds, int column) const
{
    const TVoGridSortColumns& order = FGrid.SortColumns();
    const int place = order.IndexOfColumn(column);
    if (place < 0)
        return 0;

    // In a section from x 0 to 99 the centre lies at 92. Y grows downwards, so the negative tip of
    // an ascending column points up.
    const QPointF centre(bounds.right() + 1 - SortMarkWidth / 2.0, QRectF(bounds).center().y());
    const qreal tip = order.GetColumn(place).SortDirection == TVoSortDirection::dsdAscending ? -2.2 : 2.2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(painter.pen().color());
    painter.setPen(Qt::NoPen);
    painter.setOpacity(0.65);
    painter.drawPolygon(QPolygonF{centre + QPointF(0, tip), centre + QPointF(4, -tip), centre + QPointF(-4, -tip)});
    painter.restore();
    if (order.Count() == 1)
        return SortMarkWidth;

    QFont smaller = font();
    smaller.setPointSize(std::max(1, qRound(smaller.pointSize() * PlaceFontScale)));
    const QString number = QString::number(place + 1);
    painter.setFont(smaller);
    painter.drawText(bounds.adjusted(0, 0, -SortMarkWidth, 0), Qt::AlignRight | Qt::AlignVCenter, number);
    return SortMarkWidth + QFontMetrics(smaller).horizontalAdvance(number) + 2;
}

} // namespace korvale
