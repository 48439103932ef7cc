// The only source that calls shapelib, so that a program which leaves DBF alone links without it.

#include "component/nvdatabase/exchange/DbfFile.h"

#include "component/nvdatabase/exchange/Transfer.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Handle.h"
#include "platform/Text.h"
#include "platform/Windows1250.h"

#include <QTemporaryDir>

#include <shapefil.h>

#include <array>

namespace korvale {

namespace {

using TDbfHandle = THandle<std::remove_pointer_t<DBFHandle>, DBFClose>;

/// The file that shapelib is given. It would replace the extension of the caller's own, and write that in place.
class TWorkFile {
public:
    TWorkFile()
    {
        // The folder is deleted together with this object, so the file must be read while the
        // object lives. A handle declared after it is closed before the folder goes.
        if (!FFolder.isValid())
            throw EFCreateError(u"Cannot create a temporary folder: "_s + FFolder.errorString());
        SASetupDefaultHooks(&FHooks);
        // Silences shapelib's own messages; failures are told from what its calls return.
        FHooks.Error = [](const char*) {};
    }

    QString Path() const { return FFolder.filePath(u"table.dbf"_s); }
    TDbfHandle Open() { return TDbfHandle(DBFOpenLL(QFile::encodeName(Path()).constData(), "rb", &FHooks)); }
    TDbfHandle Create()
    {
        constexpr auto windows1250 = "LDID/200";
        return TDbfHandle(DBFCreateLL(QFile::encodeName(Path()).constData(), windows1250, &FHooks));
    }

private:
    QTemporaryDir FFolder;
    SAHooks FHooks{};
};

void CheckWritten(bool succeeded)
{
    if (!succeeded)
        throw EStreamError(u"The DBF file cannot be written"_s);
}

QByteArray RecordBytes(const QStringList& values, const QList<TDbfColumn>& columns)
{
    // The loop needs a value for each column. Padding and cutting make every record exactly as
    // long as its columns together, which DBFWriteTuple relies on when it copies a full record.
    // Windows-1250 has one byte per character, so widths count both. At width 5 a number "12"
    // becomes "   12" and a text "ab" becomes "ab   ".
    QString record = u" "_s; // Not deleted.
    for (qsizetype index = 0; index < columns.size(); ++index) {
        const TDbfColumn& column = columns[index];
        record += column.Type == 'N' ? values[index].rightJustified(column.Width, u' ', true)
                                     : values[index].leftJustified(column.Width, u' ', true);
    }
    return ToWindows1250(record);
}

void WriteTable(DBFHandle file, const TDbfTable& table)
{
    // Null when the file could not be created.
    CheckWritten(file != nullptr);
    for (const TDbfColumn& column : table.Columns) {
        const QByteArray name = ToWindows1250(column.Name);
        CheckWritten(DBFAddNativeFieldType(file, name.constData(), column.Type, column.Width, column.Decimals) >= 0);
    }
    int index = 0;
    for (const QStringList& record : table.Records)
        CheckWritten(DBFWriteTuple(file, index++, RecordBytes(record, table.Columns).data()));
}

TDbfColumn ReadColumn(DBFHandle file, int index)
{
    TDbfColumn column;
    // One character more than the longest name, for the closing zero.
    std::array<char, XBASE_FLDNAME_LEN_READ + 1> name{};
    DBFGetFieldInfo(file, index, name.data(), &column.Width, &column.Decimals);
    column.Name = FromWindows1250(QByteArray(name.data()));
    column.Type = DBFGetNativeFieldType(file, index);
    return column;
}

QStringList RecordValues(const char* record, const QList<TDbfColumn>& columns)
{
    QStringList values;
    // Skips the deletion mark. Widths 5 and 3 put the values at offsets 1 and 6. ReadDbfFile has
    // checked the widths against the record's length, so the pointer stays within the record.
    const char* next = record + 1;
    for (const TDbfColumn& column : columns) {
        QString text = FromWindows1250(QByteArrayView(next, column.Width));
        while (text.endsWith(u' ') || text.endsWith(QChar()))
            text.chop(1);
        // Leading blanks belong to a text but are mere padding in other types.
        values << (column.Type == 'C' ? text : Trim(text));
        next += column.Width;
    }
    return values;
}

} // namespace

QByteArray DbfFileContent(const TDbfTable& table)
{
    TWorkFile work;
    // The handle is a temporary that closes at the end of this statement, so the table is complete
    // on disk before it is reopened.
    WriteTable(work.Create().get(), table);

    // Closing reports no failure, so the last record is read back.
    const TDbfHandle written = work.Open();
    const auto count = static_cast<int>(table.Records.size());
    // With no records there is none to read back, and the count alone decides.
    CheckWritten(
        written && DBFGetRecordCount(written.get()) == count && (count == 0 || DBFReadTuple(written.get(), count - 1)));
    return ReadWholeFile(work.Path());
}

TDbfTable ReadDbfFile(const QString& fileName)
{
    TWorkFile work;
    WriteWholeFile(work.Path(), ReadWholeFile(fileName));
    const TDbfHandle file = work.Open();
    if (!file || DBFGetFieldCount(file.get()) == 0)
        FailImport(fileName, u"it is not a DBF file, or its header is damaged"_s);

    TDbfTable table;
    // Begins at 1 for the deletion mark: widths 5 and 3 need 9 bytes. Longer records are accepted,
    // shorter ones would make RecordValues read past their end.
    int recordLength = 1;
    for (int index = 0; index < DBFGetFieldCount(file.get()); ++index)
        recordLength += table.Columns.emplace_back(ReadColumn(file.get(), index)).Width;
    if (recordLength > file->nRecordLength)
        FailImport(fileName, u"its columns are wider than its records"_s);

    for (int index = 0; index < DBFGetRecordCount(file.get()); ++index) {
        // Points into a buffer that shapelib reuses for the next record, so the values are copied
        // out at once.
        const char* record = DBFReadTuple(file.get(), index);
        if (!record)
            FailImport(fileName, Format(u"it ends within record %d", index + 1));
        // Deleted records are left out of the result but still count in the record number of the
        // message above.
        if (*record != '*')
            table.Records << RecordValues(record, table.Columns);
    }
    return table;
}

} // namespace korvale
