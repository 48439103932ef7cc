#include "common/lib/Vrn.h"

#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

bool TnvVrn::IsEmpty(const QVariant& value, bool trim)
{
    const QString text = TryVarToStr(value).value_or(QString());
    return trim ? IsBlank(text) : text.isEmpty();
}

bool TnvVrn::IsString(const QVariant& value)
{
    return VarIsStr(value);
}

QString TnvVrn::ToStr(const QVariant& value, const QString& fallback)
{
    const QString text = TryVarToStr(value).value_or(QString());
    return IsBlank(text) ? fallback : text;
}

int TnvVrn::ToInt(const QVariant& value, int fallback)
{
    return IsEmpty(value) ? fallback : TryVarToInt(value).value_or(fallback);
}

double TnvVrn::ToFloat(const QVariant& value, double fallback)
{
    return IsEmpty(value) ? fallback : TryVarToFloat(value).value_or(fallback);
}

QVariant TnvVrn::Coalesce(const QVariantList& values, const QVariant& fallback)
{
    for (const QVariant& value : values) {
        if (!IsEmpty(value))
            return value;
    }
    return fallback;
}

} // namespace korvale
