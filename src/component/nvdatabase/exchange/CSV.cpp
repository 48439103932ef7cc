// TnvCSV, and the operations of TdbFunctions on delimited text.

#include "component/nvdatabase/exchange/CSV.h"

#include "common/lib/Convert.h"
#include "component/nvdatabase/exchange/Transfer.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "platform/DateTimeText.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Scanner.h"
#include "platform/Text.h"
#include "platform/Variant.h"
#include "platform/Windows1250.h"

#include <QBuffer>

namespace korvale {

namespace {

constexpr QChar Quote = u'\'';
constexpr QStringView NullText = u"NULL";
constexpr QStringView HeaderMark = u"<header>";

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

/// One value as it is written, so with its quotes, which tell a text from a Null.
QString TakeCell(TScanner& scanner, QChar delimiter)
{
    // A delimiter or line break ends an unquoted cell only; within quotes both belong to the
    // value.
    const auto endsCell = [&](QChar c) { return c == delimiter || IsLineBreak(c); };
    const QStringView start = scanner.Rest();
    if (scanner.Peek() != Quote)
        return scanner.TakeWhile(std::not_fn(endsCell)).toString();

    // Each turn takes one quoted stretch. A doubled quote closes one stretch and opens the next,
    // so 'it''s' takes two turns and is returned whole, quotes included.
    while (scanner.Skip(Quote)) {
        scanner.TakeWhile([](QChar c) { return c != Quote; });
        if (!scanner.Skip(Quote))
            throw EConvertError(u"a quoted text is not closed"_s);
    }
    if (!scanner.AtEnd() && !endsCell(scanner.Peek()))
        throw EConvertError(u"a quoted text is not followed by the delimiter"_s);
    return start.chopped(scanner.Rest().size()).toString();
}

QStringList TakeLine(TScanner& scanner, QChar delimiter)
{
    QStringList cells;
    // Runs at least once, so a line always has a first cell, which HeaderColumns relies on. A
    // trailing delimiter adds an empty cell: "1;" gives "1" and "". The line break itself is left
    // for ReadLines.
    do {
        cells << TakeCell(scanner, delimiter);
    } while (scanner.Skip(delimiter));
    return cells;
}

QList<QStringList> ReadLines(const QString& fileName, QChar delimiter)
{
    const QString text = DecodeText(ReadWholeFile(fileName));
    QList<QStringList> lines;
    TScanner scanner(text);
    try {
        // Skips runs of line breaks, so CR LF counts as one break and blank lines vanish. The
        // number in the error message therefore counts lines with content, and a quoted value that
        // spans several lines counts as part of one.
        for (scanner.TakeWhile(IsLineBreak); !scanner.AtEnd(); scanner.TakeWhile(IsLineBreak))
            lines << TakeLine(scanner, delimiter);
    } catch (const EConvertError& error) {
        FailImport(fileName, Format(u"in line %d %s", lines.size() + 1, error.Message()));
    }
    return lines;
}

/// The columns that a first line names, if it is a header.
std::optional<QStringList> HeaderColumns(const QStringList& cells, const TDataSet& dataSet)
{
    QStringList names;
    for (const QString& cell : cells)
        names << DequotedStr(cell, Quote);
    // The first record may well hold a text that is also a field's name.
    const bool isFirstRecord = cells.first() == u"1";
    const bool namesField = std::ranges::any_of(names, [&](const QString& name) { return dataSet.FindField(name); });
    if (names.first().startsWith(HeaderMark) || (namesField && !isFirstRecord))
        return names;
    return std::nullopt;
}

QStringList ColumnsByPosition(const QList<QStringList>& lines, const TDataSet& dataSet, const QString& fileName)
{
    // The empty name in front stands for the record number, which belongs to no field. That is why
    // the message subtracts one from both counts.
    const QStringList columns = QStringList{QString()} + dataSet.Fields().FieldNames();
    // All lines are checked before the first record is appended, so a misfit leaves the dataset as
    // it was. No header was removed in this case, so the index agrees with the count in ReadLines.
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (lines[index].size() != columns.size()) {
            FailImport(fileName,
                Format(u"line %d has %d values for %d fields", index + 1, lines[index].size() - 1, columns.size() - 1));
        }
    }
    return columns;
}

void AppendCells(const QStringList& cells, TDataSet& dataSet, const QStringList& columns)
{
    if (cells.size() != columns.size())
        return;
    AppendFilled(dataSet, [&] {
        for (qsizetype index = 0; index < cells.size(); ++index) {
            // A column without a field to fill, such as the record number, is passed over.
            if (TField* field = FieldToFill(dataSet, columns[index]))
                TdbFunctions::TextToDatasetField(cells[index], *field, Quote);
        }
    });
}

QString CellText(const TField& field, QChar delimiter)
{
    const QString text = TdbFunctions::DatasetFieldToText(field, Quote);
    if (field.IsNull() || IsStringType(field.DataType()))
        return text;
    // Left bare, such a value would be read back as Null or split in two. With a comma as the
    // delimiter, the number 1,5 is written as '1,5'.
    const bool isAmbiguous = text.isEmpty() || text == NullText
        || std::ranges::any_of(text, [&](QChar c) { return c == delimiter || c == Quote || IsLineBreak(c); });
    return isAmbiguous ? QuotedStr(text, Quote) : text;
}

QString EncodedBytes(const QByteArray& bytes)
{
    return TnvConvert::Encode(bytes.constData(), bytes.size());
}

/// The general form of 15 digits, or as many more as it takes to read back the same number.
QString FullFloatText(double value)
{
    // 0.1 reads back from 15 digits, whereas 0.1 + 0.2 needs 17 to give 0.30000000000000004. The
    // comparison is exact on purpose, and 17 digits are enough for every double, so the last form
    // needs no check.
    for (int precision = 15; precision < 17; ++precision) {
        const QString text = FloatToStrF(value, TFloatFormat::ffGeneral, precision, 0);
        if (TryStrToFloat(text) == value)
            return text;
    }
    return FloatToStrF(value, TFloatFormat::ffGeneral, 17, 0);
}

/// The long time format with the milliseconds after the seconds, so that a time with them looks like one without.
QString TimeWithMilliseconds(const TFormatSettings& settings)
{
    QString mask = settings.LongTimeFormat;
    const qsizetype seconds = mask.lastIndexOf(u's', -1, Qt::CaseInsensitive);
    if (seconds < 0)
        mask = u"hh:nn:ss"_s;
    // Inserted right after the last "s", so an AM/PM mark stays behind it: hh:nn:ss AM/PM becomes
    // hh:nn:ss"."zzz AM/PM with a point as the separator. The quotes make the separator literal. A
    // format without seconds is replaced first, and the milliseconds go at its end.
    return mask.insert(seconds < 0 ? mask.size() : seconds + 1, u"\""_s + settings.DecimalSeparator + u"\"zzz"_s);
}

/// The date, time or date-time text, with the milliseconds when there are any.
QString MomentText(const TField& field)
{
    const TDateTime moment = VarToDateTime(field.Value());
    if (field.DataType() == TFieldType::ftDate || moment.Time().msec() == 0)
        return field.AsString();
    const TFormatSettings settings = FormatSettings();
    const QString time = FormatDateTime(TimeWithMilliseconds(settings), moment, settings);
    return field.DataType() == TFieldType::ftTime ? time : DateToStr(moment, settings) + u' ' + time;
}

/// The text of a value that is not Null.
QString ValueText(const TField& field)
{
    if (field.IsDateTime())
        return MomentText(field);
    if (ValueKindOf(field.DataType()) == TValueKind::vkFloat)
        return FullFloatText(VarToFloat(field.Value()));
    return field.AsString();
}

} // namespace

TDataSet& TnvCSV::UsedDataset() const
{
    // The pointer is also null once the dataset has been destroyed, so a stale TnvCSV raises here
    // too.
    if (!Dataset)
        throw EDatabaseError(u"No dataset is given for the delimited text"_s);
    return *Dataset;
}

void TnvCSV::ExportDatsetToCSV() const
{
    TDataSet& dataSet = UsedDataset();
    QStringList lines;
    if (AddHeader)
        lines << HeaderMark.toString() + Delimiter + TdbFunctions::DatasetColumnNamesToText(dataSet, Delimiter);
    ForEachRecord(dataSet, [&] {
        lines << QString::number(dataSet.RecNo()) + Delimiter + TdbFunctions::DatasetRowToText(dataSet, Delimiter);
    });
    // Written after all records have been read, so an error while reading leaves an existing file
    // untouched.
    WriteWholeFile(FileName, EncodeWhole(JoinLines(lines)));
}

void TnvCSV::ImportDatasetFromCSV() const
{
    TDataSet& dataSet = UsedDataset();
    QList<QStringList> lines = ReadLines(FileName, Delimiter);
    // An empty file, or one of line breaks alone, imports nothing and does not touch the dataset.
    if (lines.isEmpty())
        return;
    dataSet.CheckBrowseMode();
    const std::optional<QStringList> header = HeaderColumns(lines.first(), dataSet);
    if (header)
        lines.removeFirst();
    const QStringList columns = header ? *header : ColumnsByPosition(lines, dataSet, FileName);
    ImportRecords(dataSet, FileName, lines.size(), [&](qsizetype line) { AppendCells(lines[line], dataSet, columns); });
}

void TdbFunctions::ExportDatasetToTXT(TDataSet& dataSet, const QString& fileName, QChar delimiter)
{
    // AddHeader keeps its default, so the file has no header line and is read back by position.
    TnvCSV{&dataSet, fileName, delimiter}.ExportDatsetToCSV();
}

void TdbFunctions::ImportDatasetFromTxt(TDataSet& dataSet, const QString& fileName, QChar delimiter)
{
    TnvCSV{&dataSet, fileName, delimiter}.ImportDatasetFromCSV();
}

QString TdbFunctions::DatasetColumnNamesToText(const TDataSet& dataSet, QChar delimiter)
{
    QStringList names;
    for (const TField& field : dataSet.Fields())
        names << QuotedStr(field.FieldName(), Quote);
    return names.join(delimiter);
}

QString TdbFunctions::DatasetFieldToText(const TField& field, QChar quote)
{
    // Null is written without quotes, while a text that reads NULL gets them. TextToDatasetField
    // tells the two apart by this.
    if (field.IsNull())
        return NullText.toString();
    if (field.IsBlob())
        return EncodedBytes(field.AsBytes());
    return IsStringType(field.DataType()) ? QuotedStr(field.AsString(), quote) : ValueText(field);
}

QString TdbFunctions::DatasetRowToText(const TDataSet& dataSet, QChar delimiter)
{
    QStringList cells;
    for (const TField& field : dataSet.Fields())
        cells << CellText(field, delimiter);
    return cells.join(delimiter);
}

void TdbFunctions::TextToDatasetField(const QString& text, TField& field, QChar quote)
{
    // Tested before the quotes are removed: '' gives an empty text and 'NULL' the word itself,
    // while the bare forms clear the field.
    if (text.isEmpty() || text == NullText)
        field.Clear();
    else if (field.IsBlob())
        field.SetValue(DecodeBase64(DequotedStr(text, quote)));
    else
        field.SetValue(DequotedStr(text, quote));
}

void TdbFunctions::TextToDatasetRow(const QString& text, TDataSet& dataSet, QChar delimiter, const QStringList& columns)
{
    TScanner scanner(text);
    // Only the first line of the text is read. The row is dropped without an error unless
    // `columns` has one name for each cell.
    AppendCells(TakeLine(scanner, delimiter), dataSet, columns);
}

QString TdbFunctions::StreamToUUEncodedString(QIODevice& value)
{
    // Reads from the start wherever the stream stood. A sequential device cannot seek and is
    // refused.
    if (!value.isReadable() || !value.seek(0))
        throw EStreamError(u"The stream cannot be read from its start"_s);
    return EncodedBytes(value.readAll());
}

void TdbFunctions::UUEncodedStringToStream(const QString& text, QBuffer& value)
{
    // QBuffer ignores setData while it is open, so it is closed first. Reopened, it stands at its
    // first byte.
    value.close();
    value.setData(ToWindows1250(TnvConvert::Decode(text)));
    value.open(QIODevice::ReadWrite);
}

} // namespace korvale
