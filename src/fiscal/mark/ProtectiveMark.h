#pragma once

// The issuer's protective mark (ZOI) of an invoice: 32 hexadecimal digits made from a signature of its key fields.

#include "fiscal/signing/SignCertificate.h"
#include "platform/DateTime.h"

namespace korvale {

struct TInvoiceFields {
    QString TaxNumber;
    TDateTime IssuedAt;
    QString FiscalNumber;
    QString Premise;
    QString Device;
    double Amount = 0;
    bool WithTaxNumber = true;
};

// The text that is signed. A date or an amount that is none raises EConvertError.
QString MarkText(const TInvoiceFields& invoice);

// The rounded amount with a point and at least that many decimals.
QString FormatZoiAmount(int decimals, double amount);

// The MD5 digest of the text's signature, one character for each byte.
QString MarkDigest(const QString& markText, const TnvSignCertificate& certificate);

// Two digits for the low byte of each character.
QString BytesToLowerHex(QStringView text);

QString ProtectiveMark(const QString& markText, const TnvSignCertificate& certificate);

} // namespace korvale
