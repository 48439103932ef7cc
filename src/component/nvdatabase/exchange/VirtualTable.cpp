// The file, in big-endian byte order: the signature, the version (16 bits), the number of columns and their
// definitions, the number of records and their values, and the SHA-256 digest of all that.

#include "component/nvdatabase/exchange/VirtualTable.h"

#include "component/nvdatabase/exchange/Transfer.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/Variant.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace korvale {

using enum TValueKind;

namespace {

constexpr QByteArrayView Signature = "KVTD";
constexpr quint16 Version = 1;
// Fixes how QDataStream lays out strings, numbers and byte arrays, so that a program built with a
// later Qt still reads and writes the same bytes.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_0;
constexpr qsizetype DigestSize = 32;

QByteArray Digest(const QByteArray& content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256);
}

// Checks the stream after each value, because QDataStream does not throw: past the end it would
// hand out default values as if they had been read. The message is only a reason, which
// LoadFromFile puts behind the file's name.
template <typename T>
T Read(QDataStream& stream)
{
    T value{};
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        throw EStreamError(u"it ends too early"_s);
    return value;
}

void WriteDefinition(QDataStream& stream, const TFieldDef& column)
{
    // The type is stored as the number of its enumerator, so renumbering TFieldType would change
    // the meaning of existing files.
    stream << column.Name << static_cast<qint32>(column.DataType) << column.Size << column.Precision << column.Scale;
}

TFieldDef ReadDefinition(QDataStream& stream)
{
    // Initialisers in braces run from left to right, so the reads follow the order in which
    // WriteDefinition wrote.
    return {.Name = Read<QString>(stream),
        .DataType = static_cast<TFieldType>(Read<qint32>(stream)),
        .Size = Read<qint32>(stream),
        .Precision = Read<qint32>(stream),
        .Scale = Read<qint32>(stream)};
}

// Writes a null flag and, unless it is set, the value. The kind is not stored: ReadValue gets it
// from the column's type, so both switches must treat every kind alike.
void WriteValue(QDataStream& stream, const QVariant& value, TValueKind kind)
{
    stream << VarIsNull(value);
    if (VarIsNull(value))
        return;
    switch (kind) {
    case vkBoolean:
    case vkInteger:
    case vkLargeint:
        stream << VarToInt64(value);
        break;
    case vkFloat:
    case vkDateTime:
        stream << VarToFloat(value);
        break;
    case vkCurrency:
        // The scaled integer keeps a currency exact, where a double could round it.
        stream << VarToCurrency(value).Scaled();
        break;
    case vkText:
        stream << VarToStr(value);
        break;
    default:
        stream << VarToBytes(value);
    }
}

QVariant ReadValue(QDataStream& stream, TValueKind kind)
{
    if (Read<bool>(stream))
        return Null();
    switch (kind) {
    case vkBoolean:
    case vkInteger:
    case vkLargeint:
        return Read<qint64>(stream);
    case vkFloat:
        return Read<double>(stream);
    case vkDateTime:
        return TDateTime(Read<double>(stream));
    case vkCurrency:
        return TCurrency::FromScaled(Read<qint64>(stream));
    case vkText:
        return Read<QString>(stream);
    default:
        return Read<QByteArray>(stream);
    }
}

// Each record holds one value for each column, in the order of Columns.
struct TTableContent {
    TFieldDefs Columns;
    QList<QVariantList> Records;
};

TTableContent ReadContent(const QByteArray& file)
{
    if (!file.startsWith(Signature))
        throw EStreamError(u"it is not a virtual-table file"_s);
    QDataStream stream(file);
    stream.setVersion(StreamVersion);
    stream.skipRawData(Signature.size());
    // The version is tested before the digest, so that a file of another version is reported as
    // such and not as damaged.
    if (const auto version = Read<quint16>(stream); version != Version)
        throw EStreamError(Format(u"its version %d is not supported", int{version}));
    // chopped() and last() need at least DigestSize bytes, hence the size test in front. The
    // digest is compared before any count or definition is read, so a damaged count never drives
    // the loops below.
    if (file.size() < DigestSize || Digest(file.chopped(DigestSize)) != file.last(DigestSize))
        throw EStreamError(u"it is damaged"_s);

    TTableContent content;
    for (auto remaining = Read<qint32>(stream); remaining > 0; --remaining)
        content.Columns.Add(ReadDefinition(stream));
    if (content.Columns.IsEmpty())
        throw EStreamError(u"it has no columns"_s);
    for (auto remaining = Read<qint32>(stream); remaining > 0; --remaining) {
        QVariantList& record = content.Records.emplace_back();
        for (const TFieldDef& column : content.Columns)
            record << ReadValue(stream, ValueKindOf(column.DataType));
    }
    return content;
}

} // namespace

// Only fields of kind fkData are stored; calculated and lookup fields are left out. They are
// collected first because their number precedes the definitions, and the same list then fixes the
// order of the values in every record.
QByteArray TnvVirtualTable::FileContent()
{
    CheckBrowseMode();
    std::vector<const TField*> columns;
    for (const TField& field : Fields()) {
        if (field.FieldKind() == TFieldKind::fkData)
            columns.push_back(&field);
    }

    QByteArray file;
    QDataStream stream(&file, QIODevice::WriteOnly);
    stream.setVersion(StreamVersion);
    stream.writeRawData(Signature.data(), Signature.size());
    // The cast matters: the stream writes as many bytes as the type has, and ReadContent expects
    // 32 bits.
    stream << Version << static_cast<qint32>(columns.size());
    for (const TField* column : columns)
        WriteDefinition(stream, column->Definition());
    stream << RecordCount();
    for (int recNo = 1; recNo <= RecordCount(); ++recNo) {
        for (const TField* column : columns)
            WriteValue(stream, ValueAt(recNo, *column), ValueKindOf(column->DataType()));
    }
    // The digest covers everything from the signature to the last value, and is not itself part of
    // what it covers.
    return file + Digest(file);
}

void TnvVirtualTable::SaveToFile(const QString& fileName)
{
    WriteWholeFile(fileName, FileContent());
}

void TnvVirtualTable::LoadFromFile(const QString& fileName)
{
    const QByteArray file = ReadWholeFile(fileName);
    // The file is read into a table of its own, and Assign comes last, so a faulty file leaves
    // this table as it was.
    TMemoryTable loaded;
    try {
        const TTableContent content = ReadContent(file);
        // The definitions must be there before Open, and the table must be open before it takes
        // rows.
        loaded.FieldDefs() = content.Columns;
        loaded.Open();
        loaded.AddRows(content.Records);
    } catch (const Exception& error) {
        FailImport(fileName, error.Message());
    }
    Assign(loaded);
}

bool TdbFunctions::ExportDatasetToVTD(TDataSet& dataSet, const QString& fileName)
{
    return TryExport(dataSet, fileName, [&] {
        // Inside the lambda, so that an error here is also logged by TryExport and gives false.
        dataSet.CheckBrowseMode();
        TnvVirtualTable table;
        table.Assign(dataSet);
        return table.FileContent();
    });
}

void TdbFunctions::ImportDatasetFromVTD(TDataSet& dataSet, const QString& fileName)
{
    TnvVirtualTable table;
    // The whole file is read and checked before the first record is appended, so a faulty one adds
    // nothing to the dataset.
    table.LoadFromFile(fileName);
    ImportRecords(dataSet, fileName, table.RecordCount(), [&](qsizetype index) {
        // Record numbers start at 1, the index at 0.
        table.SetRecNo(static_cast<int>(index) + 1);
        AppendFilled(dataSet, [&] {
            for (const TField& column : table.Fields()) {
                // Columns are matched by name. One that the dataset lacks, or whose field cannot
                // be modified, is passed over.
                if (TField* field = FieldToFill(dataSet, column.FieldName()))
                    field->SetValue(column.Value());
            }
        });
    });
}

} // namespace korvale
