#include "fiscal/mark/ProtectiveMark.h"

#include "fiscal/signing/DetachedSignature.h"
#include "fiscal/signing/DocSignBase.h"
#include "platform/DateTimeText.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace korvale {

QString MarkText(const TInvoiceFields& invoice)
{
    const QString taxNumber = invoice.WithTaxNumber ? invoice.TaxNumber : QString();
    return taxNumber + FormatDateTime(u"dd.mm.yyyy hh:nn:ss", invoice.IssuedAt) + invoice.FiscalNumber + invoice.Premise
        + invoice.Device + FormatZoiAmount(2, invoice.Amount);
}

QString FormatZoiAmount(int decimals, double amount)
{
    QString text = FloatToStr(RoundToDecimals(decimals, amount)).replace(u',', u'.');
    if (!text.contains(u'.'))
        text += u'.';
    return text.leftJustified(text.indexOf(u'.') + 1 + decimals, u'0');
}

// The signature and then its digest each pass through Windows-1250 as characters, of which only the low byte goes
// on. That alters some bytes, and the marks already printed on invoices were made so: it must not be mended.
QString MarkDigest(const QString& markText, const TnvSignCertificate& certificate)
{
    TnvSignDataDetached signData;
    signData.LoadFiskalHR(certificate);
    return TnvDocSignBase().MD5(DetachedSignature(markText, signData));
}

QString BytesToLowerHex(QStringView text)
{
    return QString::fromLatin1(LowBytes(text).toHex());
}

QString ProtectiveMark(const QString& markText, const TnvSignCertificate& certificate)
{
    return BytesToLowerHex(MarkDigest(markText, certificate));
}

} // namespace korvale
