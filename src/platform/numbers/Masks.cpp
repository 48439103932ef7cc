#include "platform/NumberText.h"
#include "platform/numbers/Decimal.h"

#include <algorithm>
#include <cmath>

namespace korvale {

namespace {

constexpr int MaxWholeDigits = 18;

// One section of a mask, taken apart. Literals[i] stands before the i-th digit placeholder, the last after them all.
struct TSection {
    int Placeholders() const { return static_cast<int>(Literals.size()) - 1; }
    int WholePlaces() const { return PointAt < 0 ? Placeholders() : PointAt; }
    int Decimals() const { return Placeholders() - WholePlaces(); }
    int LeastWholeDigits() const { return FirstZero < 0 ? 0 : std::max(0, WholePlaces() - FirstZero); }
    int LeastDecimals() const { return std::max(0, LastZero + 1 - WholePlaces()); }

    QStringList Literals{QString()};
    int PointAt = -1;
    int FirstZero = -1;
    int LastZero = -1;
    bool Grouped = false;
    bool Empty = true;

    QChar ExponentLetter; // Null without an exponent.
    bool ExponentPlus = false;
    int ExponentDigits = 0;
};

void AddPlaceholder(TSection& section, bool zero)
{
    if (!section.ExponentLetter.isNull()) {
        section.ExponentDigits += zero ? 1 : 0;
        return;
    }
    if (zero) {
        section.LastZero = section.Placeholders();
        if (section.FirstZero < 0)
            section.FirstZero = section.LastZero;
    }
    section.Literals.append(QString());
}

// Reads up to the next ";" outside quotes and moves `mask` past it.
TSection TakeSection(QStringView& mask)
{
    TSection section;
    QChar quote;
    qsizetype at = 0;
    for (; at < mask.size() && (mask[at] != u';' || !quote.isNull()); ++at) {
        const QChar c = mask[at];
        const QChar next = at + 1 < mask.size() ? mask[at + 1] : QChar();
        section.Empty = false;
        // NOLINTNEXTLINE(bugprone-branch-clone): a quoted character and one that means nothing are both text.
        if (!quote.isNull() && c != quote) {
            section.Literals.last() += c;
        } else if (c == u'"' || c == u'\'') {
            quote = quote.isNull() ? c : QChar();
        } else if (c == u'0' || c == u'#') {
            AddPlaceholder(section, c == u'0');
        } else if (c == u'.') {
            section.PointAt = section.WholePlaces();
        } else if (c == u',') {
            section.Grouped = true;
        } else if (c.toUpper() == u'E' && (next == u'+' || next == u'-')) {
            section.ExponentLetter = c;
            section.ExponentPlus = mask[++at] == u'+';
        } else {
            section.Literals.last() += c;
        }
    }
    mask = mask.mid(at + 1);
    return section;
}

QString ExponentText(const TSection& section, int exponent)
{
    const QString sign = exponent < 0 ? u"-"_s : section.ExponentPlus ? u"+"_s : QString();
    return section.ExponentLetter + sign
        + QString::number(std::abs(exponent)).rightJustified(section.ExponentDigits, u'0');
}

// Digits that have no placeholder go before the first one. A mantissa shows a whole digit even for zero.
QString WholeText(const TSection& section, const TDecimal& number, const TFormatSettings& settings)
{
    const bool isMantissa = !section.ExponentLetter.isNull() && section.WholePlaces() > 0;
    const int leastDigits = isMantissa ? std::max(1, section.LeastWholeDigits()) : section.LeastWholeDigits();
    const QString digits = number.WholeDigits().rightJustified(leastDigits, u'0');
    const bool grouped = section.Grouped && !settings.ThousandSeparator.isNull();
    QString text;
    for (qsizetype place = std::max<qsizetype>(digits.size(), section.WholePlaces()); place > 0; --place) {
        if (place < section.WholePlaces())
            text += section.Literals[section.WholePlaces() - place];
        if (place > digits.size())
            continue;
        text += digits[digits.size() - place];
        if (grouped && place > 1 && place % 3 == 1)
            text += settings.ThousandSeparator;
    }
    return text;
}

QString FractionText(const TSection& section, const TDecimal& number, const TFormatSettings& settings)
{
    const QString digits = number.FractionDigits().leftJustified(section.LeastDecimals(), u'0');
    QString text = digits.isEmpty() ? QString() : QString(settings.DecimalSeparator);
    for (int i = 0; i < section.Decimals(); ++i) {
        if (section.WholePlaces() + i > 0)
            text += section.Literals[section.WholePlaces() + i];
        text += digits.mid(i, 1);
    }
    return text;
}

TDecimal Rounded(const TSection& section, const TDecimal& number)
{
    return section.ExponentLetter.isNull() ? number.RoundedToDecimals(section.Decimals())
                                           : number.RoundedToDigits(section.Placeholders());
}

QString Render(const TSection& section, TDecimal number, const TFormatSettings& settings)
{
    if (section.Placeholders() == 0)
        return section.Literals.first();
    QString exponent;
    if (!section.ExponentLetter.isNull()) {
        const int shift = number.IsZero() ? 0 : number.Exponent - section.WholePlaces();
        number.Exponent -= shift;
        exponent = ExponentText(section, shift);
    }
    return section.Literals.first() + WholeText(section, number, settings) + FractionText(section, number, settings)
        + exponent + section.Literals.last();
}

// Nothing where the general form has to serve.
std::optional<QString> ApplyMask(QStringView mask, const TDecimal& exact, const TFormatSettings& settings)
{
    const TSection positive = TakeSection(mask);
    const TSection negative = TakeSection(mask);
    const TSection zero = TakeSection(mask);

    const bool ownSign = exact.Negative && !negative.Empty;
    const TSection& section = ownSign ? negative : positive;
    const TDecimal number = section.Empty ? exact : Rounded(section, exact);
    if (number.IsZero() && !(zero.Empty && positive.Empty))
        return Render(zero.Empty ? positive : zero, number, settings);
    if (section.Empty || (section.ExponentLetter.isNull() && number.Exponent > MaxWholeDigits))
        return std::nullopt;
    const QString text = Render(section, number, settings);
    return number.Negative && !ownSign ? u'-' + text : text;
}

} // namespace

QString FormatFloat(QStringView mask, double value, const TFormatSettings& settings)
{
    const auto text = std::isfinite(value) ? ApplyMask(mask, TDecimal::From(value), settings) : std::nullopt;
    return text ? *text : FloatToStr(value, settings);
}

QString FormatCurr(QStringView mask, TCurrency value, const TFormatSettings& settings)
{
    const auto text = ApplyMask(mask, TDecimal::From(value), settings);
    return text ? *text : CurrToStr(value, settings);
}

} // namespace korvale
