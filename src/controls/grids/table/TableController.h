#pragma once

// The focus, the selection and the keys of a table view.

#include "controls/grids/data/GridModel.h"

class QKeyEvent;

namespace korvale {

class TCustomEdit;
class TnvcxGridDBTableView;

class TnvcxGridTableController final : public QObject {
public:
    explicit TnvcxGridTableController(TnvcxGridDBTableView& view);

    TGridModel& Model() const { return FModel; }

    /// Null while there is no focused row.
    TGridColumn* FocusedColumn() const;
    void SetFocusedColumn(const TGridColumn& column);
    /// Of the focused record, in the named column or else the focused one; Unassigned when either is missing.
    QVariant FocusedValue(const QString& fieldName = {}) const;
    /// Writes the focused cell, as an editor does.
    void SetFocusedValue(const QVariant& value);

    /// The indexes of the selected records' rows, in the order in which they were selected.
    QList<int> SelectedRows() const;

    /// The editor that is open in a cell, or null.
    TCustomEdit* Editor() const;
    bool IsEditing() const { return Editor() != nullptr; }

    /// What has been typed and found so far.
    const QString& SearchText() const { return FSearchText; }
    void EndSearch();

    void ToggleFocusedGroup();

    /// The key comes ignored, and is accepted if it was used.
    void KeyDown(QKeyEvent& key);

private:
    bool SearchKey(const QKeyEvent& key);
    bool GroupKey(const QKeyEvent& key);
    bool EditKey(const QKeyEvent& key);
    void Search(const QString& text);
    void DeleteSelection();
    void RefreshEditor() const;
    bool IsCellEditable() const;

    TnvcxGridDBTableView& FView;
    TGridModel& FModel;
    QString FSearchText;
};

/// Bands change nothing about the keys.
using TnvcxGridBandedTableController = TnvcxGridTableController;

} // namespace korvale
