/*
 * Builds a text from a pattern and a list of arguments. Run copies plain text and hands each
 * specifier to Specifier, which reads its parts from left to right, takes the argument and pads
 * what Converted returns. The scanner and FNext are the moving state: stars, indexes and values
 * all go through FNext, so the order of the reads decides which argument serves which purpose.
 */
#include "platform/Format.h"

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/Scanner.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

constexpr int MaxWidth = 65'535;

class TFormatter {
public:
    // Arguments and settings are held by reference and must outlive the formatter.
    TFormatter(QStringView pattern, const QVariantList& arguments, const TFormatSettings& settings)
        : FPattern(pattern)
        , FScanner(pattern)
        , FArguments(arguments)
        , FSettings(settings)
    {
    }

    QString Run()
    {
        QString text;
        while (!FScanner.AtEnd()) {
            text += FScanner.TakeWhile([](QChar c) { return c != u'%'; });
            if (FScanner.Skip(u'%'))
                text += FScanner.Skip(u'%') ? u"%"_s : Specifier();
        }
        return text;
    }

private:
    [[noreturn]] void RaiseInvalid() const
    {
        throw EConvertError(u"Format '%1' invalid or incompatible with argument"_s.arg(FPattern));
    }

    template <typename T>
    T Required(std::optional<T> value) const
    {
        if (!value)
            RaiseInvalid();
        return *value;
    }

    const QVariant& NextArgument()
    {
        // An index taken from a "*" argument can be negative, hence the lower bound.
        if (FNext < 0 || FNext >= FArguments.size())
            throw EConvertError(u"No argument for format '%1'"_s.arg(FPattern));
        return FArguments[FNext++];
    }

    std::optional<int> TakeCount()
    {
        std::optional<int> count;
        if (FScanner.Skip(u'*'))
            count = Required(TryVarToInt(NextArgument()));
        else if (const QStringView digits = FScanner.TakeDigits(); !digits.isEmpty())
            count = Required(TryStrToInt(digits));
        // An absent count compares as less than any number and passes. So does a negative one from
        // "*", which later means no padding or no precision.
        if (count > MaxWidth)
            RaiseInvalid();
        return count;
    }

    QString Specifier()
    {
        // The first number is an index if a colon follows, otherwise the width. In "%0:-8d" the 0
        // becomes FNext and width is emptied, so that "-" and 8 are still read; in "%8d" the 8
        // stays as the width.
        std::optional<int> width = TakeCount();
        if (FScanner.Skip(u':'))
            FNext = std::exchange(width, std::nullopt).value_or(0);
        const bool leftAligned = !width && FScanner.Skip(u'-');
        if (!width)
            width = TakeCount();
        // A point without digits means precision 0, while no point at all gives -1.
        const int precision = FScanner.Skip(u'.') ? TakeCount().value_or(0) : -1;
        if (FScanner.AtEnd())
            RaiseInvalid();

        const char16_t type = FScanner.Take(1).front().toLower().unicode();
        // The value is taken after any stars, so "%*d" uses its first argument as the width and
        // the second as the number.
        const QString text = Converted(type, NextArgument(), precision);
        return leftAligned ? text.leftJustified(width.value_or(0)) : text.rightJustified(width.value_or(0));
    }

    // A negative precision stands for none.
    QString Converted(char16_t type, const QVariant& value, int precision) const
    {
        const auto precisionOr = [precision](int fallback) { return precision < 0 ? fallback : precision; };
        using enum TFloatFormat;
        switch (type) {
        case u's':
            // left() with -1 returns the whole text, while "%.3s" cuts "abcdef" to "abc".
            return Required(TryVarToStr(value)).left(precision);
        case u'd':
        case u'u':
        case u'x':
            return Integer(type, value, precisionOr(0));
        case u'e':
            return Float(value, ffExponent, precisionOr(15), 3);
        case u'g':
            return Float(value, ffGeneral, precisionOr(15), 3);
        case u'f':
            // For the fixed kinds the specifier's precision counts decimals and is passed as
            // digits; for e and g it is passed as precision.
            return Float(value, ffFixed, 18, precisionOr(2));
        case u'n':
            return Float(value, ffNumber, 18, precisionOr(2));
        case u'm':
            return Float(value, ffCurrency, 18, precisionOr(FSettings.CurrencyDecimals));
        default:
            RaiseInvalid();
        }
    }

    QString Integer(char16_t type, const QVariant& value, int leastDigits) const
    {
        if (!VarIsOrdinal(value))
            RaiseInvalid();
        // A varUInt64 is never negative, though toLongLong would show its upper half so.
        const bool negative = VarType(value) != varUInt64 && value.toLongLong() < 0;
        quint64 bits = value.toULongLong();
        // Unsigned subtraction gives the magnitude even of the lowest 64-bit value. The zeros go
        // after the sign: "%.3d" of -5 is "-005".
        if (negative && type == u'd')
            return u'-' + QString::number(0 - bits).rightJustified(leastDigits, u'0');
        // The 64-bit conversion extends the sign. Narrower types are cut back to 32 bits, so "%x"
        // of an int -1 is FFFFFFFF and not sixteen digits.
        if (negative && VarType(value) != varInt64)
            bits = static_cast<quint32>(bits);
        return QString::number(bits, type == u'x' ? 16 : 10).toUpper().rightJustified(leastDigits, u'0');
    }

    QString Float(const QVariant& value, TFloatFormat format, int precision, int digits) const
    {
        if (!VarIsNumeric(value) && !VarIsDate(value))
            RaiseInvalid();
        return FloatToStrF(VarToFloat(value), format, precision, digits, FSettings);
    }

    QStringView FPattern;
    TScanner FScanner;
    const QVariantList& FArguments;
    const TFormatSettings& FSettings;
    qsizetype FNext = 0;
};

} // namespace

QString FormatList(QStringView pattern, const QVariantList& arguments, const TFormatSettings& settings)
{
    return TFormatter(pattern, arguments, settings).Run();
}

} // namespace korvale
