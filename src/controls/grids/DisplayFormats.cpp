/*
 * Keeps the masks for numbers, amounts, dates and times and turns them into formats for fields,
 * Excel and single values. The getters put a default in place of an empty mask, FormatForFieldType
 * picks a getter by field type, and FormatDatasetFields sets the result on a dataset's fields.
 * Loading and saving walk the same table, StoredFormats, and CopyFrom is a save followed by a
 * load. GetDisplayFormats hands out one shared object, so a change made through it reaches
 * everyone who holds it.
 */
#include "controls/grids/DisplayFormats.h"

#include "dataset/DataSet.h"
#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/StringList.h"
#include "platform/Variant.h"

#include <QBuffer>

#include <array>

namespace korvale {

using enum TFieldType;

namespace {

QString OrDefault(const QString& format, const QString& fallback)
{
    return format.isEmpty() ? fallback : format;
}

bool HasIntegerFormat(TFieldType type)
{
    return type == ftSmallint || type == ftInteger || type == ftWord || type == ftLargeint;
}

} // namespace

// The names are the keys in the stream, so renaming one loses the formats already saved under it.
// The return type is deduced, so this definition must stay above the methods that loop over it.
auto TnvDisplayFormats::StoredFormats()
{
    using T = TnvDisplayFormats;
    return std::array{std::pair{u"FFloatFormat"_s, &T::FFloatFormat},
        std::pair{u"FCurrencyFormat"_s, &T::FCurrencyFormat}, std::pair{u"FIntegerFormat"_s, &T::FIntegerFormat},
        std::pair{u"FDateFormat"_s, &T::FDateFormat}, std::pair{u"FTimeFormat"_s, &T::FTimeFormat}};
}

void TnvDisplayFormats::LoadFromStream(QIODevice& stream)
{
    TStringList lines;
    lines.SetText(DecodeText(stream.readAll()));
    for (const auto& [name, format] : StoredFormats())
        this->*format = lines.Value(name);
}

void TnvDisplayFormats::SaveToStream(QIODevice& stream) const
{
    TStringList lines;
    for (const auto& [name, format] : StoredFormats())
        lines.SetValue(name, this->*format);
    // The check below decodes with the same function as LoadFromStream, so it shows whether a
    // later load would get back what was set.
    QByteArray bytes = EncodeText(lines.Text(), TTextEncoding::teAnsi);
    // A currency sign may lie outside the code page.
    if (DecodeText(bytes) != lines.Text())
        bytes = EncodeText(lines.Text(), TTextEncoding::teUtf8);
    if (stream.write(bytes) != bytes.size())
        throw EStreamError(u"Stream write error"_s);
}

QString TnvDisplayFormats::GetFloatFormat() const
{
    return OrDefault(FFloatFormat, u"#,##0.00"_s);
}

QString TnvDisplayFormats::GetCurrencyFormat() const
{
    return OrDefault(FCurrencyFormat, u"#,##0.00"_s);
}

QString TnvDisplayFormats::GetIntegerFormat() const
{
    return OrDefault(FIntegerFormat, u"#,##0"_s);
}

QString TnvDisplayFormats::GetDateFormat() const
{
    return OrDefault(FDateFormat, FormatSettings().ShortDateFormat);
}

QString TnvDisplayFormats::GetTimeFormat() const
{
    return OrDefault(FTimeFormat, FormatSettings().ShortTimeFormat);
}

QString TnvDisplayFormats::GetDateTimeFormat() const
{
    return GetDateFormat() + u' ' + GetTimeFormat();
}

QString TnvDisplayFormats::FormatForFieldType(TFieldType type, const QString& fallback) const
{
    switch (type) {
    case ftFloat:
        return GetFloatFormat();
    case ftCurrency:
        return GetCurrencyFormat();
    case ftDate:
        return GetDateFormat();
    case ftTime:
        return GetTimeFormat();
    case ftDateTime:
    case ftTimeStamp:
        return GetDateTimeFormat();
    default:
        return HasIntegerFormat(type) ? GetIntegerFormat() : fallback;
    }
}

QString TnvDisplayFormats::FormatForField(const TField& field) const
{
    return FormatForFieldType(field.DataType(), {});
}

QString TnvDisplayFormats::FormatForExcel(const QString& format, TFieldType type) const
{
    if (!HasIntegerFormat(type) && type != ftFloat && type != ftCurrency)
        return format;
    // In "#,##0.00" the comma is at 1 and the point at 5, so the format goes on and becomes
    // "#.##0,00". "#,##0" has no point, which counts as -1, and gives the empty result; "0.00" has
    // no comma and becomes "0,00".
    if (format.indexOf(u',') >= format.indexOf(u'.'))
        return {};
    QString swapped = format;
    for (QChar& character : swapped) {
        if (character == u',' || character == u'.')
            character = character == u',' ? u'.' : u',';
    }
    return swapped;
}

void TnvDisplayFormats::CopyFrom(const InvDisplayFormats& other)
{
    // The stream carries the stored formats. Copying through the getters would turn a default into
    // a format that looks as if it had been set.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    other.SaveToStream(stream);
    // After the save the buffer stands at its end, where the load would read nothing.
    stream.seek(0);
    LoadFromStream(stream);
}

void TnvDisplayFormats::FormatDatasetFields(TDataSet& dataSet, bool alsoIntegers) const
{
    const TControlsDisabler disabler(dataSet);
    for (TField& field : dataSet.Fields()) {
        if (IsIntegerType(field.DataType()) && !alsoIntegers)
            continue;
        // A numeric type without a mask of its own gets an empty format, since FormatForField
        // passes an empty fallback.
        if (field.IsNumeric())
            field.SetEditFormat(FormatForField(field));
        if (field.IsNumeric() || field.IsDateTime())
            field.SetDisplayFormat(FormatForField(field));
    }
}

std::shared_ptr<InvDisplayFormats> GetDisplayFormats()
{
    static const auto formats = std::make_shared<TnvDisplayFormats>();
    return formats;
}

QString FormatByMask(const QVariant& value, const QString& mask)
{
    const TVarType type = VarType(value);
    if (mask.isEmpty() || type == varBoolean)
        return VarToStr(value);
    // Amounts are handled before the general numeric test, which would take them through a
    // floating-point number.
    if (type == varCurrency)
        return FormatCurr(mask, VarToCurrency(value));
    if (VarIsNumeric(value))
        return FormatFloat(mask, VarToFloat(value));
    return VarIsDate(value) ? FormatDateTime(mask, VarToDateTime(value)) : VarToStr(value);
}

} // namespace korvale
