/*
 * Shows a grid model's records as a table and turns the mouse and the keyboard into focus,
 * editing, folding and dragging. The base table paints the cells, and then group rows and the
 * new-item row are painted over them at full width. Keys pass from the OnKeyDown hook to the
 * controller and then to the base table, each seeing only what the one before left. FFocusLink
 * follows once the base class has handled a key or a press, and folding by mouse depends on that
 * order. Changes of options or look are announced by SettingsChanged, to which the row indicator
 * and the panels listen.
 */
#include "controls/grids/table/TableView.h"

#include "controls/base/Painting.h"
#include "controls/grids/table/CellDelegate.h"
#include "controls/grids/table/GridHeader.h"
#include "controls/grids/table/RowIndicator.h"
#include "controls/skin/SkinManager.h"
#include "controls/texts/ControlTexts.h"
#include "platform/Literals.h"

#include <QKeyEvent>
#include <QPainter>

namespace korvale {

using enum TGridRowKind;

namespace {

constexpr int GroupIndent = 16;
constexpr int RowPadding = 6;
constexpr int MaxBestFitWidth = 600;

} // namespace

TnvcxGridDBTableView::TnvcxGridDBTableView(QWidget* parent)
    : TnvcxGridDBTableView(parent, false)
{
}

// The bases are built before the members, so the focus link and the controller can already take
// the model from DataController().
TnvcxGridDBTableView::TnvcxGridDBTableView(QWidget* parent, bool showsBands)
    : TGuarded(parent)
    , TCustomGridView(static_cast<QWidget&>(*this))
    , FFocusLink(*this, DataController())
    , FController(*this)
    , FDrag(*this)
    , FHeader(new TGridHeader(*this, showsBands))
{
    setHorizontalHeader(FHeader);
    setVerticalHeader(new TRowIndicator(*this));
    setItemDelegate(new TGridCellDelegate(*this));
    setFrameShape(NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    connect(&DataController(), &TGridModel::ColumnsChanged, viewport(), qOverload<>(&QWidget::update));
    // Comes after the indicator is made and connected, so that it gets its resize mode from the
    // default options.
    SetOptions(FOptions);
    TnvSkinManager::AddSpecialControl(this);
}

TnvcxGridDBTableView* TnvcxGridDBTableView::Of(const TCustomEdit& editor)
{
    return qobject_cast<TnvcxGridDBTableView*>(editor.SiteView());
}

TGridColumn* TnvcxGridDBTableView::ColumnOf(const TCustomEdit& editor)
{
    // An editor that stands in no cell has an invalid index without a model, which the cast turns
    // into null.
    const auto* model = qobject_cast<const TGridModel*>(editor.SiteCell().model());
    return model ? model->Columns().value(editor.SiteCell().column()) : nullptr;
}

void TnvcxGridDBTableView::SetOptions(const TTableViewOptions& options)
{
    FOptions = options;
    setSelectionMode(options.MultiSelect ? ExtendedSelection : SingleSelection);
    Q_EMIT SettingsChanged();
}

void TnvcxGridDBTableView::SetOption(bool TTableViewOptions::*option, bool value)
{
    FOptions.*option = value;
    // Goes through SetOptions so that the selection mode and the listeners follow every single
    // change.
    SetOptions(FOptions);
}

void TnvcxGridDBTableView::Loaded()
{
    // Set directly, because the SetOption call that follows announces both changes with one
    // signal.
    FOptions.HeaderEndEllipsis = true;
    SetOption(&TTableViewOptions::HeaderAutoHeight, false);
}

void TnvcxGridDBTableView::ApplyBestFit(TGridColumn* column)
{
    constexpr int rowsAround = 100;
    const TGridModel& model = DataController();
    // Measures at most 300 rows, from 100 above the topmost one shown: with row 250 at the top of
    // 1000, rows 150 to 449. In an empty table rowAt gives -1, both limits become 0, and the
    // caption and any summary alone decide the width.
    const int first = std::max(0, rowAt(0) - rowsAround);
    const int end = std::min(model.rowCount(), first + 3 * rowsAround);
    for (TGridColumn* fitted : column ? TGridColumns{column} : model.VisibleColumns()) {
        int width = FHeader->CaptionWidth(*fitted);
        if (FOptions.Footer)
            width = std::max(width, fontMetrics().horizontalAdvance(model.SummaryText(*fitted)) + 3 * GridTextMargin);
        for (int row = first; row < end; ++row) {
            const int textWidth = fontMetrics().horizontalAdvance(model.Text(model.Row(row), *fitted));
            width = std::max(width, textWidth + 3 * GridTextMargin);
        }
        fitted->SetWidth(std::min(width, MaxBestFitWidth));
    }
}

void TnvcxGridDBTableView::LookChanged()
{
    TCustomGridView::LookChanged();
    // The row height follows the font: text 16 high gives rows of 22. The signal below makes the
    // panels take their heights from the new look as well.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
    viewport()->update();
    Q_EMIT SettingsChanged();
}

// The viewport's events do not pass through event().
bool TnvcxGridDBTableView::viewportEvent(QEvent* event)
{
    // Stays true if Guarded returns without the handler having finished, so that the event then
    // counts as dealt with.
    bool handled = true;
    Guarded([&] { handled = QTableView::viewportEvent(event); });
    return handled;
}

void TnvcxGridDBTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    PaintEmptyText(*viewport());
    QPainter painter(viewport());
    const int end = DataController().rowCount();
    // Runs after the base class, whose cells these rows must cover. It visits just the rows in
    // sight, from the topmost to the first that begins below the viewport.
    for (int row = std::max(0, rowAt(0)); row < end && rowViewportPosition(row) < viewport()->height(); ++row)
        PaintWideRow(painter, row);
}

void TnvcxGridDBTableView::PaintWideRow(QPainter& painter, int index) const
{
    const TGridModel& model = DataController();
    const TGridRow row = model.Row(index);
    if (row.Kind != rkGroup && row.Kind != rkNewItem)
        return;
    // As wide as all the columns together and shifted by the scrolling: with an offset of 50 the
    // bar starts at -50, so its text moves along with the cells.
    const QRect bounds(-horizontalOffset(), rowViewportPosition(index), FHeader->length(), rowHeight(index));
    TGridStyle style = row.Kind == rkGroup ? Look().Group : TGridStyle{Look().Background, clGrayText, font()};
    // The focus overrides the colours of both kinds of row but keeps their font.
    if (index == model.FocusedRow())
        style = {Look().Selection.Color, Look().Selection.TextColor, style.Font};
    painter.fillRect(bounds, ToQColor(style.Color));
    DrawHairlines(painter, bounds, Qt::RightEdge | Qt::BottomEdge, ToQColor(Look().GridLineColor));
    UseGridStyle(painter, style);
    if (row.Kind == rkNewItem) {
        DrawGridText(painter, bounds, ControlText(u"Click here to add a new row"), Qt::AlignHCenter);
        return;
    }
    const TGridGroup& group = model.Group(row);
    // Level 0 has its arrow centred at 8 and its caption from 16; level 1 has them at 24 and 32.
    // IsOnExpander relies on these 16-pixel steps.
    const int indent = (group.Level + 1) * GroupIndent;
    DrawGridArrow(painter, QPointF(bounds.left() + indent - GroupIndent / 2.0, QRectF(bounds).center().y()),
        model.IsExpanded(row) ? Qt::DownArrow : Qt::RightArrow);
    DrawGridText(
        painter, bounds.adjusted(indent, 0, 0, 0), u"%1 (%2)"_s.arg(group.Caption, QString::number(group.Count)));
}

void TnvcxGridDBTableView::keyPressEvent(QKeyEvent* event)
{
    // Key events arrive accepted, so this is cleared first; from here on, accepted means that a
    // handler used the key.
    event->ignore();
    if (OnKeyDown)
        OnKeyDown(*event);
    if (!event->isAccepted())
        FController.KeyDown(*event);
    if (event->isAccepted())
        return;
    QTableView::keyPressEvent(event);
    FFocusLink.Follow();
}

bool TnvcxGridDBTableView::IsOnExpander(const QPoint& point) const
{
    const TGridRow row = DataController().Row(rowAt(point.y()));
    // Adds the scroll offset back and divides by the step: at level 1 the positions 16 to 31 give
    // 1 and hit the arrow. Only a group row may be asked for its group, hence the order of the
    // tests.
    return row.Kind == rkGroup && (point.x() + horizontalOffset()) / GroupIndent == DataController().Group(row).Level;
}

void TnvcxGridDBTableView::mousePressEvent(QMouseEvent* event)
{
    // Needed for a click on the row that is already focused, where no change of row would end the
    // search.
    FController.EndSearch();
    QTableView::mousePressEvent(event);
    // Must come before ToggleFocusedGroup, which folds the focused row and knows nothing of the
    // point clicked.
    FFocusLink.Follow();
    if (event->button() != Qt::LeftButton)
        return;
    if (IsOnExpander(event->pos()))
        FController.ToggleFocusedGroup();
    else if (FOptions.DragCells && indexAt(event->pos()).isValid())
        FDrag.Arm(event->globalPosition().toPoint());
}

void TnvcxGridDBTableView::mouseMoveEvent(QMouseEvent* event)
{
    // Also after a drag was given up, so that the focus stays on its cell.
    if (FOptions.DragCells && event->buttons().testFlag(Qt::LeftButton))
        FDrag.MoveTo(event->globalPosition().toPoint());
    else
        QTableView::mouseMoveEvent(event);
}

void TnvcxGridDBTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    FDrag.Disarm();
}

void TnvcxGridDBTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->pos());
    const TGridRow row = DataController().Row(cell.row());
    const bool isOnFocusedRow = event->button() == Qt::LeftButton && cell.row() == DataController().FocusedRow();
    // The second press of a double click comes here and not to mousePressEvent. On the arrow it
    // therefore undoes the first press, as two single clicks would; elsewhere on a group row it
    // toggles once.
    if (isOnFocusedRow && row.Kind == rkGroup)
        FController.ToggleFocusedGroup();
    else if (isOnFocusedRow && row.IsData() && OnCellDblClick)
        OnCellDblClick(*DataController().Columns()[cell.column()]);
    else
        QTableView::mouseDoubleClickEvent(event);
}

} // namespace korvale
