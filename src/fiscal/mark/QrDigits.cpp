/*
 * Builds the QR digits from left to right: the mark in decimal, filled with zeros to a fixed
 * width, the tax number, the time as twelve digits, and a check digit over all that precedes it.
 * The helpers raise on bad input, and QrDigits turns that into its Error text. The mark is
 * converted on decimal text, digit by digit, because 128 bits do not fit the usual integer types.
 */
#include "fiscal/mark/QrDigits.h"

#include "platform/DateTimeText.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

namespace korvale {

namespace {

constexpr int MarkWidth = 39; // Enough for 128 bits.

// Multiplies the decimal number by 16 and adds the digit.
void AppendHexDigit(QString& decimal, int digit)
{
    // For "25" and digit 3: 5 * 16 + 3 = 83 leaves 3 and carries 8, then 2 * 16 + 8 = 40 leaves 0
    // and carries 4, which gives "403".
    int carry = digit;
    for (auto place = decimal.rbegin(); place != decimal.rend(); ++place) {
        carry += place->digitValue() * 16;
        *place = QChar(u'0' + carry % 10);
        carry /= 10;
    }
    // The carry is at most 15, so this can add two digits: "9" and digit 15 give "159".
    if (carry > 0)
        decimal.prepend(QString::number(carry));
}

} // namespace

TQrDigits QrDigits(const QString& taxNumber, TDateTime issuedAt, const QString& protectiveMark)
{
    TQrDigits result;
    // Each part goes straight into the result, so a failure keeps the earlier ones. A letter in
    // the tax number is noticed only by the check digit, when all else is in place.
    try {
        result.Digits = HexToDecimalString(protectiveMark).rightJustified(MarkWidth, u'0');
        result.Digits += taxNumber;
        result.Digits += FormatDateTime(u"yymmddhhnnss", issuedAt);
        result.Digits += QRControlDigit(result.Digits);
    } catch (const Exception& error) {
        result.Error = error.Message();
    }
    return result;
}

QString HexToDecimalString(const QString& hexadecimal)
{
    // Otherwise an empty mark would pass as 39 zeros.
    if (hexadecimal.isEmpty())
        throw EConvertError(u"The protective mark is empty."_s);

    // AppendHexDigit needs a digit to start from: with an empty text, a mark of zeros would stay
    // empty.
    QString decimal = u"0"_s;
    for (const QChar character : hexadecimal) {
        const qsizetype digit = QStringView(u"0123456789abcdef").indexOf(character, 0, Qt::CaseInsensitive);
        if (digit < 0)
            throw EConvertError(u"'%1' is not a hexadecimal number."_s.arg(hexadecimal));
        AppendHexDigit(decimal, static_cast<int>(digit));
    }
    return decimal;
}

QChar QRControlDigit(const QString& digits)
{
    int sum = 0;
    for (const QChar character : digits) {
        // A range check, because digitValue also accepts the digits of other scripts.
        if (character < u'0' || character > u'9')
            throw EConvertError(u"'%1' is not a decimal digit."_s.arg(character));
        // The last digit of the digit sum: "1995" sums to 24 and gives 4.
        sum = (sum + character.digitValue()) % 10;
    }
    return QChar(u'0' + sum);
}

} // namespace korvale
