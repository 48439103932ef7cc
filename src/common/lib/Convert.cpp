#include "common/lib/Convert.h"

#include "platform/NumberText.h"
#include "platform/Windows1250.h"

#include <algorithm>

namespace korvale {

namespace {

TFormatSettings UserSettingsWith(QChar thousand, QChar decimal)
{
    TFormatSettings settings = TFormatSettings::UserDefault();
    TnvConvert::ChangeNumSeparators(thousand, decimal, settings);
    return settings;
}

template <typename T>
bool Store(const std::optional<T>& parsed, T& value)
{
    value = parsed.value_or(value);
    return parsed.has_value();
}

bool IsBase64Symbol(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

void TnvConvert::ChangeNumSeparators(QChar thousand, QChar decimal)
{
    ChangeNumSeparators(thousand, decimal, FFormatSettings);
}

void TnvConvert::ChangeNumSeparators(QChar thousand, QChar decimal, TFormatSettings& settings)
{
    if (!thousand.isNull())
        settings.ThousandSeparator = thousand;
    if (!decimal.isNull())
        settings.DecimalSeparator = decimal;
}

void TnvConvert::ChangeDateSeparator(QChar separator)
{
    ChangeDateSeparator(separator, FFormatSettings);
}

void TnvConvert::ChangeDateSeparator(QChar separator, TFormatSettings& settings)
{
    if (!separator.isNull())
        settings.DateSeparator = separator;
}

QString TnvConvert::FormatNum(const QString& format, double number) const
{
    return FormatFloat(format, number, FFormatSettings);
}

QString TnvConvert::FormatNum(const QString& format, QChar thousand, QChar decimal, double number)
{
    return FormatFloat(format, number, UserSettingsWith(thousand, decimal));
}

bool TnvConvert::TextToFloat(QChar thousand, QChar decimal, const QString& text, double& value)
{
    return Store(TryStrToFloat(text, UserSettingsWith(thousand, decimal)), value);
}

bool TnvConvert::TextToFloat(QChar thousand, QChar decimal, const QString& text, TCurrency& value)
{
    return Store(TryStrToCurr(text, UserSettingsWith(thousand, decimal)), value);
}

QString TnvConvert::ToStr(bool value)
{
    return value ? u"T"_s : u"F"_s;
}

QString TnvConvert::ToStrNum(bool value)
{
    return value ? u"1"_s : u"0"_s;
}

QString TnvConvert::ToStr(int value)
{
    return QString::number(value);
}

QString TnvConvert::ToStr(qint64 value)
{
    return QString::number(value);
}

QString TnvConvert::ToStr(double value) const
{
    return FloatToStr(value, FFormatSettings);
}

int TnvConvert::ToInt(const QString& text, int fallback)
{
    return StrToIntDef(text, fallback);
}

QString TnvConvert::LongMonthName(TDateTime date) const
{
    return FFormatSettings.LongMonthNames.value(date.Date().month() - 1);
}

QString TnvConvert::Encode(const QString& data)
{
    const QByteArray bytes = ToWindows1250(data);
    return Encode(bytes.constData(), bytes.size());
}

QString TnvConvert::Encode(const char* data, qsizetype length)
{
    return QString::fromLatin1(QByteArray::fromRawData(data, length).toBase64());
}

QString TnvConvert::Decode(const QString& data)
{
    const QByteArray symbols = data.toLatin1();
    return Decode(symbols.constData(), symbols.size());
}

QString TnvConvert::Decode(const char* data, qsizetype length)
{
    if (length <= 0 || length % 4 != 0)
        return {};
    QByteArray symbols(data, std::find_if_not(data, data + length, IsBase64Symbol) - data);
    // A group that is cut short gives at least one byte; the bits that it lacks are zero.
    while (symbols.size() < length && symbols.size() % 4 < 2)
        symbols.append('A');
    return FromWindows1250(QByteArray::fromBase64(symbols));
}

} // namespace korvale
