#include "common/classes/CTInstance.h"

#include "common/lib/Lib.h"
#include "platform/DateTimeText.h"
#include "platform/Exception.h"

namespace korvale {

void TCTInstance::SetValue(const QVariant& value)
{
    FValue = value;
    if (OnWrite)
        OnWrite(*this);
}

bool TCTInstance::IsEmpty() const
{
    return TnvVrn::IsEmpty(FValue);
}

bool TCTInstance::AsBoolean(bool fallback)
{
    return TryVarToBool(AsVariant(fallback)).value_or(fallback);
}

QChar TCTInstance::AsChar(QChar fallback)
{
    const QString text = AsString();
    return text.isEmpty() ? fallback : text.front();
}

TCurrency TCTInstance::AsCurrency(TCurrency fallback)
{
    // A text goes through its floating-point value, as AsFloat reads it, so that "0,00005" gives 0,0001.
    // An amount that is already a currency stays exact, and so does the fallback.
    const QVariant value = Take();
    if (VarType(value) == varCurrency)
        return value.value<TCurrency>();
    const std::optional<double> number = TnvVrn::IsEmpty(value) ? std::nullopt : TryVarToFloat(value);
    try {
        return number ? TCurrency(*number) : fallback;
    } catch (const EConvertError&) {
        return fallback;
    }
}

TDateTime TCTInstance::AsDateTime(TDateTime fallback)
{
    const QVariant value = AsVariant(fallback);
    // Only a text is parsed: where the full stop separates both, the number 1.5 is no first of May.
    const bool isDateText = VarIsStr(value) && VarToStr(value).contains(LibDateSeparator());
    const auto date = isDateText ? TryStrToDateTime(VarToStr(value)) : TryVarToDateTime(value);
    return date ? *date : TDateTime(TnvVrn::ToFloat(value));
}

double TCTInstance::AsFloat(double fallback)
{
    return TnvVrn::ToFloat(Take(), fallback);
}

int TCTInstance::AsInteger(int fallback)
{
    return TnvVrn::ToInt(Take(), fallback);
}

QString TCTInstance::AsString(const QString& fallback)
{
    return TnvVrn::ToStr(Take(), fallback);
}

QVariant TCTInstance::AsVariant(const QVariant& fallback)
{
    const QVariant value = Take();
    return TnvVrn::IsEmpty(value) ? fallback : value;
}

QChar LibDateSeparator()
{
    return LibFormatSettings().DateSeparator;
}

} // namespace korvale
