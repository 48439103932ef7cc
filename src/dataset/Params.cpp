#include "dataset/Params.h"

#include "dataset/Field.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

TParam::TParam(QString name, TFieldType dataType, TParamType paramType)
    : FName(std::move(name))
    , FDataType(dataType)
    , FParamType(paramType)
{
}

void TParam::SetValue(const QVariant& value)
{
    if (FDataType == TFieldType::ftUnknown)
        FDataType = FieldTypeOf(value);
    FValue = value;
}

bool TParam::IsNull() const
{
    return VarIsEmptyOrNull(FValue);
}

void TParam::Clear()
{
    FValue = Null();
}

void TParam::AssignField(const TField& field)
{
    AssignFieldValue(field, field.Value());
}

void TParam::AssignFieldValue(const TField& field, const QVariant& value)
{
    FDataType = field.DataType();
    FValue = value;
}

void TParam::SetTypedValue(TFieldType type, const QVariant& value)
{
    const TValueKind kind = ValueKindOf(type);
    if (kind != ValueKindOf(FDataType) || (kind != TValueKind::vkText && kind != TValueKind::vkBytes))
        FDataType = type;
    FValue = value;
}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): the base cannot copy the items; they are copied one by one here.
TParams::TParams(const TParams& other)
{
    for (const TParam& param : other)
        FItems.push_back(std::make_unique<TParam>(param));
}

TParams& TParams::operator=(const TParams& other)
{
    if (this != &other)
        *this = TParams(other);
    return *this;
}

TParam& TParams::Add(const QString& name, TFieldType dataType, TParamType paramType)
{
    return *FItems.emplace_back(std::make_unique<TParam>(name, dataType, paramType));
}

void TParams::Remove(const QString& name)
{
    std::erase_if(FItems, [&](const auto& param) { return SameText(param->Name(), name); });
}

void TParams::Clear()
{
    FItems.clear();
}

void TParams::SetNames(const QStringList& names)
{
    auto previous = std::exchange(FItems, {});
    for (const QString& name : names) {
        if (FindParam(name))
            continue;
        const auto kept =
            std::ranges::find_if(previous, [&](const auto& param) { return param && SameText(param->Name(), name); });
        if (kept == previous.end())
            Add(name);
        else
            FItems.emplace_back(std::move(*kept))->SetName(name);
    }
}

TParam* TParams::FindParam(const QString& name) const
{
    for (TParam& param : *this) {
        if (SameText(param.Name(), name))
            return &param;
    }
    return nullptr;
}

TParam& TParams::ParamByName(const QString& name) const
{
    if (TParam* param = FindParam(name))
        return *param;
    throw EDatabaseError(Format(u"Parameter '%s' not found", name));
}

void TParams::AssignValues(const TParams& source)
{
    for (TParam& param : *this) {
        if (const TParam* given = source.FindParam(param.Name())) {
            param.SetDataType(given->DataType());
            param.SetValue(given->Value());
        }
    }
}

} // namespace korvale
