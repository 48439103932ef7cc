/*
 * Holds a blob field's content in memory as bytes and hands it back to the dataset as a value. The
 * constructor loads the bytes, and writing or truncating only marks them as modified. Closing, the
 * CollectingEdits signal or destruction then delivers them, provided the edit in which the stream
 * was opened is still going on.
 */
#include "dataset/BlobStream.h"

#include "dataset/DataSet.h"
#include "platform/Variant.h"
#include "platform/Windows1250.h"

namespace korvale {

QByteArray BlobBytes(const QVariant& value, TFieldType type)
{
    if (VarType(value) == varByteArray)
        return value.toByteArray();
    const QString text = FieldValueToText(value, type);
    // The length is in bytes, two for each UTF-16 unit, so "ab" gives 4.
    if (type == TFieldType::ftWideMemo)
        return {reinterpret_cast<const char*>(text.constData()), text.size() * 2};
    return ToWindows1250(text);
}

QVariant BlobValue(const QByteArray& bytes, TFieldType type)
{
    if (ValueKindOf(type) != TValueKind::vkText)
        return bytes;
    if (type != TFieldType::ftWideMemo)
        return FromWindows1250(bytes);
    // Rounding up gives an odd last byte a unit of its own, whose other half stays zero: 5 bytes
    // make 3 units.
    QString text((bytes.size() + 1) / 2, QChar());
    std::ranges::copy(bytes, reinterpret_cast<char*>(text.data()));
    return text;
}

TBlobStream::TBlobStream(TField& field, TBlobStreamMode mode)
    : FField(&field)
    , FModified(mode == TBlobStreamMode::bmWrite)
{
    if (mode != TBlobStreamMode::bmRead) {
        field.DataSet().CheckWritable(field);
        connect(&field.DataSet(), &TDataSet::CollectingEdits, this, &TBlobStream::Store, Qt::DirectConnection);
        FEdit = field.DataSet().FEditCount;
    }
    // The content goes in before the open, because QBuffer ignores setData while it is open.
    if (mode != TBlobStreamMode::bmWrite)
        setData(BlobBytes(field.NewValue(), field.DataType()));
    open(mode == TBlobStreamMode::bmRead ? ReadOnly : ReadWrite);
}

TBlobStream::~TBlobStream()
{
    Store();
}

void TBlobStream::Truncate()
{
    if (!isWritable())
        throw EStreamError(QStringLiteral("The blob stream is not open for writing"));
    seek(0);
    buffer().clear();
    FModified = true;
}

void TBlobStream::close()
{
    QBuffer::close();
    if (FModified && BelongsToEdit()) {
        // Cleared before the write, so that when an event handler throws, the destructor does not
        // store the same content again.
        FModified = false;
        FField->DataSet().WriteField(*FField, Content());
    }
}

qint64 TBlobStream::writeData(const char* data, qint64 size)
{
    if (!BelongsToEdit()) {
        setErrorString(QStringLiteral("The record is no longer being edited"));
        return -1;
    }
    FModified = true;
    return QBuffer::writeData(data, size);
}

bool TBlobStream::BelongsToEdit() const
{
    if (!FField)
        return false;
    TDataSet& dataSet = FField->DataSet();
    return dataSet.FEditCount == FEdit && (dataSet.IsEditing() || dataSet.ShownRecord().Computing);
}

QVariant TBlobStream::Content() const
{
    return data().isEmpty() ? Null() : BlobValue(data(), FField->DataType());
}

void TBlobStream::Store()
{
    // The flag is cleared even when the edit is over, which drops the content for good.
    if (std::exchange(FModified, false) && BelongsToEdit())
        FField->DataSet().PutField(*FField, Content());
}

} // namespace korvale
