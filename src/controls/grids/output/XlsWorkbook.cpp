/*
 * Builds a binary Excel workbook in memory as a run of records: a type, a length and data. AddRow
 * turns values into finished cell records straight away and appends them to the last sheet, while
 * texts go to a table that all sheets share and the cells refer to by index. ToBytes later puts
 * the fonts, formats, sheet list and text table before the sheets and wraps the stream in a
 * compound file. Cell and FormatRecords must agree on how cell formats are numbered, as must
 * StringIndex and StringTable on the order of texts.
 */
#include "controls/grids/output/XlsWorkbook.h"

#include "controls/grids/output/CompoundFile.h"
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

#include <bit>
#include <cmath>

namespace korvale {

namespace {

enum class TRecordId : quint16 {
    Eof = 0x000A,
    Date1904 = 0x0022,
    Font = 0x0031,
    Continue = 0x003C,
    Window1 = 0x003D,
    CodePage = 0x0042,
    ColInfo = 0x007D,
    BoundSheet = 0x0085,
    Xf = 0x00E0,
    Sst = 0x00FC,
    LabelSst = 0x00FD,
    Dimensions = 0x0200,
    Number = 0x0203,
    BoolErr = 0x0205,
    Window2 = 0x023E,
    Style = 0x0293,
    Format = 0x041E,
    Bof = 0x0809,
};

constexpr int MaxRows = 65'536;
constexpr int MaxColumns = 256;
constexpr int MaxTextLength = 32'767;
// Bytes of data in one record, without the four bytes of type and length before them. StringTable
// splits its data to stay within this.
constexpr qsizetype MaxRecordSize = 8224;
constexpr quint8 WideCharacters = 1;
// An index into the fonts in the order in which FormatRecords writes them: plain first, bold
// second.
constexpr int BoldFont = 1;
constexpr int StyleXfCount = 15;
constexpr int DefaultXf = StyleXfCount;
constexpr int FirstCustomFormat = 164;

QByteArray Record(TRecordId id, const QByteArray& data = {})
{
    return PackNumbers(quint16(id), quint16(data.size())) + data;
}

QByteArray Words(auto... words)
{
    return PackNumbers(quint16(words)...);
}

// TLength is the width of the length field, which differs by record: one byte for font and sheet
// names, two for number formats. The length counts UTF-16 units, not bytes.
template <typename TLength>
QByteArray CountedText(const QString& text)
{
    return PackNumbers(TLength(text.size()), WideCharacters) + PackText(text);
}

QByteArray BeginSubstream(bool isSheet)
{
    return Record(TRecordId::Bof, Words(0x0600, isSheet ? 0x0010 : 0x0005, 0x0DBB, 0x07CC) + PackNumbers(0U, 6U));
}

QByteArray FontRecord(bool bold)
{
    constexpr int tenPoints = 200;
    constexpr int automaticColor = 0x7FFF;
    return Record(TRecordId::Font,
        Words(tenPoints, 0, automaticColor, bold ? 700 : 400, 0, 0, 0) + CountedText<quint8>(u"Arial"_s));
}

// Locked, aligned to the bottom, without borders or fill.
QByteArray XfRecord(int font, int format, bool isStyle = false)
{
    return Record(TRecordId::Xf,
        Words(font, format, isStyle ? 0xFFF5 : 0x0001, 0x0020, isStyle ? 0 : 0x0C00, 0, 0, 0, 0, 0x20C0));
}

std::optional<int> BuiltInFormat(const QString& format)
{
    constexpr std::pair<QStringView, int> formats[] = {
        {u"", 0}, {TXlsWorkbook::DateFormat, 14}, {TXlsWorkbook::TimeFormat, 21}, {TXlsWorkbook::DateTimeFormat, 22}};
    for (const auto& [text, number] : formats) {
        if (text == format)
            return number;
    }
    return std::nullopt;
}

// The value as Excel can hold it in a number cell, or nothing if Cell must write it as text.
std::optional<double> CellNumber(const QVariant& value)
{
    if (VarIsDate(value)) {
        // Excel counts a 29 February 1900, and has no days before that year.
        constexpr double firstOfMarch1900 = 61;
        // Day 60 is 28 February 1900 here but 29 February in Excel; from 61 on both counts agree.
        // Values from 0 to below 1 are times without a date, so they pass too.
        const double days = VarToDateTime(value).Value();
        return days >= firstOfMarch1900 || (days >= 0 && days < 1) ? std::optional(days) : std::nullopt;
    }
    if (!VarIsNumeric(value))
        return std::nullopt;
    const double number = VarToFloat(value);
    // Excel keeps 15 significant digits. 999,999,999,999,999 stays a number, while whole numbers
    // from 1e15 on, such as long identifiers, become text and keep their last digits.
    const bool losesDigits = VarIsOrdinal(value) && std::abs(number) >= 1e15;
    return std::isfinite(number) && !losesDigits ? std::optional(number) : std::nullopt;
}

} // namespace

TXlsWorkbook::TXlsWorkbook(QList<TXlsColumn> columns)
    : FColumns(std::move(columns))
{
    if (FColumns.size() > MaxColumns)
        throw EInvalidOperation(u"V Excel je mogoče izvoziti največ 256 stolpcev."_s);
    // From here on there is at least one sheet, which AddRow relies on when it takes the last.
    StartSheet();
}

// Calls AddRow for the captions, which can call back here when a sheet is full. FRow must be 0
// before that, or the two would call each other without end.
void TXlsWorkbook::StartSheet()
{
    FSheets.emplace_back();
    FRow = 0;
    QVariantList captions;
    for (const TXlsColumn& column : FColumns)
        captions.append(column.Caption);
    AddRow(captions, true);
}

void TXlsWorkbook::AddRow(const QVariantList& values, bool bold)
{
    // The captions count as a row, so a sheet takes 65,535 rows of data before the next one
    // starts.
    if (FRow == MaxRows)
        StartSheet();
    // A short row leaves its last cells blank, and values beyond the columns are dropped.
    for (int column = 0; column < std::min(values.size(), FColumns.size()); ++column)
        FSheets.last() += Cell(column, values[column], bold);
    ++FRow;
}

QByteArray TXlsWorkbook::Cell(int column, const QVariant& value, bool bold)
{
    if (VarIsEmptyOrNull(value))
        return {};
    // Row, column and format open each kind of cell record. The format follows the order in
    // FormatRecords: 15 for styles, one default, then a pair per column, so column 3 in bold gets
    // 15 + 1 + 6 + 1 = 23.
    const QByteArray cell = Words(FRow, column, DefaultXf + 1 + 2 * column + (bold ? 1 : 0));
    if (VarType(value) == varBoolean)
        return Record(TRecordId::BoolErr, cell + Words(VarToBool(value)));
    if (const std::optional<double> number = CellNumber(value))
        return Record(TRecordId::Number, cell + PackNumbers(std::bit_cast<quint64>(*number)));
    return Record(TRecordId::LabelSst, cell + PackNumbers(StringIndex(VarToStr(value).left(MaxTextLength))));
}

// Equal texts share one entry, but each use is counted, since the table's head states both totals.
// Adding A, B, A returns 0, 1, 0 and leaves three uses of two texts.
quint32 TXlsWorkbook::StringIndex(const QString& text)
{
    ++FStringUses;
    if (const auto known = FStringIndexes.constFind(text); known != FStringIndexes.cend())
        return *known;
    FStrings.append(text);
    return *FStringIndexes.insert(text, quint32(FStrings.size() - 1));
}

// After the standard ones, each column has a plain and a bold cell format.
QByteArray TXlsWorkbook::FormatRecords() const
{
    QStringList custom;
    QByteArray formats;
    QByteArray xfs = XfRecord(0, 0, true).repeated(StyleXfCount) + XfRecord(0, 0);
    for (const TXlsColumn& column : FColumns) {
        const std::optional<int> builtIn = BuiltInFormat(column.NumberFormat);
        // Columns with the same custom format share one record. Numbers are given from 164 up in
        // order of first use, so the position in `custom` yields the number again below.
        if (!builtIn && !custom.contains(column.NumberFormat)) {
            formats += Record(TRecordId::Format,
                Words(FirstCustomFormat + custom.size()) + CountedText<quint16>(column.NumberFormat));
            custom.append(column.NumberFormat);
        }
        const int format = builtIn.value_or(FirstCustomFormat + custom.indexOf(column.NumberFormat));
        // Plain before bold, for every column, even where formats are equal: Cell computes the
        // index from the column alone.
        xfs += XfRecord(0, format) + XfRecord(BoldFont, format);
    }
    const QByteArray normalStyle = Record(TRecordId::Style, Words(0x8000, 0xFF00));
    return FontRecord(false) + FontRecord(true) + FontRecord(false).repeated(2) + formats + xfs + normalStyle;
}

// A text may run on into the next record, which then repeats how its characters are stored. Its head may not.
QByteArray TXlsWorkbook::StringTable() const
{
    // Two bytes of length, one of flags and up to four for a surrogate pair. With this much room
    // the loop below places at least one character before it has to flush.
    constexpr qsizetype headAndFirstCharacter = 7;
    QByteArray records;
    QByteArray data = PackNumbers(FStringUses, quint32(FStrings.size()));
    // The first record is the table itself and later ones continue it. The last flush runs even
    // without texts, so the table is there in any case.
    const auto flush = [&] {
        records += Record(records.isEmpty() ? TRecordId::Sst : TRecordId::Continue, data);
        data.clear();
    };
    for (QStringView rest : FStrings) {
        if (data.size() + headAndFirstCharacter > MaxRecordSize)
            flush();
        data += Words(rest.size());
        // Runs once for an empty text as well, which still needs its flag byte. A first text of
        // 5,000 characters starts after 11 bytes, so (8224 - 11) / 2 = 4106 go into this record
        // and 894 into the next.
        do {
            data += PackNumbers(WideCharacters);
            qsizetype count = std::min(rest.size(), (MaxRecordSize - data.size()) / 2);
            // Keeps both halves of a surrogate pair in the same record.
            if (count < rest.size() && rest[count].isLowSurrogate())
                --count;
            data += PackText(rest.first(count));
            rest = rest.sliced(count);
            if (!rest.isEmpty())
                flush();
        } while (!rest.isEmpty());
    }
    flush();
    return records;
}

QByteArray TXlsWorkbook::Sheet(qsizetype index) const
{
    constexpr int widthUnitsPerPixel = 40; // A character is 256 units wide.
    QByteArray sheet = BeginSubstream(true);
    for (int column = 0; column < FColumns.size(); ++column) {
        // 64 pixels make 2560 units, or ten characters. The cap of 255 characters is reached at
        // 1632 pixels and also keeps the width within its 16 bits.
        const int width = std::min(FColumns[column].Width * widthUnitsPerPixel, 0xFF00);
        sheet += Record(TRecordId::ColInfo, Words(column, column, width, DefaultXf, 0, 0));
    }
    // A new sheet is started when the one before is full, so all but the last have MaxRows rows.
    // That number needs 32 bits: 65,536 would wrap to 0 in a word.
    const quint32 rows = index == FSheets.size() - 1 ? FRow : MaxRows;
    sheet += Record(TRecordId::Dimensions, PackNumbers(0U, rows) + Words(0, FColumns.size(), 0));
    const int windowOptions = index == 0 ? 0x06B6 : 0x00B6; // The first sheet is the selected one.
    return sheet + FSheets[index] + Record(TRecordId::Window2, Words(windowOptions, 0, 0, 64, 0, 0, 0, 0, 0))
        + Record(TRecordId::Eof);
}

QByteArray TXlsWorkbook::ToBytes() const
{
    constexpr int utf16 = 1200;
    const QByteArray head = BeginSubstream(false) + Record(TRecordId::CodePage, Words(utf16))
        + Record(TRecordId::Window1, Words(0, 0, 20'000, 12'000, 0x38, 0, 0, 1, 600))
        + Record(TRecordId::Date1904, Words(0)) + FormatRecords();
    const QByteArray tail = StringTable() + Record(TRecordId::Eof);
    const auto sheetEntry = [](qsizetype index, qsizetype offset) {
        return Record(TRecordId::BoundSheet,
            PackNumbers(quint32(offset), quint16{0}) + CountedText<quint8>(u"List%1"_s.arg(index + 1)));
    };

    // The sheet list holds the offset of each sheet but itself stands before them, so its size is
    // measured first with offsets of 0. An offset takes four bytes whatever its value, so the real
    // entries come out equally long.
    qsizetype globalsSize = head.size() + tail.size();
    for (qsizetype index = 0; index < FSheets.size(); ++index)
        globalsSize += sheetEntry(index, 0).size();
    QByteArray entries;
    QByteArray sheets;
    for (qsizetype index = 0; index < FSheets.size(); ++index) {
        // The offset is taken before the sheet is appended. With 3000 bytes of globals and a first
        // sheet of 5000, the sheets start at 3000 and 8000.
        entries += sheetEntry(index, globalsSize + sheets.size());
        sheets += Sheet(index);
    }
    return CompoundFile(u"Workbook"_s, head + entries + tail + sheets);
}

} // namespace korvale
