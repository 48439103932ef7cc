// A field's identity and value. How it is shown is in FieldDisplay.cpp.

#include "dataset/Field.h"

#include "dataset/DataSet.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

TField::TField(TDataSet& dataSet, TFieldDef definition, TFieldKind kind)
    : FDataSet(dataSet)
    , FDefinition(std::move(definition))
    , FKind(kind)
{
}

void TField::SetFieldName(const QString& name)
{
    // The comparison ignores case, so "id" may become "ID" even in an open dataset. Skipping the
    // checks also matters because FindField would find this field itself under its new spelling.
    if (!SameText(name, FieldName())) {
        FDataSet.CheckInactive();
        if (name.isEmpty() || FDataSet.FindField(name))
            FDataSet.Fail(Format(u"A field cannot be named '%s'", name));
    }
    FDefinition.Name = name;
}

int TField::Index() const
{
    return FDataSet.Fields().IndexOf(*this);
}

bool TField::CanModify() const
{
    // Calculated and lookup fields are refused whatever their ReadOnly flag says.
    return FKind == TFieldKind::fkData && !ReadOnly() && FDataSet.CanModify();
}

TDataSet* TField::LookupDataSet() const
{
    // The lookup holds a QPointer, so this also turns null once the lookup dataset has been
    // destroyed.
    return FLookup.DataSet;
}

void TField::SetLookupDataSet(TDataSet* dataSet)
{
    FLookup.DataSet = dataSet;
}

QVariant TField::Value() const
{
    QVariant stored = NewValue();
    if (!IsBlob() || VarIsNull(stored))
        return stored;
    // A memo that its stream hands on unchanged keeps the characters that the code page lacks.
    const QByteArray content = ReadBlob();
    // Equal bytes mean that the stream changed nothing, so the stored value is returned; otherwise
    // the stream's content is decoded.
    return content == BlobBytes(stored, DataType()) ? stored : BlobValue(content, DataType());
}

void TField::SetValue(const QVariant& value)
{
    // Comes first, so a field that cannot be written is reported before the value is converted or
    // a blob stream is opened.
    FDataSet.CheckWritable(*this);
    const QVariant converted = Converted(value);
    if (IsBlob())
        WriteBlob(converted);
    else
        FDataSet.WriteField(*this, converted);
}

void TField::SetTypedValue(TFieldType, const QVariant& value)
{
    // The requested type is ignored: the value is converted to the field's own DataType whichever
    // typed setter was called.
    SetValue(value);
}

QVariant TField::Converted(const QVariant& value) const
{
    QVariant converted;
    try {
        // Bytes given to a blob field count as its encoded content, so a memo decodes them with
        // BlobValue rather than as an ordinary variant.
        const bool isContent = IsBlob() && VarType(value) == varByteArray;
        converted = isContent ? BlobValue(value.toByteArray(), DataType()) : ConvertToFieldType(value, DataType());
    } catch (const EConvertError& error) {
        // Thrown again to add the field's label, which the conversion functions do not know.
        throw EConvertError(Format(u"%s for field '%s'", error.Message(), DisplayLabel()));
    }

    // The limit counts characters for text and bytes for binary values. With a Size of 10, ten
    // characters pass and eleven fail. It is tested after conversion, so a number put into a text
    // field is measured as text.
    if (Size() > 0 && !IsBlob()) {
        const bool tooLong = converted.typeId() == QMetaType::QString
            ? converted.toString().size() > Size()
            : converted.typeId() == QMetaType::QByteArray && converted.toByteArray().size() > Size();
        if (tooLong)
            FDataSet.Fail(Format(u"The value is too long for field '%s', whose size is %d", DisplayLabel(), Size()));
    }
    return converted;
}

bool TField::IsNull() const
{
    return FDataSet.FieldIsNull(*this);
}

void TField::Clear()
{
    SetValue(Null());
}

QVariant TField::NewValue() const
{
    return FDataSet.ReadField(*this);
}

QVariant TField::OldValue() const
{
    return FDataSet.ReadOldValue(*this);
}

bool TField::ValueChanged() const
{
    // Compares stored with stored. Value() could differ from OldValue() merely because a blob
    // stream transforms the content.
    return !SameFieldValue(NewValue(), OldValue());
}

bool TField::Modified() const
{
    return FDataSet.FieldWasWritten(*this);
}

QByteArray TField::ReadBlob() const
{
    // CreateBlobStream takes a non-const field, hence the cast; the stream is opened for reading
    // only. The temporary stream lives until readAll has returned.
    return FDataSet.CreateBlobStream(const_cast<TField&>(*this), TBlobStreamMode::bmRead)->readAll();
}

void TField::WriteBlob(const QVariant& value)
{
    // A stream would turn an empty value into Null, and what the code page lacks into question marks.
    const QByteArray content = BlobBytes(value, DataType());
    // Encodes and decodes the value as a trial. If that loses anything, or there are no bytes to
    // write, the value is stored directly and the stream is bypassed.
    if (content.isEmpty() || !SameFieldValue(BlobValue(content, DataType()), value)) {
        FDataSet.WriteField(*this, value);
        return;
    }
    const std::unique_ptr<QIODevice> stream = FDataSet.CreateBlobStream(*this, TBlobStreamMode::bmWrite);
    if (stream->write(content) != content.size())
        throw EStreamError(Format(u"Cannot write field '%s': %s", DisplayLabel(), stream->errorString()));
    stream->close();
}

void TField::SaveToStream(QIODevice& target) const
{
    const QByteArray content = AsBytes();
    if (target.write(content) != content.size())
        throw EStreamError(Format(u"Cannot save field '%s': %s", DisplayLabel(), target.errorString()));
}

void TField::LoadFromStream(QIODevice& source)
{
    // A sequential device cannot be rewound, so it is read from where it stands; any other device
    // is read from its start.
    if (!source.isReadable() || (!source.isSequential() && !source.seek(0)))
        throw EStreamError(Format(u"Cannot load field '%s': the stream cannot be read", DisplayLabel()));
    const QByteArray content = source.readAll();
    // An empty source sets Null instead of an empty value.
    SetValue(content.isEmpty() ? Null() : QVariant(content));
}

qint64 TField::BlobSize() const
{
    // Counts bytes, not characters, and fetches the whole content to do so.
    return AsBytes().size();
}

} // namespace korvale
