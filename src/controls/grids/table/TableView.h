#pragma once

// Records as the rows of a table.
//
//     auto& view = grid->CreateView<TnvcxGridDBTableView>();
//     view.DataController().SetDataSource(source);
//     view.DataController().CreateColumn(u"acName"_s, u"Naziv"_s).SetWidth(200);

#include "controls/base/EventGuard.h"
#include "controls/base/Loading.h"
#include "controls/grids/table/CellDrag.h"
#include "controls/grids/table/TableController.h"
#include "controls/grids/views/CustomGridView.h"
#include "controls/grids/views/FocusLink.h"

#include <QTableView>

namespace korvale {

class TCustomEdit;
class TGridHeader;

struct TTableViewOptions {
    bool MultiSelect = false;
    bool IncSearch = false; ///< Typing in a cell that cannot be edited finds the row that starts so.
    bool DragCells = false; ///< A cell can be dragged out; see TCellMimeData.
    bool DataRowSizing = false; ///< Dragging a row's edge in the indicator sets the height of all.
    bool ColumnFiltering = true;
    bool ColumnMoving = true;
    bool ColumnSorting = true; ///< A click on a header sorts; with Shift by one more column, with Ctrl by one less.
    bool GroupByBox = true;
    bool Footer = false;
    bool HeaderEndEllipsis = false;
    bool HeaderAutoHeight = false; ///< Captions wrap.
};

class TnvcxGridDBTableView : public TGuarded<QTableView>, public TCustomGridView, public ILoadable {
    Q_OBJECT
    Q_PROPERTY(bool GridMode READ GridMode)

public:
    explicit TnvcxGridDBTableView(QWidget* parent = nullptr);

    /// The view in whose cell an editor stands; null for any other editor.
    static TnvcxGridDBTableView* Of(const TCustomEdit& editor);
    /// The column of that cell, or null.
    static TGridColumn* ColumnOf(const TCustomEdit& editor);

    /// The focus and the selection.
    TnvcxGridTableController& Controller() { return FController; }
    bool GridMode() const { return DataController().GridMode(); }

    const TTableViewOptions& Options() const { return FOptions; }
    void SetOptions(const TTableViewOptions& options);
    /// `view.SetOption(&TTableViewOptions::Footer, true)`
    void SetOption(bool TTableViewOptions::*option, bool value);

    /// Fits one column, or all, to the caption and the rows around those shown.
    void ApplyBestFit(TGridColumn* column = nullptr);

    void Loaded() override;

    /// Sees each key first, and takes it away from the view by accepting it.
    std::function<void(QKeyEvent& key)> OnKeyDown;
    /// After the click has sorted, if clicks sort.
    std::function<void(TGridColumn& column)> OnColumnHeaderClick;
    /// The user has dragged the column to another place.
    std::function<void(TGridColumn& column)> OnColumnPosChanged;
    /// On a record's cell; the cell's editor does not open then.
    std::function<void(TGridColumn& column)> OnCellDblClick;

Q_SIGNALS:
    /// The options or the look.
    void SettingsChanged();

protected:
    TnvcxGridDBTableView(QWidget* parent, bool showsBands);

    void LookChanged() override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString&) override { }

private:
    void PaintWideRow(QPainter& painter, int index) const;
    bool IsOnExpander(const QPoint& point) const;

    TTableViewOptions FOptions;
    TFocusLink FFocusLink;
    TnvcxGridTableController FController;
    TCellDrag FDrag;
    TGridHeader* FHeader;
};

/// A table whose neighbouring columns of one band stand under that band's caption; see TGridColumn::SetBand.
class TnvcxGridDBBandedTableView : public TnvcxGridDBTableView {
    Q_OBJECT

public:
    explicit TnvcxGridDBBandedTableView(QWidget* parent = nullptr)
        : TnvcxGridDBTableView(parent, true)
    {
    }
};

} // namespace korvale
