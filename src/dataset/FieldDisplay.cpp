// How a field is shown and entered.

#include "dataset/DataSet.h"
#include "platform/DateTimeText.h"
#include "platform/NumberText.h"
#include "platform/Variant.h"

namespace korvale {

using enum TFieldType;

namespace {

// Widths are in characters. A text column of Size 40 gets 40, while a memo or a text without a
// limit gets 20.
int DefaultWidth(const TFieldDef& definition)
{
    switch (ValueKindOf(definition.DataType)) {
    case TValueKind::vkBoolean:
        return 5;
    case TValueKind::vkLargeint:
        return 15;
    case TValueKind::vkDateTime:
        return definition.DataType == ftDate || definition.DataType == ftTime ? 10 : 18;
    case TValueKind::vkText:
        return definition.Size > 0 && !IsBlobType(definition.DataType) ? definition.Size : 20;
    default:
        return 10;
    }
}

/// Masks are applied to a double, which would change the digits of a longer integer.
bool FitsMask(const QVariant& value)
{
    // Integers of up to 15 digits are exact in a double: 999,999,999,999,999 passes, and one more
    // does not. Values that are not ordinal pass untested.
    constexpr qint64 limit = 1'000'000'000'000'000;
    return !VarIsOrdinal(value) || (VarToInt64(value) > -limit && VarToInt64(value) < limit);
}

} // namespace

template <typename T>
void TField::ChangeLayout(T& property, const T& value)
{
    // The new value is in place before the event goes out, so listeners read the changed layout.
    // Setting the same value again, or changing a closed dataset, sends nothing.
    if (std::exchange(property, value) != value && FDataSet.Active())
        FDataSet.DataEvent(TDataEvent::deLayoutChange);
}

QString TField::DisplayLabel() const
{
    // Setting an empty label therefore brings the field name back.
    return FDisplayLabel.isEmpty() ? FieldName() : FDisplayLabel;
}

void TField::SetDisplayLabel(const QString& label)
{
    ChangeLayout(FDisplayLabel, label);
}

int TField::DisplayWidth() const
{
    // Zero or a negative width returns to the default.
    return FDisplayWidth > 0 ? FDisplayWidth : DefaultWidth(FDefinition);
}

void TField::SetDisplayWidth(int width)
{
    ChangeLayout(FDisplayWidth, width);
}

Qt::Alignment TField::Alignment() const
{
    // No flags at all means that no alignment was set.
    if (FAlignment)
        return FAlignment;
    return IsNumeric() ? Qt::AlignRight : Qt::AlignLeft;
}

void TField::SetAlignment(Qt::Alignment alignment)
{
    ChangeLayout(FAlignment, alignment);
}

void TField::SetVisible(bool visible)
{
    ChangeLayout(FVisible, visible);
}

void TField::SetDisplayFormat(const QString& format)
{
    ChangeLayout(FDisplayFormat, format);
}

void TField::SetEditFormat(const QString& format)
{
    ChangeLayout(FEditFormat, format);
}

void TField::SetEditMask(const QString& mask)
{
    ChangeLayout(FEditMask, mask);
}

QString TField::Text() const
{
    // The false tells the handler that the text is for editing, not for display.
    return OnGetText ? OnGetText(*this, false) : FormatValue(Value(), false);
}

void TField::SetText(const QString& text)
{
    // A copy, because a handler may replace itself.
    if (const auto handler = OnSetText)
        handler(*this, text);
    else
        SetAsString(text);
}

QString TField::DisplayText() const
{
    if (OnGetText)
        return OnGetText(*this, true);
    // Binary content is shown only as a placeholder, so the stored value is enough to tell whether
    // it is Null, and the blob stream need not be read.
    const bool contentIsShown = ValueKindOf(DataType()) != TValueKind::vkBytes;
    return FormatValue(contentIsShown ? Value() : NewValue(), true);
}

QString TField::FormatValue(const QVariant& value, bool forDisplay) const
{
    if (VarIsEmptyOrNull(value))
        return {};
    // The value is tested as well as the field, because callers may pass any value; a text in a
    // numeric field falls through to the plain conversion.
    if (IsNumeric() && VarIsNumeric(value))
        return FormatNumber(value, forDisplay);
    // The mask applies to display only. An editor gets the plain date text from the last line.
    if (forDisplay && IsDateTime() && VarIsDate(value) && !FDisplayFormat.isEmpty())
        return FormatDateTime(FDisplayFormat, VarToDateTime(value));
    if (forDisplay && ValueKindOf(DataType()) == TValueKind::vkBytes)
        return IsBlob() ? u"(BLOB)"_s : u"(BYTES)"_s;
    return FieldValueToText(value, DataType());
}

QString TField::FormatNumber(const QVariant& value, bool forDisplay) const
{
    // An editor without an edit format of its own uses the display format.
    const QString& mask = forDisplay || FEditFormat.isEmpty() ? FDisplayFormat : FEditFormat;
    // Currency is formatted as such and never turned into a double, so it is tested before
    // FitsMask.
    if (!mask.isEmpty() && VarType(value) == varCurrency)
        return FormatCurr(mask, VarToCurrency(value));
    if (!mask.isEmpty() && FitsMask(value))
        return FormatFloat(mask, VarToFloat(value));
    // Applies to ftCurrency alone; ftBCD holds the same kind of value but is shown as a plain
    // number.
    if (forDisplay && DataType() == ftCurrency) {
        const TFormatSettings settings = FormatSettings();
        return FloatToStrF(VarToFloat(value), TFloatFormat::ffCurrency, 18, settings.CurrencyDecimals, settings);
    }
    // Integers too long for a mask also end here: 1234567890123456 is shown without its mask but
    // with all its digits.
    return VarToStr(value);
}

} // namespace korvale
