#pragma once

// Lets a column of any item view show and edit its cells with an editor's properties. Values travel in Qt::EditRole.
//
//     view.setItemDelegateForColumn(2, new TEditDelegate(std::make_shared<TnvcxComboBoxProperties>(), &view));

#include "controls/editors/CustomEdit.h"

#include <QStyledItemDelegate>

namespace korvale {

class TEditDelegate : public QStyledItemDelegate, public IEditSite {
    Q_OBJECT

public:
    TEditDelegate(std::shared_ptr<TEditProperties> properties, QObject* parent);

    /// The properties of a cell. They are the same for all, unless a descendant serves several columns.
    virtual std::shared_ptr<TEditProperties> PropertiesOf(const QModelIndex&) const { return FProperties; }

    /// Enter goes on to the next cell, as Tab does, after it has ended the editing.
    bool GoToNextCellOnEnter = true;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void CellKeyDown(TCustomEdit& editor, QKeyEvent& key) override;
    void CellValuePosted(TCustomEdit& editor) override;
    void CellExited(TCustomEdit& editor) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    /// The editor tells of its keys and focus itself, through IEditSite.
    bool eventFilter(QObject*, QEvent*) override { return false; }

private:
    void EndEditing(TCustomEdit& editor, EndEditHint hint);

    std::shared_ptr<TEditProperties> FProperties;
    bool FIsPosting = false;
};

} // namespace korvale
