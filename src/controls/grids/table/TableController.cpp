/*
 * Ties the keys, the focus and the selection of a table view to its grid model. A key goes to the
 * clipboard copier first; if it stays unused and no cell editor is open, it is offered to the
 * incremental search, then to group folding, then to editing, and the first to use it wins. The
 * search text is the only state that changes here. It lasts while the focused row stays where the
 * search put it, since a change of that row ends the search.
 */
#include "controls/grids/table/TableController.h"

#include "common/ui/UserInterface.h"
#include "controls/base/Keys.h"
#include "controls/editors/CustomEdit.h"
#include "controls/grids/output/CopyGridToClipboard.h"
#include "controls/grids/table/TableView.h"
#include "controls/texts/ControlTexts.h"
#include "platform/Text.h"

#include <QKeyEvent>

namespace korvale {

TnvcxGridTableController::TnvcxGridTableController(TnvcxGridDBTableView& view)
    : FView(view)
    , FModel(view.DataController())
{
    connect(&FModel, &TGridModel::FocusedRowChanged, this, &TnvcxGridTableController::EndSearch);
    connect(&FModel, &TGridModel::RowsChanged, this, &TnvcxGridTableController::RefreshEditor);
    connect(&FModel, &TGridModel::CollectingEdits, this, [this] {
        if (TCustomEdit* editor = Editor())
            editor->PostPendingEdit();
    });
}

TGridColumn* TnvcxGridTableController::FocusedColumn() const
{
    return FModel.Columns().value(FView.currentIndex().column());
}

void TnvcxGridTableController::SetFocusedColumn(const TGridColumn& column)
{
    // NoUpdate moves the current cell within the focused row and leaves the selected rows as they
    // are.
    FView.selectionModel()->setCurrentIndex(
        FModel.index(FModel.FocusedRow(), column.Index()), QItemSelectionModel::NoUpdate);
}

QVariant TnvcxGridTableController::FocusedValue(const QString& fieldName) const
{
    const TGridColumn* column = IsBlank(fieldName) ? FocusedColumn() : FModel.ColumnByFieldName(fieldName);
    const TGridRow row = FModel.Row(FModel.FocusedRow());
    return column && row.IsData() ? FModel.Value(row, *column) : Unassigned();
}

void TnvcxGridTableController::SetFocusedValue(const QVariant& value)
{
    FModel.setData(FView.currentIndex(), value);
}

QList<int> TnvcxGridTableController::SelectedRows() const
{
    // Ranges may share rows, so each row is kept once, where it was first met: ranges 4 to 6 and 2
    // to 5 give 4, 5, 6, 2, 3. DeleteSelection counts records by this list.
    QList<int> rows;
    QSet<int> seen;
    for (const QItemSelectionRange& range : FView.selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            if (FModel.Row(row).IsData() && !seen.contains(row)) {
                seen.insert(row);
                rows.append(row);
            }
        }
    }
    return rows;
}

TCustomEdit* TnvcxGridTableController::Editor() const
{
    return qobject_cast<TCustomEdit*>(FView.indexWidget(FView.currentIndex()));
}

// The edit was cancelled or the records were read again: what the editor holds belongs to neither.
void TnvcxGridTableController::RefreshEditor() const
{
    TCustomEdit* editor = Editor();
    // While the data set is being edited, the editor keeps what it holds. Otherwise, also with no
    // data set, its modified flag is cleared and the cell's present value is loaded.
    if (editor && !(FModel.DataSet() && FModel.DataSet()->IsEditing())) {
        editor->SetModifiedAfterEnter(false);
        FView.itemDelegate()->setEditorData(editor, FView.currentIndex());
    }
}

bool TnvcxGridTableController::IsCellEditable() const
{
    return FView.currentIndex().flags().testFlag(Qt::ItemIsEditable);
}

void TnvcxGridTableController::KeyDown(QKeyEvent& key)
{
    // Comes before the test for an open editor, so the copier sees the key even while a cell is
    // being edited.
    GetCopyGridToClipboard()->OnKeyDown(*this, key);
    if (key.isAccepted() || IsEditing())
        return;
    // With the search on, a plus or minus typed in a read-only cell is search text and does not
    // reach GroupKey; the arrow keys still do. A jump to the end of the document is not accepted:
    // the remaining records are fetched, and the view's own handling, which follows, then finds
    // the real last row.
    if (SearchKey(key) || GroupKey(key) || EditKey(key))
        key.accept();
    else if (key.matches(QKeySequence::MoveToEndOfDocument) && FModel.canFetchMore({}))
        FModel.DataSet()->FetchRemaining();
}

bool TnvcxGridTableController::SearchKey(const QKeyEvent& key)
{
    // In an editable cell a typed character has to open the editor instead. Search dereferences
    // the focused column, so it must exist by here.
    if (!FView.Options().IncSearch || IsCellEditable() || !FocusedColumn())
        return false;
    if (!key.text().isEmpty() && key.text().front().isPrint()) {
        Search(FSearchText + key.text());
        return true;
    }
    // Shift and AltGr arrive as keys of their own before the character they help to type, so they
    // must not end the search.
    if (FSearchText.isEmpty() || key.key() == Qt::Key_Shift || key.key() == Qt::Key_AltGr)
        return false;
    if (key.key() == Qt::Key_Backspace) {
        Search(FSearchText.chopped(1));
        return true;
    }
    // Ending the search uses up Escape alone; an arrow key, for example, goes on to do its usual
    // work.
    EndSearch();
    return key.key() == Qt::Key_Escape;
}

// From the focused row down, then from the top. A text that no row starts with is not taken.
void TnvcxGridTableController::Search(const QString& text)
{
    const TGridColumn& column = *FocusedColumn();
    const auto matches = [&](int index) {
        const TGridRow row = FModel.Row(index);
        return row.IsData() && FModel.Text(row, column).startsWith(text, Qt::CaseInsensitive);
    };
    const int start = FModel.FocusedRow();
    int found = -1;
    // Starts at the focused row itself, so a longer text can stay on it. The row count is read
    // anew on each pass, because a miss on the last loaded row fetches more: with 100 rows loaded
    // and row 40 focused, rows 40 to 99 are tried, a fetch of 50 carries the loop on to 149, and
    // rows 0 to 39 come last. A fetch that adds nothing ends it.
    for (int row = start; found < 0 && row < FModel.rowCount(); ++row) {
        if (matches(row))
            found = row;
        else if (row == FModel.rowCount() - 1)
            FModel.fetchMore({});
    }
    for (int row = 0; found < 0 && row < start; ++row) {
        if (matches(row))
            found = row;
    }
    if (found < 0)
        return;
    // The focus must move before the text is stored: the change of row runs EndSearch, which would
    // wipe it.
    FModel.SetFocusedRow(found);
    FSearchText = text;
    FView.viewport()->update();
}

void TnvcxGridTableController::EndSearch()
{
    if (!std::exchange(FSearchText, {}).isEmpty())
        FView.viewport()->update();
}

void TnvcxGridTableController::ToggleFocusedGroup()
{
    const TGridRow row = FModel.Row(FModel.FocusedRow());
    if (row.Kind == TGridRowKind::rkGroup)
        FModel.SetExpanded(row, !FModel.IsExpanded(row));
}

bool TnvcxGridTableController::GroupKey(const QKeyEvent& key)
{
    const TGridRow row = FModel.Row(FModel.FocusedRow());
    const bool expands = key.key() == Qt::Key_Right || key.key() == Qt::Key_Plus;
    const bool collapses = key.key() == Qt::Key_Left || key.key() == Qt::Key_Minus;
    if (row.Kind != TGridRowKind::rkGroup || !(expands || collapses))
        return false;
    // The keys name a direction instead of toggling, so Right on an open group changes nothing but
    // still counts as used, and the current cell does not move.
    FModel.SetExpanded(row, expands);
    return true;
}

bool TnvcxGridTableController::EditKey(const QKeyEvent& key)
{
    if (!FModel.CanModify())
        return false;
    // Keys of the numeric pad carry a modifier of their own, which must not make them count as
    // modified.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (IsEnterKey(key) && !modifiers && IsCellEditable())
        static_cast<QAbstractItemView&>(FView).edit(FView.currentIndex());
    else if (key.key() == Qt::Key_Escape && FModel.AllowEditing && FModel.DataSet()->IsEditing())
        FModel.DataSet()->Cancel();
    else if (key.key() == Qt::Key_Insert && !modifiers && FModel.AllowInserting)
        FModel.DataSet()->Insert();
    else if (key.key() == Qt::Key_Delete && modifiers == Qt::ControlModifier && FModel.AllowDeleting)
        DeleteSelection();
    else
        return false;
    return true;
}

void TnvcxGridTableController::DeleteSelection()
{
    // An empty selection asks nothing. The rows are gathered again once the dialog has closed, so
    // the indexes passed on are those of that moment.
    const qsizetype count = SelectedRows().size();
    const QString question = ControlText(count > 1 ? u"Delete all selected records?" : u"Delete record?");
    if (count > 0
        && UserInterface()->MessageDialog(
               question, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel, mrOk)
            == mrOk)
        FModel.DeleteRows(SelectedRows());
}

} // namespace korvale
