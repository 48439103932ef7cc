#pragma once

// The digits that an invoice prints as its QR code: the protective mark in decimal, the tax number, the time of
// issue and a check digit.

#include "platform/DateTime.h"

#include <QString>

namespace korvale {

struct TQrDigits {
    QString Digits; // After an error, what had been built until then.
    QString Error; // Empty when the digits are whole.
};

// Does not raise.
TQrDigits QrDigits(const QString& taxNumber, TDateTime issuedAt, const QString& protectiveMark);

// These raise EConvertError for a character that is no such digit.
QString HexToDecimalString(const QString& hexadecimal);
QChar QRControlDigit(const QString& digits);

} // namespace korvale
