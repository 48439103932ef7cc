#include "controls/containers/TreeList.h"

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
