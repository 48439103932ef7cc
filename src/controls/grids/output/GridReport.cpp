/*
 * Prints a grid as a table over as many pages as it needs, with a preview. The constructor takes
 * the columns and rows from the model, which must outlive the report. Preview sets up the page and
 * lets the dialog call Print, which scales the layout to the paper, splits the rows into pages and
 * has PrintPage draw them. SetEmphasis sets the font and fill that the boxes drawn after it use,
 * so it has to be called before them.
 */
#include "controls/grids/output/GridReport.h"

#include "controls/base/EventGuard.h"
#include "controls/grids/views/GridLook.h"
#include "controls/skin/SkinDefaults.h"
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace korvale {

namespace {

// The report is laid out in the screen's pixels, in which the columns have their widths.
constexpr double PixelsPerInch = 96;
constexpr int RowHeight = 19;
constexpr int FontHeightInPixels = 12;
// The total of column widths, in pixels, above which the page is turned to landscape.
constexpr int WidestStanding = 850;
constexpr int GroupIndent = 12;
constexpr qreal MarginInMillimetres = 13;

void PrintBox(QPainter& painter, const QRect& bounds, const QString& text, Qt::Alignment alignment, int indent = 0)
{
    // Grey is for the border only. The pen goes back to black for the text, and the fill is
    // whatever brush SetEmphasis left.
    painter.setPen(QPen(Qt::gray, 0.5));
    painter.drawRect(bounds);
    painter.setPen(Qt::black);
    DrawGridText(painter, bounds.adjusted(indent, 0, 0, 0), text, alignment);
}

void SetEmphasis(QPainter& painter, bool emphasised)
{
    QFont font = SkinDefaults().Font(TnvSkinFontGroup::sfgEdit);
    // A size in pixels is scaled by the painter along with the rows, so text fits its row at any
    // printer resolution.
    font.setPixelSize(FontHeightInPixels);
    font.setBold(emphasised);
    painter.setFont(font);
    painter.setBrush(emphasised ? QBrush(QColor(230, 230, 230)) : QBrush());
}

} // namespace

TGridReport::TGridReport(TGridModel& model, bool footer)
    : FModel(model)
    , FColumns(model.VisibleColumns())
    , FRows(model.AllRows())
{
    // An empty row at the end stands for the footer. CellText knows it by its kind, rkNone, and
    // gives the column's total.
    if (footer)
        FRows.emplace_back();
}

QString TGridReport::CellText(const TGridRow& row, const TGridColumn& column) const
{
    if (row.Kind == TGridRowKind::rkNone)
        return FModel.SummaryText(column);
    const QVariant value = FModel.Value(row, column);
    // A plain boolean column prints as yes or no in words; one with an editor keeps the editor's
    // text.
    if (VarType(value) == varBoolean && !column.Properties())
        return VarToBool(value) ? u"Da"_s : u"Ne"_s;
    return FModel.Text(row, column);
}

int TGridReport::TableWidth() const
{
    int width = 0;
    for (const TGridColumn* column : FColumns)
        width += column->Width();
    return width;
}

void TGridReport::SetUpPage(QPrinter& printer) const
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(TableWidth() > WidestStanding ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF() + MarginInMillimetres, QPageLayout::Millimeter);
}

void TGridReport::Print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw EInvalidOperation(u"Tiskanja ni mogoče začeti."_s);
    const QSizeF paper = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // Screen size is the upper limit, and a wide table shrinks to the paper. At 600 dpi the limit
    // is 6.25, but a table of 799 pixels on paper 4000 wide gets 4000 / 800 = 5. The extra pixel
    // leaves room for the right border and avoids dividing by zero without columns.
    const double scale = std::min(printer.resolution() / PixelsPerInch, paper.width() / (TableWidth() + 1));
    const QSize page = (paper / scale).toSize();
    painter.scale(scale, scale);

    // One row's room goes to the captions, and one to the page number.
    const auto rowsPerPage = size_t(std::max(1, page.height() / RowHeight - 2));
    const int pageCount = std::max(1, int((FRows.size() + rowsPerPage - 1) / rowsPerPage));
    const QPageRanges wanted = printer.pageRanges();
    bool isFirst = true;
    for (int number = 1; number <= pageCount; ++number) {
        // No ranges means all pages. Skipped pages still count, so the printed ones keep their
        // numbers.
        if (!wanted.isEmpty() && !wanted.contains(number))
            continue;
        // Starting the painter has already opened the first sheet, so a new one is requested only
        // from the second printed page on.
        if (!std::exchange(isFirst, false) && !printer.newPage())
            throw EInvalidOperation(u"Tiskanje je bilo prekinjeno."_s);
        const auto rest = std::span(FRows).subspan(size_t(number - 1) * rowsPerPage);
        PrintPage(painter, rest.first(std::min(rowsPerPage, rest.size())));
        // The last row may have been a group or footer, whose bold font would otherwise carry over
        // to the page number.
        SetEmphasis(painter, false);
        DrawGridText(painter, QRect(0, page.height() - RowHeight, page.width(), RowHeight),
            u"Stran %1 od %2"_s.arg(number).arg(pageCount), Qt::AlignRight);
    }
}

void TGridReport::PrintPage(QPainter& painter, std::span<const TGridRow> rows) const
{
    SetEmphasis(painter, true);
    PrintCells(painter, 0, &TGridColumn::Caption);
    int top = 0;
    for (const TGridRow& row : rows) {
        // Moves down before drawing, because the captions occupy the top row.
        top += RowHeight;
        SetEmphasis(painter, !row.IsData());
        if (row.Kind == TGridRowKind::rkGroup) {
            const TGridGroup& group = FModel.Group(row);
            // A group's box spans the whole table, and only its text is indented: level 2 starts
            // 24 pixels in.
            PrintBox(
                painter, {0, top, TableWidth(), RowHeight}, group.Caption, Qt::AlignLeft, group.Level * GroupIndent);
        } else {
            PrintCells(painter, top, [&](const TGridColumn& column) { return CellText(row, column); });
        }
    }
}

void TGridReport::PrintCells(QPainter& painter, int top, const std::function<QString(const TGridColumn&)>& textOf) const
{
    int left = 0;
    for (const TGridColumn* column : FColumns) {
        PrintBox(painter, {left, top, column->Width(), RowHeight}, textOf(*column), column->Alignment());
        left += column->Width();
    }
}

void TGridReport::Preview(QWidget* owner) const
{
    QPrinter printer(QPrinter::HighResolution);
    SetUpPage(printer);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.resize(900, 700);
    // The dialog may ask for the pages repeatedly, for instance after a change of page setup.
    // Print allows that, as it changes nothing in the report and makes its own painter each time.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        GuardedSlot<QPrinter*>([this](QPrinter* target) { Print(*target); }));
    dialog.exec();
}

} // namespace korvale
