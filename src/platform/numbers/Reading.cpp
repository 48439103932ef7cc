#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Scanner.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvale {

namespace {

// Far beyond any double, and small enough to calculate with.
constexpr int ExponentLimit = 100'000;

// The value is Digits * 10^Exponent.
struct TScannedNumber {
    bool Negative = false;
    QString Digits;
    qint64 Exponent = 0;
};

template <typename T>
T Required(std::optional<T> value, QStringView text, QStringView kind)
{
    if (!value)
        throw EConvertError(u"'%1' is not a valid %2 value"_s.arg(text, kind));
    return *value;
}

bool TakeSign(TScanner& scanner)
{
    return !scanner.Skip(u'+') && scanner.Skip(u'-');
}

std::optional<quint64> Magnitude(QStringView digits, unsigned base, quint64 limit)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        const auto digit = static_cast<quint64>(QStringView(u"0123456789abcdef").indexOf(c.toLower()));
        if (digit >= base || value > (limit - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

template <typename T>
std::optional<T> ToInteger(QStringView digits, unsigned base, bool negative)
{
    // Hexadecimal digits may fill the sign bit too: $FFFFFFFF is -1.
    const quint64 limit = base == 16 ? std::numeric_limits<std::make_unsigned_t<T>>::max()
                                     : static_cast<quint64>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    if (const auto magnitude = Magnitude(digits, base, limit))
        return static_cast<T>(negative ? 0 - *magnitude : *magnitude);
    return std::nullopt;
}

template <typename T>
std::optional<T> ReadInteger(QStringView text)
{
    TScanner scanner(text);
    scanner.SkipBlanks();
    const bool negative = TakeSign(scanner);
    const unsigned base = scanner.Skip(u'$') || scanner.Skip(u"0x") ? 16 : 10;
    return ToInteger<T>(scanner.Rest(), base, negative);
}

std::optional<TScannedNumber> ScanNumber(QStringView text, QChar decimalSeparator)
{
    TScanner scanner(TrimmedView(text));
    TScannedNumber number;
    number.Negative = TakeSign(scanner);
    number.Digits = scanner.TakeDigits().toString();
    if (scanner.Skip(decimalSeparator)) {
        const QStringView fraction = scanner.TakeDigits();
        number.Digits += fraction;
        number.Exponent = -fraction.size();
    }
    if (scanner.Skip(u"e")) {
        const bool negative = TakeSign(scanner);
        const auto exponent = Magnitude(scanner.TakeDigits(), 10, ExponentLimit);
        if (!exponent)
            return std::nullopt;
        number.Exponent += static_cast<qint64>(*exponent) * (negative ? -1 : 1);
    }
    if (number.Digits.isEmpty() || !scanner.AtEnd())
        return std::nullopt;
    return number;
}

bool RoundsUpToEven(QStringView kept, QStringView dropped)
{
    if (dropped.isEmpty() || dropped.front() != u'5')
        return !dropped.isEmpty() && dropped.front() > u'5';
    return dropped.count(u'0') < dropped.size() - 1 || kept.back().digitValue() % 2 != 0;
}

} // namespace

std::optional<int> TryStrToInt(QStringView text)
{
    return ReadInteger<int>(text);
}

std::optional<qint64> TryStrToInt64(QStringView text)
{
    return ReadInteger<qint64>(text);
}

int StrToInt(QStringView text)
{
    return Required(TryStrToInt(text), text, u"integer");
}

qint64 StrToInt64(QStringView text)
{
    return Required(TryStrToInt64(text), text, u"integer");
}

int StrToIntDef(QStringView text, int fallback)
{
    return TryStrToInt(text).value_or(fallback);
}

std::optional<double> TryStrToFloat(QStringView text, const TFormatSettings& settings)
{
    const auto number = ScanNumber(text, settings.DecimalSeparator);
    if (!number)
        return std::nullopt;
    const double magnitude = (number->Digits + u'e' + QString::number(number->Exponent)).toDouble();
    if (!std::isfinite(magnitude))
        return std::nullopt;
    return number->Negative ? -magnitude : magnitude;
}

std::optional<TCurrency> TryStrToCurr(QStringView text, const TFormatSettings& settings)
{
    const auto number = ScanNumber(text, settings.DecimalSeparator);
    if (!number)
        return std::nullopt;

    const auto shift = static_cast<qsizetype>(number->Exponent + 4);
    const qsizetype droppedCount = std::max<qsizetype>(0, -shift);
    const QString digits =
        (number->Digits + QString(shift + droppedCount, u'0')).rightJustified(droppedCount + 1, u'0');
    const QStringView kept = QStringView(digits).chopped(droppedCount);

    auto scaled = ToInteger<qint64>(kept, 10, number->Negative);
    if (!scaled)
        return std::nullopt;
    if (RoundsUpToEven(kept, QStringView(digits).last(droppedCount))
        && qAddOverflow<qint64>(*scaled, number->Negative ? -1 : 1, &*scaled))
        return std::nullopt;
    return TCurrency::FromScaled(*scaled);
}

double StrToFloat(QStringView text, const TFormatSettings& settings)
{
    return Required(TryStrToFloat(text, settings), text, u"floating point");
}

TCurrency StrToCurr(QStringView text, const TFormatSettings& settings)
{
    return Required(TryStrToCurr(text, settings), text, u"currency");
}

std::optional<bool> TryStrToBool(QStringView text)
{
    for (const bool value : {false, true}) {
        if (SameText(text, BoolToStr(value)))
            return value;
    }
    if (const auto number = TryStrToFloat(text))
        return *number != 0;
    return std::nullopt;
}

bool StrToBool(QStringView text)
{
    return Required(TryStrToBool(text), text, u"boolean");
}

} // namespace korvale
