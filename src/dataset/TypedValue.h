#pragma once

// The typed readers and writers that fields and parameters share. Null reads as the empty text, zero or false.

#include "dataset/FieldType.h"
#include "platform/Currency.h"
#include "platform/DateTime.h"

namespace korvale {

class TTypedValue {
public:
    virtual ~TTypedValue() = default;

    virtual TFieldType DataType() const = 0;
    virtual QVariant Value() const = 0;
    virtual bool IsNull() const = 0;

    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    TCurrency AsCurrency() const;
    bool AsBoolean() const;
    TDateTime AsDateTime() const;
    /// Binary content as it is; a wide memo as UTF-16, any other text in Windows-1250.
    QByteArray AsBytes() const;

    void SetAsString(const QString& value);
    void SetAsInteger(int value);
    void SetAsLargeInt(qint64 value);
    void SetAsFloat(double value);
    void SetAsCurrency(TCurrency value);
    void SetAsBoolean(bool value);
    void SetAsDateTime(TDateTime value);
    void SetAsBytes(const QByteArray& value);

protected:
    TTypedValue() = default;
    TTypedValue(const TTypedValue&) = default;
    TTypedValue& operator=(const TTypedValue&) = default;

    /// A field converts the value to its own type; a parameter takes `type` as its own.
    virtual void SetTypedValue(TFieldType type, const QVariant& value) = 0;
};

} // namespace korvale
