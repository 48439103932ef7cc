/*
 * Shows the records of a lookup list as a table and hands the clicked one to the edit. The model
 * holds only record numbers, filtered by Load() and ordered by the sorted column, and reads the
 * cell values from the dataset when they are asked for. Since a row's place changes with filter
 * and sorting, the focus is passed in and out as a record number, with 0 for none. A model reset
 * loses the current row, so whoever loads or sorts has to set the focus again afterwards.
 */
#include "lookup/codelists/LookupDBGrid.h"

#include "controls/base/Painting.h"
#include "lookup/codelists/LookupListEdit.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace korvale {

namespace {

constexpr int RowPadding = 4;
constexpr int MeasuredRows = 100;

/// Draws the lines between the cells itself, and none through the selected row.
class TnvcxLookupGridPainter final : public QStyledItemDelegate {
public:
    TnvcxLookupGridPainter(TnvcxLookupDBGrid& grid, const TLookupListProperties& properties)
        : QStyledItemDelegate(&grid)
        , FGrid(grid)
        , FProperties(properties)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The selected row is drawn in the active colours even if another window has the keyboard.
        // Focus frame and hover are dropped, so the selection alone marks a row.
        cell.state = (cell.state | QStyle::State_Active) & ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        // The handler gets the record's index, not the row's: record 1 is index 0 wherever sorting
        // has put it. It runs before the drawing, so its changes to the cell take effect.
        if (FProperties.OnBeforeDrawCell)
            Guarded([&] { FProperties.OnBeforeDrawCell(FGrid, FGrid.RecNoAt(index.row()) - 1, index.column(), cell); });
        FGrid.style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, &FGrid);
        if (!cell.state.testFlag(QStyle::State_Selected)) {
            const QColor line = MixColors(cell.palette.color(QPalette::Text), cell.palette.color(QPalette::Base), 12);
            DrawHairlines(*painter, cell.rect, Qt::RightEdge | Qt::BottomEdge, line);
        }
    }

private:
    TnvcxLookupDBGrid& FGrid;
    const TLookupListProperties& FProperties;
};

} // namespace

class TnvcxLookupDBGrid::TModel final : public QAbstractTableModel {
public:
    TModel(const TLookupListProperties& properties, QObject* owner)
        : QAbstractTableModel(owner)
        , FProperties(properties)
    {
    }

    // Keeps the records whose text begins so, whatever the case: "ab" keeps "Abel" but not "Cab".
    // An empty beginning keeps them all.
    void Load(const QString& beginning)
    {
        QList<int> records;
        for (int recNo = 1, count = FProperties.RecordCount(); recNo <= count; ++recNo) {
            if (beginning.isEmpty() || FProperties.TextAt(recNo).startsWith(beginning, Qt::CaseInsensitive))
                records << recNo;
        }
        // The records are gathered before the reset begins, so an exception while reading them
        // leaves the model as it was. The sorted column outlives the reload, so the new rows come
        // in the order the user has chosen.
        beginResetModel();
        Columns = FProperties.ShownColumns();
        Records = records;
        Sort();
        endResetModel();
    }

    void ToggleSorting(int column)
    {
        beginResetModel();
        // std::exchange() gives the column sorted until now. A first click on column 2 compares -1
        // with 2 and sorts ascending, a second finds 2 and turns to descending, a third turns
        // back.
        IsDescending = std::exchange(SortColumn, column) == column && !IsDescending;
        Sort();
        endResetModel();
    }

    // Looks the field up anew on each call, so no pointer is kept that a closed list would leave
    // dangling. Null if the list is closed or lacks the field.
    TField* FieldOf(int column) const { return FProperties.ListField(Columns.value(column).FieldName); }

    QVariant ValueAt(int recNo, int column) const
    {
        const TField* field = FieldOf(column);
        return field ? field->DataSet().ValueAt(recNo, *field) : Null();
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(Records.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(Columns.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const TField* field = FieldOf(index.column());
        if (field && role == Qt::TextAlignmentRole)
            return (field->Alignment() | Qt::AlignVCenter).toInt();
        if (!field || role != Qt::DisplayRole)
            return {};
        try {
            return field->DataSet().DisplayTextAt(Records.value(index.row()), *field);
        } catch (...) {
            // A dialog would come back with every repaint.
            return ExceptionText(std::current_exception());
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const QString caption = Columns.value(section).Caption;
        return caption.isEmpty() && FieldOf(section) ? FieldOf(section)->DisplayLabel() : caption;
    }

    QList<TLookupListColumn> Columns;
    QList<int> Records;
    // -1 leaves the records in the order of the list.
    int SortColumn = -1;
    bool IsDescending = false;

private:
    void Sort()
    {
        if (SortColumn < 0)
            return;
        // Equal values keep the order they had before. Both directions compare strictly, because
        // std::stable_sort() needs false for equal elements; simply negating the ascending result
        // would break that.
        std::stable_sort(Records.begin(), Records.end(), [this](int left, int right) {
            const int order =
                CompareFieldValues(ValueAt(left, SortColumn), ValueAt(right, SortColumn), Qt::CaseInsensitive);
            return IsDescending ? order > 0 : order < 0;
        });
    }

    const TLookupListProperties& FProperties;
};

TnvcxLookupDBGrid::TnvcxLookupDBGrid(TLookupListEdit& edit)
    : FEdit(edit)
    , FModel(new TModel(edit.Properties(), this))
{
    setModel(FModel);
    setItemDelegate(new TnvcxLookupGridPainter(*this, edit.Properties()));
    setFrameShape(NoFrame);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    verticalHeader()->hide();
    // Lets SizeColumns() set the row height from the font alone, without a larger minimum of the
    // style getting in the way.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Limits how many rows sizeHintForColumn() measures, so a long list does not have to be read
    // through for its widths.
    horizontalHeader()->setResizeContentsPrecision(MeasuredRows);
    // QTableView selects a column when its caption is pressed. Here a caption only sorts.
    horizontalHeader()->disconnect(SIGNAL(sectionPressed(int)), this);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
        GuardedSlot<int>([this](int column) { SortBy(column); }));
    // The focus follows the mouse without a button being held, which is why mouse tracking is on.
    connect(this, &QTableView::entered, this, [this](const QModelIndex& index) { selectRow(index.row()); });
}

void TnvcxLookupDBGrid::Load(const QString& beginning)
{
    FModel->Load(beginning);
    // While the list is shown its columns keep their widths, so they do not jump as typing changes
    // the rows.
    if (!isVisible())
        SizeColumns();
}

void TnvcxLookupDBGrid::SizeColumns()
{
    // Applies the style's font first, as the row height and the widths are measured with it.
    ensurePolished();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + RowPadding);
    horizontalHeader()->setVisible(FEdit.Properties().ListOptions.ShowHeader);
    // A stretched last column would report the width of the view instead of its own, and
    // FColumnsWidth would be wrong. Stretching comes back once all widths are added up.
    horizontalHeader()->setStretchLastSection(false);
    FColumnsWidth = 0;
    for (int column = 0; column < FModel->Columns.size(); ++column) {
        const int given = FModel->Columns[column].Width;
        const int needed = std::max(sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
        // A width set for the column wins. Otherwise the wider of texts and caption gets the
        // padding on both sides: 50 pixels become 58.
        setColumnWidth(column, given > 0 ? given : needed + 2 * RowPadding);
        FColumnsWidth += columnWidth(column);
    }
    horizontalHeader()->setStretchLastSection(true);
}

void TnvcxLookupDBGrid::SortBy(int column)
{
    // Noted before the reset takes the current row away; the same record is then focused in its
    // new place.
    const int focused = FocusedRecNo();
    FModel->ToggleSorting(column);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, FModel->IsDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    SetFocusedRecNo(focused);
    // Called through a copy, so a handler may replace OnSortingChanged while it runs.
    if (const TEditEvent handler = FEdit.Properties().OnSortingChanged)
        handler(FEdit);
}

int TnvcxLookupDBGrid::RecNoAt(int row) const
{
    // A row outside the list, such as the -1 of an invalid index, gives 0, the number for none.
    return FModel->Records.value(row);
}

void TnvcxLookupDBGrid::SetFocusedRecNo(int recNo)
{
    // A record that is not listed, or 0, has no valid index, and then no row is current.
    selectionModel()->setCurrentIndex(FModel->index(int(FModel->Records.indexOf(recNo)), 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TnvcxLookupDBGrid::MoveFocusBy(int rows)
{
    // Stops at both ends: in a list of 10 rows, 7 down from row 8 is row 9. Without a current row
    // the count starts at -1, so one step down reaches the first. An empty list is left out
    // because std::clamp() needs a valid range.
    if (RowCount() > 0)
        SetFocusedRecNo(RecNoAt(std::clamp(currentIndex().row() + rows, 0, RowCount() - 1)));
}

QStringList TnvcxLookupDBGrid::FocusedValues() const
{
    QStringList values;
    // In the order of the shown columns; without a focused row the result is empty.
    for (int column = 0; FocusedRecNo() > 0 && column < FModel->Columns.size(); ++column)
        values << VarToStr(FModel->ValueAt(FocusedRecNo(), column));
    return values;
}

QSize TnvcxLookupDBGrid::sizeHint() const
{
    const TLookupListProperties& properties = FEdit.Properties();
    // An empty list still takes the height of one row. With 20 records and DropDownRows at 8 it
    // shows 8 and adds room for the scroll bar.
    const int rows = std::max(1, std::min(RowCount(), properties.DropDownRows));
    const int scrollBar = rows < RowCount() ? verticalScrollBar()->sizeHint().width() : 0;
    const int header = properties.ListOptions.ShowHeader ? horizontalHeader()->sizeHint().height() : 0;
    const bool fitsColumns = properties.DropDownAutoSize || FModel->Columns.size() > 1;
    // Width 0 makes no demand of its own, for a single column that need not fit its texts.
    return {fitsColumns ? FColumnsWidth + scrollBar : 0, header + rows * verticalHeader()->defaultSectionSize()};
}

// Also the release of the press that opened the list, if the mouse was dragged here.
void TnvcxLookupDBGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // The release also arrives here when the mouse has left the view during a drag. Outside, or
    // below the last row, the record is 0 and the list stays open.
    const int recNo = viewport()->rect().contains(event->pos()) ? RecNoAt(rowAt(event->pos().y())) : 0;
    if (recNo == 0 || event->button() != Qt::LeftButton)
        return;
    SetFocusedRecNo(recNo);
    Guarded([this] { FEdit.CloseUp(TCloseUpReason::crEnter); });
}

} // namespace korvale
