#include "lookup/filter/CriterionTypes.h"

#include "controls/combos/DateEdit.h"
#include "controls/editors/CheckBox.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace korvale {

using enum TVoComparisonOperator;
using enum TVoGenericDataType;

namespace {

// In the order of the enumerators.
constexpr std::array<QStringView, 8> Captions{
    u"=", u"<>", u"vsebuje", u"se začne", u"se konča", u"od-do", u">=", u"<="};

class TNumberEditProperties : public TTextEditProperties {
public:
    explicit TNumberEditProperties(bool isWhole)
        : FIsWhole(isWhole)
    {
    }

    std::optional<QVariant> ParseText(const QString& text) const override
    {
        if (IsBlank(text))
            return Null();
        // A double would lose the last digits of a large integer.
        if (const std::optional<qint64> whole = FIsWhole ? TryStrToInt64(text) : std::nullopt)
            return *whole;
        const std::optional<double> number = TryStrToFloat(text);
        if (!number || !FIsWhole)
            return number;
        return TryVarToInt64(*number);
    }

private:
    bool FIsWhole;
};

TCustomEdit* CreateEmptyEditor(TVoGenericDataType type, QWidget* parent)
{
    switch (type) {
    case gdtBoolean:
        return new TnvcxCustomCheckBox(parent);
    case gdtInteger:
    case gdtFloat:
        return new TTextEdit(std::make_shared<TNumberEditProperties>(type == gdtInteger), parent);
    case gdtDateTime:
        return new TDateEdit(parent);
    default:
        return new TTextEdit(parent);
    }
}

} // namespace

TVoGenericDataType CriterionTypeOf(TFieldType type)
{
    if (type == TFieldType::ftBoolean)
        return gdtBoolean;
    if (IsNumericType(type))
        return IsIntegerType(type) ? gdtInteger : gdtFloat;
    if (IsDateTimeType(type))
        return gdtDateTime;
    return IsStringType(type) && type != TFieldType::ftGuid ? gdtString : gdtUnknown;
}

QList<TVoComparisonOperator> ComparisonsOf(TVoGenericDataType type)
{
    switch (type) {
    case gdtUnknown:
        return {};
    case gdtBoolean:
        return {coEquals, coDiffers};
    case gdtString:
        return {coEquals, coDiffers, coContains, coStarts, coEnds, coBetween, coGTOrEquals, coLTOrEquals};
    default:
        return {coEquals, coDiffers, coBetween, coGTOrEquals, coLTOrEquals};
    }
}

QString ComparisonCaption(TVoComparisonOperator comparison)
{
    return Captions.at(static_cast<size_t>(comparison)).toString();
}

TCustomEdit* CreateValueEditor(TVoGenericDataType type, const QVariant& value, QWidget* parent)
{
    TCustomEdit* editor = CreateEmptyEditor(type, parent);
    editor->Properties().ImmediatePost = true;
    if (type == gdtString)
        editor->SetEditValue(VarToStr(value).remove(u'%'));
    else
        editor->SetEditValue(VarIsEmpty(value) ? Null() : value);
    return editor;
}

} // namespace korvale
