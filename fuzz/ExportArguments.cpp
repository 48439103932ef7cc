// The exported functions take whatever texts, dates and amounts a host passes. Without a login each must fail with a
// reason and a text that is never null; the QR digits need no database and are built in full or with a reason, and
// the signed text of a mark is built from any fields.

#include "FuzzSupport.h"
#include "fiscal/mark/ProtectiveMark.h"
#include "fiscal/mark/QrDigits.h"
#include "library/korvale.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QRegularExpression>

#include <cmath>

using namespace korvale;

namespace {

KorvaleText HostText(const QString& text)
{
    return reinterpret_cast<KorvaleText>(text.utf16());
}

bool IsEmpty(KorvaleText text)
{
    return text && *text == 0;
}

bool Failed()
{
    return !IsEmpty(GetLastErrorText());
}

// Every function that needs the database gives its failure value and says why.
void CallWithoutLogin(const QStringList& texts, double date, double amount, uint8_t flags)
{
    using fuzz::Require;
    Require(!IsDocVersion(date, HostText(texts[0])) && Failed(), "IsDocVersion fails without a login");
    Require(IsEmpty(GetTaxnumber(HostText(texts[0]))) && Failed(), "GetTaxnumber fails without a login");
    Require(IsEmpty(GetWorkplace(HostText(texts[0]))) && Failed(), "GetWorkplace fails without a login");
    Require(IsEmpty(GetDevice(HostText(texts[0]))) && Failed(), "GetDevice fails without a login");
    KorvaleText status = nullptr;
    Require(CalcFiscalNum(HostText(texts[0]), (flags & 1) ? &status : nullptr) == 0 && Failed(),
        "CalcFiscalNum fails without a login");
    Require(!(flags & 1) || IsEmpty(status), "CalcFiscalNum's status is empty after a failure");
    Require(IsEmpty(CalcZoi(HostText(texts[0]), date, HostText(texts[1]), HostText(texts[2]), HostText(texts[3]),
                amount, flags >> 1))
            && Failed(),
        "CalcZoi fails without a login");
    Require(
        IsEmpty(CalcZoiFromKey(HostText(texts[0]), date, amount)) && Failed(), "CalcZoiFromKey fails without a login");
}

void BuildQrDigits(const QStringList& texts, double date)
{
    const KorvaleText digits = CalcQRBarcode(HostText(texts[0]), date, HostText(texts[1]));
    fuzz::Require(digits != nullptr, "CalcQRBarcode never gives a null text");
    if (Failed())
        return;
    const QString result = QString::fromUtf16(digits);
    static const QRegularExpression allDigits(u"^[0-9]{52,}$"_s);
    fuzz::Require(allDigits.match(result).hasMatch(), "QR digits are decimal digits, a mark's 39 and the time's 12");
}

void BuildMarkText(const QStringList& texts, double date, double amount, uint8_t flags)
{
    try {
        const QString text =
            MarkText({texts[0], TDateTime(date), texts[1], texts[2], texts[3], amount, (flags & 2) != 0});
        fuzz::Require(text.size() >= 21, "the signed text holds at least a time and an amount");
    } catch (const Exception&) {
    }
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e12)
        return;
    static const QRegularExpression decimal(u"^-?[0-9]+\\.[0-9]{2,}$"_s);
    fuzz::Require(decimal.match(FormatZoiAmount(2, amount)).hasMatch(), "an amount in a mark has two decimals");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::TReader input(data, size);
    const double date = input.Double();
    const double amount = input.Double();
    const uint8_t flags = input.Byte();
    const QStringList texts = fuzz::Utf16Texts(input.Rest(), 4);

    CallWithoutLogin(texts, date, amount, flags);
    BuildQrDigits(texts, date);
    BuildMarkText(texts, date, amount, flags);
    return 0;
}
