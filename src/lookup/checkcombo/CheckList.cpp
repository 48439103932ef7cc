/*
 * Shows the items of a check combo box as rows with check marks and reports clicks, while the
 * caller decides what a click changes. Fill rebuilds the rows unchecked, so ShowChecks has to
 * follow it. A row carries its key under KeyRole, since the shown text may differ from the key.
 */
#include "lookup/checkcombo/CheckList.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace korvale {

namespace {

constexpr int KeyRole = Qt::UserRole;
constexpr int SidePadding = 8;

} // namespace

TCheckList::TCheckList(const TnvCustomCheckComboBoxProperties& properties)
    : FProperties(properties)
{
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSpacing(1);
}

void TCheckList::Fill()
{
    clear();
    for (const TCheckComboBoxItem& listed : FProperties.Items()) {
        auto* row = new QListWidgetItem(listed.DisplayValue);
        row->setData(KeyRole, listed.Key);
        // Without Qt::ItemIsUserCheckable Qt does not toggle the mark itself, so the marks follow
        // ShowChecks alone.
        row->setFlags(listed.Enabled ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
        row->setCheckState(Qt::Unchecked);
        addItem(row);
    }
}

void TCheckList::ShowChecks(const QStringList& checkedKeys)
{
    const QSet<QString> checked(checkedKeys.cbegin(), checkedKeys.cend());
    for (int row = 0; row < count(); ++row)
        item(row)->setCheckState(checked.contains(item(row)->data(KeyRole).toString()) ? Qt::Checked : Qt::Unchecked);
}

std::optional<QString> TCheckList::HighlightedKey() const
{
    const QListWidgetItem* row = currentItem();
    if (!row || !row->isSelected() || !row->flags().testFlag(Qt::ItemIsEnabled))
        return std::nullopt;
    return row->data(KeyRole).toString();
}

bool TCheckList::Navigate(const QKeyEvent& key)
{
    const int page = std::max(1, FProperties.DropDownRows - 1);
    const QHash<int, int> steps{{Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    if (!steps.contains(key.key()) || key.modifiers().testFlag(Qt::AltModifier))
        return false;
    // Without a current row, currentRow() is -1, so Down leads to row 0 and Up is clamped to it.
    // With 8 drop-down rows a page is 7, so PageDown from row 5 of 10 stops at row 9.
    if (count() > 0)
        setCurrentRow(std::clamp(currentRow() + steps[key.key()], 0, count() - 1));
    return true;
}

QSize TCheckList::sizeHint() const
{
    const int rows = std::clamp(count(), 1, std::max(1, FProperties.DropDownRows));
    // For an empty list sizeHintForRow gives -1, so the font height stands in and the popup keeps
    // one row.
    const int rowHeight = std::max(sizeHintForRow(0), fontMetrics().height()) + 2 * spacing();
    const int scrollBarWidth = rows < count() ? verticalScrollBar()->sizeHint().width() : 0;
    return {sizeHintForColumn(0) + SidePadding + scrollBarWidth, rows * rowHeight + spacing()};
}

void TCheckList::mousePressEvent(QMouseEvent* event)
{
    QListWidgetItem* row = itemAt(event->pos());
    if (!row || event->button() != Qt::LeftButton || !row->flags().testFlag(Qt::ItemIsEnabled))
        return;
    // The row becomes current before the callback, so that HighlightedKey answers with its key.
    setCurrentItem(row, QItemSelectionModel::ClearAndSelect);
    Guarded(OnItemClick);
}

} // namespace korvale
