/*
 * Serves as both the view's delegate and the site of the editors it creates. The view asks for
 * painting, editors and data; the editor reports keys, posted values and lost focus through the
 * Cell methods. Values reach the model in CellValuePosted while editing, or in editorEvent when a
 * cell takes input without an editor. FIsPosting marks a write in progress, so that its echo does
 * not reload the editor.
 */
#include "controls/editors/EditDelegate.h"

#include "controls/base/Keys.h"
#include "controls/editors/CellPainter.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace korvale {

namespace {

bool IsRowKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_PageUp
        || key.key() == Qt::Key_PageDown;
}

} // namespace

TEditDelegate::TEditDelegate(std::shared_ptr<TEditProperties> properties, QObject* parent)
    : QStyledItemDelegate(parent)
    , FProperties(std::move(properties))
{
}

void TEditDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (const auto properties = PropertiesOf(index))
        Guarded([&] { properties->PrepareCell(*option, index.data(Qt::EditRole)); });
}

void TEditDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The inherited painting comes first, so the cell painter draws on top of the background and
    // text.
    QStyledItemDelegate::paint(painter, option, index);
    const auto properties = PropertiesOf(index);
    // Null properties also end here, since dynamic_cast of a null pointer gives null.
    if (const auto* cellPainter = dynamic_cast<const ICellPainter*>(properties.get())) {
        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        Guarded([&] { cellPainter->PaintCell(*painter, option, index.data(Qt::EditRole)); });
        // Runs even if PaintCell throws, as the guard has caught it; otherwise the clip would
        // carry over to the next cell.
        painter->restore();
    }
}

QWidget* TEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    TCustomEdit* editor = nullptr;
    Guarded([&] {
        const auto properties = PropertiesOf(index);
        if (!properties)
            return;
        editor = properties->CreateEditor(parent);
        auto& site = const_cast<TEditDelegate&>(*this);
        // A view passes its viewport as the parent, so the view itself is one level up. The site
        // must be known before loading finishes.
        editor->SetSite(site, qobject_cast<QAbstractItemView*>(parent->parentWidget()), index);
        // The editor keeps a pointer to this delegate as its site and must not outlive it. With
        // the editor as context, the connection ends if the editor goes first.
        connect(this, &QObject::destroyed, editor, [editor] { delete editor; });
        FinishLoading(*editor);
    });
    return editor;
}

void TEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto& edit = static_cast<TCustomEdit&>(*editor);
    // A view repeats this call whenever the row changes, which must not cost the user what is half typed.
    if (FIsPosting || edit.ModifiedAfterEnter())
        return;
    edit.LockChangeEvents(true);
    const auto unlock = qScopeGuard([&] { edit.LockChangeEvents(false); });
    Guarded([&] { edit.SetEditValue(index.data(Qt::EditRole)); });
}

void TEditDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const
{
    // Does not write to the model itself: posting calls CellValuePosted, which does. If posting
    // fails, the entry is dropped.
    auto& edit = static_cast<TCustomEdit&>(*editor);
    // The view closes the editor next, whatever happens here.
    if (!Guarded([&] { edit.PostPendingEdit(); }))
        Guarded([&] { edit.ResetEditValue(); });
}

void TEditDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void TEditDelegate::CellValuePosted(TCustomEdit& editor)
{
    const QModelIndex cell = editor.SiteCell();
    // The index is invalid once its row has been removed. A post raised by the write itself is
    // ignored.
    if (!cell.isValid() || FIsPosting)
        return;
    const QScopedValueRollback posting(FIsPosting, true);
    const_cast<QAbstractItemModel*>(cell.model())->setData(cell, editor.EditValue());
}

void TEditDelegate::CellExited(TCustomEdit& editor)
{
    // A view that is closing the editor has forgotten it already.
    const QAbstractItemView* view = editor.SiteView();
    if (view && editor.isVisible() && view->indexWidget(editor.SiteCell()) == &editor)
        Q_EMIT closeEditor(&editor, NoHint);
}

void TEditDelegate::EndEditing(TCustomEdit& editor, EndEditHint hint)
{
    // If the entry is not valid this throws, and the editor stays open with the key going no
    // further than the event filter.
    editor.PostPendingEdit();
    const QAbstractItemView* view = editor.SiteView();
    // Posting may have made the view close or replace the editor, so it is checked again before
    // the signal.
    if (view && view->indexWidget(editor.SiteCell()) == &editor)
        Q_EMIT closeEditor(&editor, hint);
}

void TEditDelegate::CellKeyDown(TCustomEdit& editor, QKeyEvent& key)
{
    // Enter, Tab and Escape end the editing; the row keys do too, and are then sent to the view to
    // move its current cell. Any other key is left unaccepted for the inner widget.
    if (IsEnterKey(key)) {
        EndEditing(editor, GoToNextCellOnEnter ? EditNextItem : NoHint);
    } else if (IsTabKey(key)) {
        // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier.
        const bool isBack = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
        EndEditing(editor, isBack ? EditPreviousItem : EditNextItem);
    } else if (key.key() == Qt::Key_Escape) {
        // Drops the entry first, so that EndEditing finds nothing to post.
        editor.ResetEditValue();
        EndEditing(editor, NoHint);
    } else if (IsRowKey(key) && editor.SiteView()) {
        QAbstractItemView* view = editor.SiteView();
        EndEditing(editor, NoHint);
        QCoreApplication::sendEvent(view, &key);
    } else {
        return;
    }
    key.accept();
}

bool TEditDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem&, const QModelIndex& index)
{
    const auto properties = PropertiesOf(index);
    if (!properties || properties->ReadOnly || !index.flags().testFlags(Qt::ItemIsEditable | Qt::ItemIsEnabled))
        return false;
    // The optional tells "no input" from an input whose value is Null, which is written like any
    // other.
    std::optional<QVariant> value;
    Guarded([&] {
        value = properties->CellInput(*event, index.data(Qt::EditRole));
        if (value)
            model->setData(index, *value);
    });
    // True tells the view that the event is used up, so it does not open an editor for it.
    return value.has_value();
}

} // namespace korvale
