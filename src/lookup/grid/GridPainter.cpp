/*
 * Paints a cell in layers: background, grid lines, text, and last the inverted match of the typed
 * text. PaintCell gets the content from the grid and the colours from PaintInfo, which settles
 * selection, pending state and the custom handler in that order. Nothing is cached between cells,
 * so a change of focus, active row or editor text shows with the next repaint.
 */
#include "lookup/grid/GridPainter.h"

#include "controls/base/Font.h"
#include "controls/base/Painting.h"
#include "lookup/combo/LookupComboBox.h"
#include "lookup/settings/Lookup.h"

#include <QPainter>

namespace korvale {

namespace {

constexpr int TextMargin = 2;
/// What a cell leaves free beyond that, so that its text stands under the header's caption.
constexpr int TextIndent = 2;

void DrawText(QPainter& painter, const QRect& bounds, const TVoGridCell& cell, TColor color)
{
    painter.setPen(ToQColor(color));
    const Qt::Alignment alignment = (cell.IsNumeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    painter.drawText(bounds, int(alignment) | Qt::TextSingleLine, cell.Text);
}

/// Where the first occurrence of `match` lies in the cell's text; empty without one.
QRectF MatchRect(const QFontMetricsF& metrics, const QRect& bounds, const TVoGridCell& cell, const QString& match)
{
    const qsizetype start = match.isEmpty() ? -1 : cell.Text.indexOf(match, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    // The origin has to follow the alignment in DrawText. A number 30 wide in bounds from 4 with a
    // width of 92 starts at 4 + 92 - 30 = 66.
    const qreal origin = bounds.left() + (cell.IsNumeric ? bounds.width() - metrics.horizontalAdvance(cell.Text) : 0);
    // Both edges are measured as prefixes of the whole text: for "va" in "Novak" they are the
    // widths of "No" and "Nova". A match that runs out of the cell is cut to its bounds.
    const qreal left = origin + metrics.horizontalAdvance(cell.Text.left(start));
    const qreal right = origin + metrics.horizontalAdvance(cell.Text.left(start + match.size()));
    const qreal top = QRectF(bounds).center().y() - metrics.height() / 2;
    return QRectF(left, top, right - left, metrics.height()).intersected(bounds);
}

} // namespace

TVoGridPainter::TVoGridPainter(TVoGrid& grid)
    : QStyledItemDelegate(&grid)
    , FGrid(grid)
{
}

void TVoGridPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Saved and restored outside the guarded call, so the next cell gets a clean painter even if
    // PaintCell ends early.
    painter->save();
    Guarded([&] { PaintCell(*painter, option.rect, index.row(), index.column()); });
    painter->restore();
}

void TVoGridPainter::PaintCell(QPainter& painter, const QRect& bounds, int node, int column) const
{
    const TVoGridCell cell = FGrid.GetCellValue(node, column);
    const TVoGridCellPaintInfo info = PaintInfo(cell, node, column);
    QFont font = FGrid.font();
    SetFontStyles(font, TFontStyles::fromInt(info.FontStyle));
    painter.setFont(font);
    painter.fillRect(bounds, ToQColor(info.BackColor));

    const QColor gridLine = QColor::fromRgba(FGrid.GridLineColor());
    DrawHairlines(painter, bounds, Qt::RightEdge, gridLine);
    DrawHairlines(painter, bounds, Qt::BottomEdge, cell.IsDistinct ? Qt::black : gridLine);

    const QRect text = bounds.adjusted(TextMargin + TextIndent, 0, -TextMargin - TextIndent, 0);
    DrawText(painter, text, cell, info.TextColor);
    // The metrics need the same font and device as the drawn text, or the marked area would drift
    // away from the letters.
    const QRectF match = MatchRect(QFontMetricsF(font, painter.device()), text, cell, TextToHighlight(cell, column));
    if (match.isEmpty())
        return;
    // Within the clip the area is filled with the text colour, and the whole text is drawn again
    // at the same place in the background colour. The letters therefore stay where they were, and
    // only the match appears inverted.
    painter.setClipRect(match, Qt::IntersectClip);
    painter.fillRect(match, ToQColor(info.TextColor));
    DrawText(painter, text, cell, info.BackColor);
}

TVoGridCellPaintInfo TVoGridPainter::PaintInfo(const TVoGridCell& cell, int node, int column) const
{
    // In a detached grid that has the focus, the focused cell stands out from its row.
    const bool isFocusedCell = FGrid.Detached() && FGrid.hasFocus() && column == FGrid.FocusedColumn();
    TVoGridCellPaintInfo info{
        .ColumnIndex = column,
        .FieldIndex = FGrid.ColumnInfo(column).FieldIndex,
        .BackColor = clWindow,
        .TextColor = NormalTextColor(),
        .FontStyle = cell.IsDistinct ? fsBold : 0,
        .IsSelected = node == FGrid.ActiveNode() && !isFocusedCell,
    };
    // The focused cell was excluded from IsSelected above, so it keeps the window colours while
    // the rest of its row is highlighted.
    if (info.IsSelected) {
        info.BackColor = FGrid.ShowsFocus() ? clHighlight : clBtnFace;
        info.TextColor = FGrid.ShowsFocus() ? clHighlightText : clWindowText;
    }
    // Comes after the selection, so that a pending row stays grey even when it is selected.
    if (cell.IsPending)
        info.TextColor = clGrayText;
    // The type is ftUnknown for a pending row and for a column without a field, so the handler is
    // not called for them and the record number below is not 0.
    if (FGrid.CustomBeforeGridCellPaint && cell.DataType != TFieldType::ftUnknown) {
        // The handler reads the painted row, but the host goes on reading the row that it was on.
        TVoDataProvider& provider = FGrid.Lookup().DataProvider();
        const TRecordPeek peek(provider.DataSet(), FGrid.RecNoOf(node));
        FGrid.CustomBeforeGridCellPaint(&FGrid, provider.Record(), info);
    }
    return info;
}

TColor TVoGridPainter::NormalTextColor() const
{
    const TVoCustomLookupComboBox* editor = FGrid.Lookup().Editor();
    return editor ? editor->EffectiveStyle(TEditState::esFocused).TextColor.value_or(clWindowText) : clWindowText;
}

QString TVoGridPainter::TextToHighlight(const TVoGridCell& cell, int column) const
{
    const TnvVoLookup& lookup = FGrid.Lookup();
    const bool isWanted = lookup.MatchHighlight && lookup.MatchMode == TVoMatchMode::mmAnywhere
        && FGrid.DroppedDownByUserTyping && lookup.Editor();
    const bool canMatch = FGrid.ColumnInfo(column).IsSearchColumn && !cell.IsDistinct && !cell.IsPending;
    // An empty string makes MatchRect return an empty rectangle, and PaintCell then stops after
    // the plain text.
    return isWanted && canMatch ? lookup.Editor()->Text() : QString();
}

} // namespace korvale
