#include "controls/containers/TreeList.h"

#include "controls/base/Painting.h"

#include <QPainter>

namespace korvale {

TnvcxTreeList::TnvcxTreeList(QWidget* parent)
    : TGuarded(parent)
{
    connect(this, &QTreeWidget::itemChanged, this, GuardedSlot([this] { DoChange(); }));
}

void TnvcxTreeList::DoChange()
{
    if (OnChange)
        OnChange(*this);
}

void TnvcxTreeList::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect bounds(0, option.rect.top(), viewport()->width(), option.rect.height());
    QStyleOptionViewItem row = option;
    if (OnGetContentStyle) {
        const TNodeStyle style = OnGetContentStyle(*itemFromIndex(index));
        painter->fillRect(bounds, ToQColor(style.Color));
        row.palette.setColor(QPalette::Text, ToQColor(style.TextColor));
        row.font = style.Font;
        row.fontMetrics = QFontMetrics(style.Font);
    }
    QTreeWidget::drawRow(painter, row, index);
    if (GridLineColor != clNone)
        DrawHairlines(*painter, bounds, Qt::BottomEdge, ToQColor(GridLineColor));
}

void TnvcxTreeList::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    if (selectedItems().isEmpty() && topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TnvcxTreeList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous);
    if (current.siblingAtColumn(0) == previous.siblingAtColumn(0))
        return;
    Guarded([this] {
        if (AddOnChangeToOnFocusedNodeChanged)
            DoChange();
        if (OnEventLog)
            OnEventLog(*this);
    });
}

} // namespace korvale
