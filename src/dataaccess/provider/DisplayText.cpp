/*
 * Turns field values into text, alone or set into a pattern. DisplayTextOf walks the pattern once,
 * pairs each opening bracket by means of ClosingBracket, and has FormatFieldValue write the field
 * that is named between the two. Whatever names no field is copied as it stands.
 */
#include "dataaccess/provider/DisplayText.h"

#include "platform/DateTimeText.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace korvale {

namespace {

/// The index of the bracket that closes the one at `open`; -1 when none does.
qsizetype ClosingBracket(const QString& text, qsizetype open)
{
    int depth = 0;
    // In "[a[b]c]" the depth goes 1, 2, 1, 0, so the result is 6, not 4.
    for (qsizetype index = open; index < text.size(); ++index) {
        if (text[index] == u'[')
            ++depth;
        else if (text[index] == u']' && --depth == 0)
            return index;
    }
    return -1;
}

} // namespace

QString FormatFieldValue(const TField& field, const QString& format)
{
    if (field.IsNull())
        return {};
    const QString& mask = format.isEmpty() ? field.DisplayFormat() : format;
    // Comes before the other numbers, since a currency is formatted even without a mask.
    if (field.DataType() == TFieldType::ftCurrency)
        return mask.isEmpty() ? Format(u"%m", field.Value()) : FormatCurr(mask, field.AsCurrency());
    if (!mask.isEmpty() && field.IsNumeric())
        return FormatFloat(mask, field.AsFloat());
    if (!mask.isEmpty() && field.IsDateTime())
        return FormatDateTime(mask, field.AsDateTime());
    return field.Text();
}

QString DisplayTextOf(const TVoMemoryDataSet& rows, const TVoDataSourceInfo& source)
{
    const QString pattern =
        source.DisplayValue.isEmpty() ? u'[' + source.GetSearchFieldNames().value(0) + u']' : source.DisplayValue;
    QString text;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        const qsizetype close = pattern[index] == u'[' ? ClosingBracket(pattern, index) : -1;
        // An unclosed bracket is plain text, and the scan goes on right behind it: in "[a [Name]"
        // the first bracket is copied, and [Name] is still looked up.
        if (close < 0) {
            text += pattern[index];
            continue;
        }
        const QString reference = pattern.sliced(index, close - index + 1);
        if (const TField* field = source.FindMappedField(rows, Trim(reference.sliced(1).chopped(1))))
            text += field->IsNull() ? rows.NullValues().value(field->Index()) : FormatFieldValue(*field);
        else
            text += reference;
        // The loop's increment then steps past the closing bracket, so brackets nested in a
        // reference are not looked at again.
        index = close;
    }
    return text;
}

} // namespace korvale
