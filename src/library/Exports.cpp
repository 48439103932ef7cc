// The functions of korvale.h. Each converts its arguments and does its work inside the guard.

#if !defined(_WIN32)
#define KORVALE_API __attribute__((visibility("default")))
#elif defined(__i386__)
// A host's compiler may align the stack to four bytes only.
#define KORVALE_API __attribute__((force_align_arg_pointer))
#endif

#include "library/korvale.h"

#include "fiscal/invoice/InvoiceMark.h"
#include "fiscal/mark/QrDigits.h"
#include "library/ExportGuard.h"

using namespace korvale;
using enum TResultBuffer;

namespace {

QString Text(KorvaleText text)
{
    return text ? QStringView(text).toString() : QString();
}

KorvaleText ForHost(const char16_t* text)
{
    return reinterpret_cast<KorvaleText>(text);
}

TInvoiceQueries Queries()
{
    return TInvoiceQueries(Library().ConnectDatabase());
}

template <typename Work>
KorvaleText TextResult(TResultBuffer buffer, Work work) noexcept
{
    const char16_t* result = u"";
    RunExport([&](TThreadResults& results) { result = results.Keep(buffer, work()); });
    return ForHost(result);
}

} // namespace

void KORVALE_CALL Init(KorvaleText server, KorvaleText database, KorvaleText userName, KorvaleText password)
{
    RunExport([&](TThreadResults&) { Library().Init({Text(server), Text(database), Text(userName), Text(password)}); });
}

KorvaleBool KORVALE_CALL IsDocVersion(KorvaleDate date, KorvaleText /*version*/)
{
    bool result = false;
    RunExport([&](TThreadResults&) { result = Queries().IsDocVersion(TDateTime(date)); });
    return result;
}

KorvaleText KORVALE_CALL GetTaxnumber(KorvaleText /*key*/)
{
    return TextResult(rbTaxNumber, [] { return Queries().TaxNumber(); });
}

KorvaleText KORVALE_CALL GetWorkplace(KorvaleText key)
{
    return TextResult(rbPremise, [&] { return Queries().IssuingPlace(Text(key)).Premise; });
}

KorvaleText KORVALE_CALL GetDevice(KorvaleText key)
{
    return TextResult(rbDevice, [&] { return Queries().IssuingPlace(Text(key)).Device; });
}

int32_t KORVALE_CALL CalcFiscalNum(KorvaleText key, KorvaleText* status)
{
    int number = 0;
    const char16_t* statusText = u"";
    RunExport([&](TThreadResults& results) {
        const TFiscalNumber found = Queries().FiscalNumber(Text(key));
        statusText = results.Keep(rbStatus, found.Status);
        number = found.Number;
    });
    if (status)
        *status = ForHost(statusText);
    return number;
}

KorvaleText KORVALE_CALL CalcZoi(KorvaleText taxNumber, KorvaleDate issuedAt, KorvaleText fiscalNumber,
    KorvaleText premise, KorvaleText device, double amount, KorvaleBool withTaxNumber)
{
    return TextResult(rbMark, [&] {
        Library().ConnectDatabase();
        return InvoiceMark({Text(taxNumber), TDateTime(issuedAt), Text(fiscalNumber), Text(premise), Text(device),
            amount, withTaxNumber != 0});
    });
}

KorvaleText KORVALE_CALL CalcZoiFromKey(KorvaleText key, KorvaleDate issuedAt, double amount)
{
    return TextResult(
        rbMarkOfKey, [&] { return InvoiceMark(InvoiceOfKey(Queries(), Text(key), TDateTime(issuedAt), amount)); });
}

KorvaleText KORVALE_CALL CalcQRBarcode(KorvaleText taxNumber, KorvaleDate issuedAt, KorvaleText mark)
{
    const char16_t* digits = u"";
    RunExport([&](TThreadResults& results) {
        const TQrDigits code = QrDigits(Text(taxNumber), TDateTime(issuedAt), Text(mark));
        digits = results.Keep(rbQrDigits, code.Digits);
        if (!code.Error.isEmpty())
            throw EConvertError(code.Error);
    });
    return ForHost(digits);
}

KorvaleText KORVALE_CALL GetLastErrorText()
{
    return ForHost(LastErrorText());
}
