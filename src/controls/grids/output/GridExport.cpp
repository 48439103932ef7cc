/*
 * Writes a grid's visible columns and all its rows to an Excel workbook file. Each column gets a
 * number format from its field type and display mask, then each row is turned into values that
 * keep their type where the cell's text says nothing more. The sheet is complete in memory before
 * the file is written, so an error while collecting rows leaves an existing file as it was.
 */
#include "controls/grids/output/GridExport.h"

#include "controls/grids/data/GridModel.h"
#include "controls/grids/output/XlsWorkbook.h"
#include "platform/Files.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

namespace korvale {

using enum TFieldType;

namespace {

QString NumberFormatOf(const TGridColumn& column)
{
    const TFieldType type = column.Field() ? column.Field()->DataType() : ftUnknown;
    const QString mask = column.DisplayFormat();
    if (type == ftTime)
        return TXlsWorkbook::TimeFormat.toString();
    if (IsDateTimeType(type)) {
        // Without a mask, every type here but ftDate shows the time. With one, an "h" decides:
        // dd.mm.yyyy gives a date, dd.mm.yyyy hh:nn a date with time.
        const bool showsTime = mask.isEmpty() ? type != ftDate : mask.contains(u'h', Qt::CaseInsensitive);
        return (showsTime ? TXlsWorkbook::DateTimeFormat : TXlsWorkbook::DateFormat).toString();
    }
    // Only masks of digits and separators mean the same to Excel.
    const bool isPlain = std::ranges::all_of(mask, [](QChar letter) { return QStringView(u"#0.,").contains(letter); });
    // An empty mask would pass as plain, hence its own test. A mask such as #,##0.00 is kept,
    // while ,0.00 is not and leaves the choice to the line below.
    if (IsNumericType(type) && !mask.isEmpty() && isPlain && !mask.startsWith(u','))
        return mask;
    return ValueKindOf(type) == TValueKind::vkCurrency ? u"#,##0.00"_s : QString();
}

QVariant ExportedValue(const TGridModel& model, const TGridRow& row, const TGridColumn& column)
{
    if (row.Kind == TGridRowKind::rkGroupFooter)
        return model.SummaryValue(column, row);
    const QVariant value = model.Value(row, column);
    if (VarIsNull(value) || VarIsDate(value) || VarIsFloat(value) || VarType(value) == varBoolean)
        return value;
    // An editor may show a name in the place of a code.
    const bool isText = !VarIsOrdinal(value) || (column.Properties() && column.FormatValue(value) != VarToStr(value));
    return isText ? model.Text(row, column) : value;
}

} // namespace

void ExportGridToExcel(const QString& fileName, TGridModel& model)
{
    const TGridColumns columns = model.VisibleColumns();
    QList<TXlsColumn> sheetColumns;
    for (const TGridColumn* column : columns)
        sheetColumns.append({column->Caption(), column->Width(), NumberFormatOf(*column)});

    TXlsWorkbook workbook(sheetColumns);
    for (const TGridRow& row : model.AllRows()) {
        QVariantList values;
        // A group row has a single value, its caption, which lands in the first column.
        if (row.Kind == TGridRowKind::rkGroup) {
            values.append(model.Group(row).Caption);
        } else {
            for (const TGridColumn* column : columns)
                values.append(ExportedValue(model, row, *column));
        }
        workbook.AddRow(values, !row.IsData());
    }
    WriteWholeFile(fileName, workbook.ToBytes());
}

} // namespace korvale
