#include "platform/NumberText.h"
#include "platform/numbers/Decimal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvale {

namespace {

constexpr int GeneralPrecision = 15;
constexpr int MaxPrecision = 18;
constexpr int CurrencyPrecision = 19;
constexpr int MaxExponentDigits = 4;

// Below 0.0001 the general form takes an exponent.
constexpr int SmallestPlainExponent = -3;

QString Signed(const TDecimal& number, const QString& text)
{
    return number.Negative ? u'-' + text : text;
}

QString Joined(const QString& whole, const QString& fraction, const TFormatSettings& settings)
{
    const QString first = whole.isEmpty() ? u"0"_s : whole;
    return fraction.isEmpty() ? first : first + settings.DecimalSeparator + fraction;
}

QString Scientific(
    const TDecimal& number, int leastDigits, int exponentDigits, QStringView plusSign, const TFormatSettings& settings)
{
    const int exponent = number.IsZero() ? 0 : number.Exponent - 1;
    const QString digits = number.Digits.leftJustified(leastDigits, u'0');
    QString text = Joined(digits.left(1), digits.mid(1), settings) + u'E';
    text += exponent < 0 ? QStringView(u"-") : plusSign;
    text += QString::number(std::abs(exponent)).rightJustified(std::min(exponentDigits, MaxExponentDigits), u'0');
    return Signed(number, text);
}

QString General(const TDecimal& exact, int precision, int exponentDigits, const TFormatSettings& settings)
{
    const TDecimal number = exact.RoundedToDigits(precision);
    if (number.Exponent > precision || number.Exponent < SmallestPlainExponent)
        return Scientific(number, 1, exponentDigits, u"", settings);
    return Signed(number, Joined(number.WholeDigits(), number.FractionDigits(), settings));
}

QString Unsigned(const TDecimal& number, int decimals, bool grouped, const TFormatSettings& settings)
{
    QString whole = number.WholeDigits();
    if (grouped && !settings.ThousandSeparator.isNull()) {
        for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
            whole.insert(at, settings.ThousandSeparator);
    }
    return Joined(whole, number.FractionDigits().leftJustified(decimals, u'0'), settings);
}

QString WithCurrency(const QString& amount, bool negative, const TFormatSettings& settings)
{
    static constexpr std::array positives{u"$1", u"1$", u"$ 1", u"1 $"};
    static constexpr std::array negatives{u"($1)", u"-$1", u"$-1", u"$1-", u"(1$)", u"-1$", u"1-$", u"1$-", u"-1 $",
        u"-$ 1", u"1 $-", u"$ 1-", u"$ -1", u"1- $", u"($ 1)", u"(1 $)"};
    const QStringView pattern = negative ? negatives[std::clamp(settings.NegCurrFormat, 0, 15)]
                                         : positives[std::clamp(settings.CurrencyFormat, 0, 3)];
    QString text;
    for (const QChar c : pattern)
        text += c == u'$' ? settings.CurrencyString : c == u'1' ? amount : QString(c);
    return text;
}

} // namespace

QString FloatToStr(double value, const TFormatSettings& settings)
{
    return FloatToStrF(value, TFloatFormat::ffGeneral, GeneralPrecision, 0, settings);
}

QString CurrToStr(TCurrency value, const TFormatSettings& settings)
{
    return General(TDecimal::From(value), CurrencyPrecision, 0, settings);
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings& settings)
{
    using enum TFloatFormat;
    if (!std::isfinite(value))
        return NonFiniteText(value);
    precision = std::clamp(precision, 1, MaxPrecision);
    digits = std::clamp(digits, 0, MaxPrecision);

    const TDecimal exact = TDecimal::From(value);
    if (format == ffExponent)
        return Scientific(exact.RoundedToDigits(precision), precision, digits, u"+", settings);
    if (format == ffGeneral || exact.Exponent > precision)
        return General(exact, precision, format == ffGeneral ? digits : 0, settings);

    const TDecimal number = exact.RoundedToDigits(std::min(precision, exact.Exponent + digits));
    const QString text = Unsigned(number, digits, format != ffFixed, settings);
    return format == ffCurrency ? WithCurrency(text, number.Negative, settings) : Signed(number, text);
}

QString BoolToStr(bool value)
{
    return value ? u"True"_s : u"False"_s;
}

} // namespace korvale
