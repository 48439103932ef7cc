#pragma once

// An exact amount with four decimals, the same as SQL Server's money.

#include <QVariant>

#include <compare>

namespace korvale {

class TCurrency {
public:
    static constexpr qint64 Scale = 10'000;

    constexpr TCurrency() = default;

    // Rounds to four decimals, ties to even. Raises EConvertError for what does not fit.
    explicit TCurrency(double amount);

    static constexpr TCurrency FromScaled(qint64 tenThousandths)
    {
        TCurrency amount;
        amount.FScaled = tenThousandths;
        return amount;
    }

    constexpr qint64 Scaled() const { return FScaled; }
    double ToDouble() const;

    operator QVariant() const;
    friend constexpr auto operator<=>(
        TCurrency, TCurrency) = default; // NOLINT(modernize-use-nullptr): a defaulted comparison

private:
    qint64 FScaled = 0;
};

QDebug operator<<(QDebug debug, TCurrency amount);

} // namespace korvale

Q_DECLARE_TYPEINFO(korvale::TCurrency, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(korvale::TCurrency)
