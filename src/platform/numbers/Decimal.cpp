#include "platform/numbers/Decimal.h"

#include "platform/Literals.h"

#include <cmath>

namespace korvale {

namespace {

TDecimal Normalized(QString digits, int exponent, bool negative)
{
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits.isEmpty() ? TDecimal() : TDecimal{digits, exponent, negative};
}

} // namespace

TDecimal TDecimal::From(double value)
{
    const QString text = QString::number(std::abs(value), 'e', 17);
    const qsizetype exponentAt = text.indexOf(u'e');
    return Normalized(text.left(exponentAt).remove(u'.'), text.mid(exponentAt + 1).toInt() + 1, value < 0);
}

TDecimal TDecimal::From(TCurrency value)
{
    const QString digits = QString::number(value.Scaled()).remove(u'-');
    return Normalized(digits, static_cast<int>(digits.size()) - 4, value.Scaled() < 0);
}

TDecimal TDecimal::RoundedToDigits(int count) const
{
    if (count >= Digits.size())
        return *this;
    if (count < 0)
        return {};
    QString kept = Digits.left(count);
    if (Digits[count] < u'5')
        return Normalized(kept, Exponent, Negative);

    while (kept.endsWith(u'9'))
        kept.chop(1);
    if (kept.isEmpty())
        return {u"1"_s, Exponent + 1, Negative};
    kept.back() = QChar(kept.back().unicode() + 1);
    return {kept, Exponent, Negative};
}

QString TDecimal::WholeDigits() const
{
    return Exponent <= 0 ? QString() : Digits.leftJustified(Exponent, u'0', true);
}

QString TDecimal::FractionDigits() const
{
    return Exponent >= 0 ? Digits.mid(Exponent) : QString(-Exponent, u'0') + Digits;
}

QString NonFiniteText(double value)
{
    if (std::isnan(value))
        return u"NAN"_s;
    return value < 0 ? u"-INF"_s : u"INF"_s;
}

} // namespace korvale
