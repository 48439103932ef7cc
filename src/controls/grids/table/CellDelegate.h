/*
 * Extends the general edit delegate for grids: PropertiesOf picks the properties by column and
 * field, and both painting and the editors build on that choice. The delegate keeps a reference to
 * its view, so it must not be used after the view is gone.
 */
#pragma once

// Paints the cells of a table view, and gives each column its editor.

#include "controls/editors/EditDelegate.h"

namespace korvale {

class TnvcxGridDBTableView;

class TGridCellDelegate final : public TEditDelegate {
public:
    explicit TGridCellDelegate(TnvcxGridDBTableView& view);

    std::shared_ptr<TEditProperties> PropertiesOf(const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void PaintThroughProperties(QPainter& painter, QStyleOptionViewItem cell, const QModelIndex& index) const;
    void PaintSearchMatch(QPainter& painter, const QRect& bounds, const QString& text, Qt::Alignment alignment) const;

    TnvcxGridDBTableView& FView;
    // Shared by all the columns that fall back on them, so a change to one would show in every
    // such column.
    std::shared_ptr<TEditProperties> FCheckBox;
    std::shared_ptr<TEditProperties> FDateEdit;
};

} // namespace korvale
