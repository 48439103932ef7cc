/*
 * Puts the rows of a table view on the clipboard, either through an Excel workbook or as delimited
 * text. OnKeyDown tries Excel first and falls back to text if Excel does not start or its copy
 * fails. Both ways take their rows from CopiedRows and run inside ReplaceClipboard, which turns
 * exceptions into a false result. The Excel application and the last workbook are kept between
 * copies.
 */
#include "controls/grids/output/CopyGridToClipboard.h"

#include "controls/grids/DisplayFormats.h"
#include "controls/grids/table/TableController.h"
#include "platform/Text.h"
#include "platform/Variant.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace korvale {

using enum TFieldType;

namespace {

/// The type by which a column's values are formatted; ftUnknown for those that are copied as plain text.
TFieldType CopiedType(const TGridColumn& column)
{
    // A column without a field counts as vkNone and so ends up as ftUnknown.
    switch (column.Field() ? ValueKindOf(column.Field()->DataType()) : TValueKind::vkNone) {
    case TValueKind::vkInteger:
        return ftInteger;
    case TValueKind::vkFloat:
        return ftFloat;
    case TValueKind::vkCurrency:
        return ftCurrency;
    case TValueKind::vkDateTime:
        return ftDateTime;
    default:
        return ftUnknown;
    }
}

std::vector<TGridRow> CopiedRows(const TnvcxGridTableController& controller)
{
    const TGridModel& model = controller.Model();
    std::vector<TGridRow> rows;
    for (const int index : controller.SelectedRows())
        rows.push_back(model.Row(index));
    // Without a selection the focused row stands in, but only if it holds data: a focused group
    // row alone gives no rows.
    if (rows.empty() && model.Row(model.FocusedRow()).IsData())
        rows.push_back(model.Row(model.FocusedRow()));
    return rows;
}

QString DelimitedText(
    const TnvcxGridTableController& controller, const QString& delimiter, const QString& lineBreak, QChar quote)
{
    const TGridModel& model = controller.Model();
    QStringList captions;
    QStringList masks;
    const TGridColumns columns = model.VisibleColumns();
    for (const TGridColumn* column : columns) {
        captions.append(column->Caption());
        // One mask per column, worked out once and then used by index for all the rows.
        masks.append(GetDisplayFormats()->FormatForFieldType(CopiedType(*column), {}));
    }
    QString text = captions.join(delimiter) + lineBreak;
    // Selected rows each end with a line break, whereas the focused row on its own is copied
    // without one.
    const QString rowEnd = controller.SelectedRows().isEmpty() ? QString() : lineBreak;
    for (const TGridRow& row : CopiedRows(controller)) {
        QStringList cells;
        // Only the cells are quoted, not the captions. Columns A and B with a tab and a double
        // quote give A, tab, B on the first line, then "1", tab, "2".
        for (qsizetype index = 0; index < columns.size(); ++index)
            cells.append(quote + FormatByMask(model.Value(row, *columns[index]), masks[index]) + quote);
        text += cells.join(delimiter) + rowEnd;
    }
    return text;
}

/// A date's display format in Excel's codes, which have "m" for the minutes, "0" for the thousandths, and only double
/// quotes around text.
QString ExcelDateTimeFormat(const QString& format)
{
    // For example, dd.mm.yyyy hh:nn:ss.zzz 'h' becomes dd.mm.yyyy hh:mm:ss.000 "h". Letters inside
    // quotes are not converted, and a quoted part ends only at the character that opened it.
    QString converted;
    QChar quote;
    for (const QChar character : format) {
        if (!quote.isNull()) {
            const bool ends = character == quote;
            converted += ends ? u'"' : character;
            if (ends)
                quote = QChar();
        } else if (character == u'\'' || character == u'"') {
            quote = character;
            converted += u'"';
        } else if (character.toLower() == u'n') {
            converted += u'm';
        } else {
            converted += character.toLower() == u'z' ? u'0' : character;
        }
    }
    return converted;
}

// Rows and columns count from 1, with the captions in row 1 and the data from row 2. The values go
// in as variants with a format beside them, not as formatted text.
void FillWorkbook(IExcelWorkbook& workbook, const TGridModel& model, const std::vector<TGridRow>& rows)
{
    const QString textFormat = u"@"_s;
    const auto formats = GetDisplayFormats();
    int columnNumber = 0;
    for (const TGridColumn* column : model.VisibleColumns()) {
        const TFieldType type = CopiedType(*column);
        QString format = formats->FormatForExcel(formats->FormatForFieldType(type, textFormat), type);
        if (type == ftDateTime)
            format = ExcelDateTimeFormat(format);
        int rowNumber = 1;
        workbook.SetCell(rowNumber, ++columnNumber, textFormat, column->Caption());
        for (const TGridRow& row : rows)
            workbook.SetCell(++rowNumber, columnNumber, format, model.Value(row, *column));
    }
    // Comes last, when all cells are filled. Three rows and two columns make a range of 4 by 2, as
    // the captions add a row.
    workbook.CopyRange(int(rows.size()) + 1, columnNumber);
}

// Clears the clipboard first, so that text left from an earlier copy cannot pass for success. The
// former content is therefore gone even when the copy fails.
template <typename TCopy>
bool ReplaceClipboard(TCopy copy)
{
    try {
        QGuiApplication::clipboard()->clear();
        copy();
        return !IsBlank(QGuiApplication::clipboard()->text());
    } catch (...) {
        return false;
    }
}

} // namespace

TnvCopyGridToClipboard::TnvCopyGridToClipboard(TExcelStarter startExcel)
    : FStartExcel(startExcel)
{
}

// Drops the workbook of the previous copy, then starts Excel if that has not been tried yet. A
// failed start is remembered, so later copies go straight to text instead of trying again.
bool TnvCopyGridToClipboard::PrepareExcel()
{
    FExcelWorkBookRef.reset();
    if (!FExcelApp && !FExcelAppFailed) {
        FExcelApp = FStartExcel();
        FExcelAppFailed = !FExcelApp;
    }
    return !FExcelAppFailed;
}

bool TnvCopyGridToClipboard::CopyToExcelAndBack(const TnvcxGridTableController& controller)
{
    // The workbook is stored in the member, not in a local, because it has to stay open after this
    // returns.
    return PrepareExcel() && ReplaceClipboard([&] {
        FExcelWorkBookRef = FExcelApp->AddWorkbook();
        FillWorkbook(*FExcelWorkBookRef, controller.Model(), CopiedRows(controller));
    });
}

bool TnvCopyGridToClipboard::CopyDelimited(
    const TnvcxGridTableController& controller, const QString& delimiter, const QString& lineBreak, QChar quote)
{
    return ReplaceClipboard(
        [&] { QGuiApplication::clipboard()->setText(DelimitedText(controller, delimiter, lineBreak, quote)); });
}

void TnvCopyGridToClipboard::OnKeyDown(const TnvcxGridTableController& controller, QKeyEvent& key)
{
    // The keypad modifier is ignored, so Ctrl+Insert works from the keypad too. A further
    // modifier, as in Ctrl+Shift+C, rules the key out.
    const bool isCopyKey = (key.key() == Qt::Key_C || key.key() == Qt::Key_Insert)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    // During editing the key is left alone, so that it can serve the editor's own text.
    if (!isCopyKey || controller.IsEditing())
        return;
    if (CopyToExcelAndBack(controller) || CopyDelimited(controller, u"\t"_s, LineBreak.toString(), u'"'))
        key.accept();
}

std::shared_ptr<InvCopyGridToClipboard> GetCopyGridToClipboard()
{
    static std::shared_ptr<InvCopyGridToClipboard> copier;
    if (!copier) {
        copier = std::make_shared<TnvCopyGridToClipboard>();
        // The routine runs when the application object is destroyed, earlier than the destruction
        // of statics. A caller that still holds the pointer keeps the copier, and Excel, alive
        // beyond that.
        qAddPostRoutine([] { copier.reset(); });
    }
    return copier;
}

} // namespace korvale
