/*
 * Carries values between datasets and files in a form that no locale changes, and holds the loops
 * that the file formats run on. On the way out, ForEachRecord walks the records, InvariantText
 * turns values into text, and TryExport writes the finished bytes. On the way in, ImportRecords
 * drives one AppendFilled for each record, and InvariantValue turns the text back into a value of
 * the field's type. The two directions must change together, since each kind of value is read in
 * the form that InvariantText gives it.
 */
#include "component/nvdatabase/exchange/Transfer.h"

#include "common/log/Log.h"
#include "platform/DateTimeText.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Variant.h"
#include "platform/Windows1250.h"

#include <QLocale>

namespace korvale {

using enum TFieldType;
using enum TValueKind;

namespace {

// Put before a time that stands alone, so that it parses as a moment on day zero of TDateTime:
// "12:00:00" becomes 1899-12-30T12:00:00, which is 0.5.
constexpr QStringView DayZero = u"1899-12-30T";

QString IsoText(TDateTime moment, TFieldType type)
{
    const QString date = moment.Date().toString(Qt::ISODate);
    // Milliseconds are written only when there are some: 08:30:00, but 08:30:00.250.
    const QString time = moment.Time().toString(moment.Time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
    if (type == ftDate)
        return date;
    return type == ftTime ? time : date + u'T' + time;
}

// Gives nothing for a text that does not parse, and leaves the message to InvariantValue. Binary
// text is the exception, as DecodeBase64 raises its own error.
std::optional<QVariant> TryInvariantValue(const QString& text, TFieldType type)
{
    bool isNumber = false;
    switch (ValueKindOf(type)) {
    case vkFloat:
        if (const double number = text.toDouble(&isNumber); isNumber)
            return number;
        return std::nullopt;
    case vkCurrency:
        return TryStrToCurr(text, InvariantFormatSettings());
    case vkDateTime:
        if (const auto moment = TryIsoToDateTime(text))
            return *moment;
        // Reached when the text is no complete moment, as with the bare time that IsoText writes
        // for ftTime.
        return TryIsoToDateTime(DayZero.toString() + text);
    case vkInteger:
    case vkLargeint:
        // Another program may write whole numbers with decimals.
        if (const auto whole = TryStrToInt64(text))
            return *whole;
        // "12.0" is no Int64, so it is read as a double here, and InvariantValue then converts it
        // to the field's type.
        return TryInvariantValue(text, ftFloat);
    case vkBytes:
        return DecodeBase64(text);
    default:
        return text;
    }
}

} // namespace

void FailImport(const QString& fileName, const QString& reason)
{
    throw EImportError(Format(u"Cannot import \"%s\": %s", fileName, reason));
}

void ForEachRecord(TDataSet& dataSet, const std::function<void()>& visit)
{
    const TControlsDisabler disabler(dataSet);
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        visit();
}

bool TryExport(const TDataSet& dataSet, const QString& fileName, const std::function<QByteArray()>& content)
{
    try {
        // The content is complete before WriteWholeFile is entered, so an error while building it
        // cannot touch an earlier file.
        WriteWholeFile(fileName, content());
        return true;
    } catch (const Exception& error) {
        AddToLogError(error, &dataSet, u"Export to "_s + fileName);
        return false;
    }
}

QByteArray EncodeWhole(const QString& text)
{
    return EncodeText(text, FitsWindows1250(text) ? TTextEncoding::teAnsi : TTextEncoding::teUtf8);
}

QString InvariantText(const QVariant& value, TFieldType type)
{
    switch (ValueKindOf(type)) {
    case vkFloat:
        // The shortest form that reads back as the same double: 0.1 gives "0.1", not a row of
        // seventeen digits.
        return QString::number(VarToFloat(value), 'G', QLocale::FloatingPointShortest);
    case vkCurrency:
        return CurrToStr(VarToCurrency(value), InvariantFormatSettings());
    case vkDateTime:
        return IsoText(VarToDateTime(value), type);
    case vkBytes:
        return QString::fromLatin1(VarToBytes(value).toBase64());
    default:
        return VarToStr(value);
    }
}

QVariant InvariantValue(const QString& text, TFieldType type)
{
    if (const auto value = TryInvariantValue(text, type))
        return ConvertToFieldType(*value, type);
    throw EConvertError(Format(u"'%s' is not a valid %s value", text, FieldTypeName(type).sliced(2)));
}

QByteArray DecodeBase64(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Qt also accepts Base64 without its padding, so the length is checked as well: "QUI=" gives
    // the bytes of "AB", "QUI" is refused. An empty text gives an empty value.
    if (!decoded || text.size() % 4 != 0)
        throw EConvertError(u"A binary value is not valid Base64"_s);
    return *decoded;
}

TField* FieldToFill(const TDataSet& dataSet, const QString& name)
{
    TField* field = dataSet.FindField(name);
    return field && field->CanModify() ? field : nullptr;
}

void AppendFilled(TDataSet& dataSet, const std::function<void()>& fill)
{
    dataSet.Append();
    try {
        fill();
        // Post stands inside the try, so a record that the dataset refuses is cancelled like one
        // that could not be filled.
        dataSet.Post();
    } catch (...) {
        dataSet.Cancel();
        throw;
    }
}

void ImportRecords(
    TDataSet& dataSet, const QString& fileName, qsizetype count, const std::function<void(qsizetype)>& append)
{
    const TControlsDisabler disabler(dataSet);
    for (qsizetype index = 0; index < count; ++index) {
        try {
            append(index);
        } catch (EConvertError& error) {
            // Places count from 1, so index 0 is reported as record 1. The same exception goes on
            // with its new message and ends the loop; records posted before it stay.
            error.SetMessage(Format(u"Cannot import record %d of \"%s\": %s", index + 1, fileName, error.Message()));
            throw;
        }
    }
}

} // namespace korvale
