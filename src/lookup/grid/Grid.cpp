// The grid's columns and rows. GridInput.cpp has its keys, its mouse and its sorting.

#include "lookup/grid/Grid.h"

#include "controls/base/Painting.h"
#include "controls/skin/SkinDefaults.h"
#include "lookup/grid/GridHeader.h"
#include "lookup/grid/GridModel.h"
#include "lookup/grid/GridPainter.h"
#include "lookup/settings/Lookup.h"
#include "platform/Literals.h"
#include "platform/Text.h"

#include <QPainter>
#include <QScrollBar>

namespace korvale {

namespace {

constexpr int MaxAnnouncedRows = 300000;
constexpr int HeaderPadding = 2;

QList<TVoInternalColumnInfo> ColumnInfosOf(const TVoDataSourceInfo& dataSource)
{
    const TVoDataSourceColumns& columns = dataSource.Columns;
    QList<TVoInternalColumnInfo> infos;
    for (int index = 0; index < columns.FieldNameCount(); ++index) {
        const QString fieldName = columns.GetFieldName(index);
        infos.append({fieldName, columns.GetDisplayName(index), columns.GetDisplayFormat(index),
            columns.GetNullValue(index), dataSource.IsSearchField(dataSource.MapFieldName(fieldName))});
    }
    return infos;
}

QFont FontOf(const QString& name, int size)
{
    QFont font;
    SetFontName(font, name);
    font.setPointSize(size);
    return font;
}

} // namespace

TVoGrid::TVoGrid(TnvVoLookup& lookup)
    : FLookup(lookup)
    , FModel(new TVoGridModel(lookup.DataProvider(), this))
{
    setObjectName(u"LookupGrid"_s);
    setHorizontalHeader(new TVoGridHeader(*this));
    setItemDelegate(new TVoGridPainter(*this));
    setModel(FModel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    // The painter marks the current row, and draws the lines.
    setSelectionMode(NoSelection);
    setShowGrid(false);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAutoScroll(false);
    setMouseTracking(true);
    SetDetached(false);
}

TVoGrid::~TVoGrid()
{
    FLookup.DetachFromGrid();
}

void TVoGrid::SetDetached(bool detached)
{
    FIsDetached = detached;
    setFocusPolicy(detached ? Qt::StrongFocus : Qt::NoFocus);
    setFrameShape(detached ? StyledPanel : NoFrame);
    InitHeaderHeight();
}

void TVoGrid::InitHeaderHeight()
{
    const TnvSkinDefaults& defaults = SkinDefaults();
    setFont(FontOf(defaults.FFontName, defaults.FFontSize));
    horizontalHeader()->setFont(FontOf(defaults.FFontNameHeader, defaults.FFontSizeHeader));
    if (GetRowHeight() != HeaderHeight())
        verticalHeader()->setDefaultSectionSize(HeaderHeight());
}

void TVoGrid::SetColumns(const TVoDataSourceInfo* dataSource)
{
    const TVoDataSourceInfo none;
    const TVoDataSourceInfo& source = dataSource ? *dataSource : none;
    FModel->SetColumns(ColumnInfosOf(source));
    viewport()->update();
    if (source.Name == FSourceName && source.Columns == FSourceColumns)
        return;

    FSourceName = source.Name;
    FSourceColumns = source.Columns;
    FSortColumns.Clear();
    QHeaderView& header = *horizontalHeader();
    for (int column = 0; column < ColumnCount(); ++column) {
        header.moveSection(header.visualIndex(column), column);
        header.resizeSection(column, std::max(header.minimumSectionSize(), source.Columns.GetWidth(column)));
    }
}

int TVoGrid::ColumnCount() const
{
    return FModel->columnCount();
}

const TVoInternalColumnInfo& TVoGrid::ColumnInfo(int column) const
{
    return FModel->Columns().at(column);
}

int TVoGrid::GetColumnIndexByFieldName(const QString& fieldName) const
{
    const QString bareName = fieldName.mid(fieldName.indexOf(u'.') + 1);
    for (int column = 0; column < ColumnCount(); ++column) {
        if (SameText(ColumnInfo(column).FieldName, bareName))
            return column;
    }
    return -1;
}

QString TVoGrid::GetFieldNameByColumnIndex(int column) const
{
    return FModel->Columns().value(column).FieldName;
}

int TVoGrid::ClientWidth() const
{
    // The viewport follows a change of the rows only later.
    const bool scrolls = NodeCount() > (contentsRect().height() - HeaderHeight()) / GetRowHeight();
    return contentsRect().width() - (scrolls ? verticalScrollBar()->sizeHint().width() : 0);
}

int TVoGrid::GetRequiredAutoWidth() const
{
    return width() + horizontalHeader()->length() - ClientWidth();
}

void TVoGrid::AutoResizeColumns(int clientWidth)
{
    const int count = ColumnCount();
    if (count == 0 || NodeCount() == 0)
        return;
    QHeaderView& header = *horizontalHeader();
    const int spare = (clientWidth > 0 ? clientWidth : ClientWidth()) - header.length();
    for (int column = 0; column < count; ++column) {
        const int share = spare / count + (column == count - 1 ? spare % count : 0);
        header.resizeSection(column, std::max(header.minimumSectionSize(), header.sectionSize(column) + share));
    }
}

int TVoGrid::NodeCount() const
{
    return FModel->rowCount();
}

int TVoGrid::GetRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

int TVoGrid::HeaderHeight() const
{
    return horizontalHeader()->fontMetrics().height() + HeaderPadding;
}

int TVoGrid::PageSize() const
{
    return std::max(1, viewport()->height() / GetRowHeight());
}

QRgb TVoGrid::GridLineColor() const
{
    QStyleOption option;
    option.initFrom(this);
    return QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
}

int TVoGrid::GetNodeAt(int x, int y) const
{
    return viewport()->rect().contains(x, y) ? rowAt(y) : NoNode;
}

void TVoGrid::SetActiveNode(int node)
{
    selectionModel()->setCurrentIndex(FModel->index(node, std::max(0, FocusedColumn())), QItemSelectionModel::NoUpdate);
}

void TVoGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update();
    if (current.isValid() && isVisible()) {
        const int offset = horizontalScrollBar()->value();
        scrollTo(current);
        if (!previous.isValid() || current.column() == previous.column())
            horizontalScrollBar()->setValue(offset);
    }
    if (const auto handler = OnScrollRow; handler && current.row() != previous.row())
        Guarded([&] { handler(*this, GetRecordByNode(current.row())); });
}

int TVoGrid::RecNoOf(int node) const
{
    return FModel->RecNoOf(node);
}

IVoRecord* TVoGrid::GetRecordByNode(int node) const
{
    TVoDataProvider& provider = FLookup.DataProvider();
    const int recNo = RecNoOf(node);
    return recNo > 0 && provider.MoveToRecord(recNo) == recNo ? &provider.Record() : nullptr;
}

TVoGridCell TVoGrid::GetCellValue(int node, int column) const
{
    return FModel->Cell(node, column);
}

void TVoGrid::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (ActiveNode() == NoNode || !ShowsFocus())
        return;
    QPainter painter(viewport());
    DrawFocusRect(painter,
        {-horizontalOffset(), rowViewportPosition(ActiveNode()), horizontalHeader()->length(), GetRowHeight()});
}

void TVoGrid::DataClearingNotification()
{
    SetActiveNode(NoNode);
    FModel->Clear();
    verticalScrollBar()->setValue(0);
}

void TVoGrid::DataStreamingStartNotification(int totalRows, int, bool)
{
    FModel->SetNodeCount(std::clamp(totalRows, 0, MaxAnnouncedRows));
    if (const auto handler = OnRowsAllocated)
        handler(*this);
}

void TVoGrid::DataFieldsAvailableNotification()
{
    FModel->ResolveFields();
}

void TVoGrid::DataStreamingEndNotification(int totalRows)
{
    FModel->SetNodeCount(std::clamp(totalRows, 0, NodeCount()));
}

void TVoGrid::DataAvailableNotification(int lastRowIndex, int rows, bool isSelectedRow)
{
    // A hibernating provider announces its one row, but not its fields again.
    if (lastRowIndex < rows)
        FModel->ResolveFields();
    FModel->AddArrivedRows(lastRowIndex, rows, isSelectedRow && !FIsDetached);
    const int firstRowIndex = lastRowIndex - rows + 1;
    const int top = verticalScrollBar()->value();
    if (firstRowIndex <= top + PageSize() && lastRowIndex >= top)
        viewport()->update();
    if (firstRowIndex <= 0 && FIsDetached && ActiveNode() == NoNode)
        SetActiveNode(0);
}

void TVoGrid::SyncSelectionToRecNo()
{
    const TVoDataProvider& provider = FLookup.DataProvider();
    SetActiveNode(provider.IsRecordAvailable(1) ? provider.GetRecNo() - 1 : NoNode);
    if (ActiveNode() <= 0)
        verticalScrollBar()->setValue(0);
    if (ActiveNode() == NoNode && !FIsResorting)
        horizontalScrollBar()->setValue(0);
}

} // namespace korvale
