#pragma once

// The named, typed parameters of a statement. Names are compared without regard to case.

#include "dataset/DatabaseError.h"
#include "dataset/Items.h"
#include "dataset/TypedValue.h"

#include <QStringList>

namespace korvale {

class TField;

enum class TParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

/// The typed writers (`SetAsInteger`, ...) also set the data type: text is ftWideString and bytes are ftBlob,
/// unless the parameter already has a type for text or for bytes.
class TParam final : public TTypedValue {
public:
    explicit TParam(
        QString name, TFieldType dataType = TFieldType::ftUnknown, TParamType paramType = TParamType::ptUnknown);

    const QString& Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    TFieldType DataType() const override { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    TParamType ParamType() const { return FParamType; }
    void SetParamType(TParamType type) { FParamType = type; }
    /// The longest text or binary value, for outputs; 0 when unknown or unlimited.
    int Size() const { return FSize; }
    void SetSize(int size) { FSize = size; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int precision) { FPrecision = precision; }
    int NumericScale() const { return FNumericScale; }
    void SetNumericScale(int scale) { FNumericScale = scale; }

    /// The value as it was given, not converted to the data type; Unassigned until one is given.
    QVariant Value() const override { return FValue; }
    /// Keeps the data type, unless it is ftUnknown: then the value decides.
    void SetValue(const QVariant& value);
    bool IsNull() const override;
    /// Sets Null.
    void Clear();
    /// Whether a value, Null included, has been given.
    bool Bound() const { return FValue.isValid(); }

    /// Takes the field's data type and current value.
    void AssignField(const TField& field);
    /// Takes the field's data type and the given value.
    void AssignFieldValue(const TField& field, const QVariant& value);

private:
    void SetTypedValue(TFieldType type, const QVariant& value) override;

    QString FName;
    TFieldType FDataType;
    TParamType FParamType;
    int FSize = 0;
    int FPrecision = 0;
    int FNumericScale = 0;
    QVariant FValue;
};

/// A list of parameters; copying it copies them. A reference to a parameter stays valid until it is removed.
class TParams : public TItems<TParam> {
public:
    TParams() = default;
    TParams(const TParams& other);
    TParams(TParams&&) noexcept = default;
    TParams& operator=(const TParams& other);
    TParams& operator=(TParams&&) noexcept = default;
    ~TParams() = default;

    TParam& Add(
        const QString& name, TFieldType dataType = TFieldType::ftUnknown, TParamType paramType = TParamType::ptUnknown);
    void Remove(const QString& name);
    void Clear();
    /// Makes the list hold these names, each once, in this order. Parameters that stay keep their types and values.
    void SetNames(const QStringList& names);

    TParam* FindParam(const QString& name) const;
    /// Throws EDatabaseError when there is none.
    TParam& ParamByName(const QString& name) const;
    /// Gives each parameter the type and value of the parameter of its name in `source`, if there is one.
    void AssignValues(const TParams& source);
};

} // namespace korvale
