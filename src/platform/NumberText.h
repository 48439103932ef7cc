#pragma once

// Numbers to text and back. What is written is the exact value rounded with halves away from zero.
// The StrTo functions raise EConvertError where their Try forms give nothing.

#include "platform/Currency.h"
#include "platform/FormatSettings.h"

#include <optional>

namespace korvale {

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// The shortest form with at most 15 significant digits: "12,5", "0,0001", "1E15", "1,5E-7", "NAN", "-INF".
QString FloatToStr(double value, const TFormatSettings& settings = FormatSettings());
QString CurrToStr(TCurrency value, const TFormatSettings& settings = FormatSettings());

// `precision` counts significant digits. `digits` is the number of decimals, or for ffGeneral and ffExponent
// the least number of digits in the exponent.
QString FloatToStrF(
    double value, TFloatFormat format, int precision, int digits, const TFormatSettings& settings = FormatSettings());

// A mask of "0", "#", ".", ",", "E+00" and quoted text, with up to three sections "positive;negative;zero".
// An empty mask gives the general form.
QString FormatFloat(QStringView mask, double value, const TFormatSettings& settings = FormatSettings());
QString FormatCurr(QStringView mask, TCurrency value, const TFormatSettings& settings = FormatSettings());

// Leading blanks, a sign, then decimal digits, or hexadecimal ones after "$" or "0x".
std::optional<int> TryStrToInt(QStringView text);
std::optional<qint64> TryStrToInt64(QStringView text);
int StrToInt(QStringView text);
qint64 StrToInt64(QStringView text);
int StrToIntDef(QStringView text, int fallback);

// Blanks around, a sign, digits with the decimal separator, an exponent. No thousand separators.
std::optional<double> TryStrToFloat(QStringView text, const TFormatSettings& settings = FormatSettings());
std::optional<TCurrency> TryStrToCurr(QStringView text, const TFormatSettings& settings = FormatSettings());
double StrToFloat(QStringView text, const TFormatSettings& settings = FormatSettings());
TCurrency StrToCurr(QStringView text, const TFormatSettings& settings = FormatSettings());

// "True" or "False" in any case, or a number, which is true unless it is zero.
std::optional<bool> TryStrToBool(QStringView text);
bool StrToBool(QStringView text);
QString BoolToStr(bool value); // "True" or "False"

} // namespace korvale
