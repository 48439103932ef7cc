/*
 * Converts amounts between double and whole ten-thousandths: 12.34 is held as 123,400.
 */
#include "platform/Currency.h"

#include "platform/NumberText.h"
#include "platform/Rounding.h"

#include <QDebug>

namespace korvale {

TCurrency::TCurrency(double amount)
    : FScaled(RoundScaled(amount, 4))
{
}

double TCurrency::ToDouble() const
{
    // A double holds integers exactly only up to 2^53, so larger scaled amounts can lose their
    // last digits.
    return static_cast<double>(FScaled) / Scale;
}

TCurrency::operator QVariant() const
{
    return QVariant::fromValue(*this);
}

QDebug operator<<(QDebug debug, TCurrency amount)
{
    return debug << qUtf8Printable(CurrToStr(amount, InvariantFormatSettings()));
}

} // namespace korvale
