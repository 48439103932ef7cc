#include "dataset/TypedValue.h"

#include "dataset/BlobStream.h"
#include "platform/Variant.h"

namespace korvale {

using enum TFieldType;

namespace {

template <typename T>
T ValueAs(const QVariant& value, TFieldType type)
{
    const QVariant converted = ConvertToFieldType(value, type);
    return VarIsNull(converted) ? T() : converted.value<T>();
}

} // namespace

QString TTypedValue::AsString() const
{
    return FieldValueToText(Value(), DataType());
}

int TTypedValue::AsInteger() const
{
    return ValueAs<int>(Value(), ftInteger);
}

qint64 TTypedValue::AsLargeInt() const
{
    return ValueAs<qint64>(Value(), ftLargeint);
}

double TTypedValue::AsFloat() const
{
    return ValueAs<double>(Value(), ftFloat);
}

TCurrency TTypedValue::AsCurrency() const
{
    return ValueAs<TCurrency>(Value(), ftCurrency);
}

bool TTypedValue::AsBoolean() const
{
    return ValueAs<bool>(Value(), ftBoolean);
}

TDateTime TTypedValue::AsDateTime() const
{
    return ValueAs<TDateTime>(Value(), ftDateTime);
}

QByteArray TTypedValue::AsBytes() const
{
    return BlobBytes(Value(), DataType());
}

void TTypedValue::SetAsString(const QString& value)
{
    SetTypedValue(ftWideString, value);
}

void TTypedValue::SetAsInteger(int value)
{
    SetTypedValue(ftInteger, value);
}

void TTypedValue::SetAsLargeInt(qint64 value)
{
    SetTypedValue(ftLargeint, value);
}

void TTypedValue::SetAsFloat(double value)
{
    SetTypedValue(ftFloat, value);
}

void TTypedValue::SetAsCurrency(TCurrency value)
{
    SetTypedValue(ftCurrency, value);
}

void TTypedValue::SetAsBoolean(bool value)
{
    SetTypedValue(ftBoolean, value);
}

void TTypedValue::SetAsDateTime(TDateTime value)
{
    SetTypedValue(ftDateTime, value);
}

void TTypedValue::SetAsBytes(const QByteArray& value)
{
    SetTypedValue(ftBlob, value);
}

} // namespace korvale
