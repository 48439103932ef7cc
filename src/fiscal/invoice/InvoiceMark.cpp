/*
 * Collects an invoice's fields from the database by document key, and turns such fields into the
 * mark. The two are separate steps: InvoiceOfKey's result is what InvoiceMark takes, and no state
 * is kept between them.
 */
#include "fiscal/invoice/InvoiceMark.h"

#include "common/ui/UserInterface.h"
#include "fiscal/service/SOAPFiskal.h"
#include "platform/Exception.h"
#include "platform/NumberText.h"

namespace korvale {

namespace {

// Only a confirmed, non-empty answer replaces the predicted number. Cancelling, or confirming an
// empty box, returns it unchanged.
int AskForFiscalNumber(const QString& key, int predicted)
{
    const TPromptResult answer =
        UserInterface()->Prompt(u"Fisc number"_s, u"Enter document fiscal number (integer)"_s, {});
    // This must be told apart from a cancelled prompt, or an unattended run would go on with a
    // number that says nothing.
    if (answer.Outcome == TPromptOutcome::poNoWindow) {
        throw EInvalidOperation(u"The fiscal number of document '%1' is not in the database, "
                                "and no window can be shown to ask for it."_s.arg(key));
    }
    return answer.Outcome == TPromptOutcome::poConfirmed && !answer.Text.isEmpty() ? StrToInt(answer.Text) : predicted;
}

} // namespace

TInvoiceFields InvoiceOfKey(const TInvoiceQueries& queries, const QString& key, TDateTime issuedAt, double amount)
{
    const QString taxNumber = queries.TaxNumber();
    const TIssuingPlace place = queries.IssuingPlace(key);
    const bool withTaxNumber = queries.IsDocVersion(issuedAt);
    const TFiscalNumber found = queries.FiscalNumber(key);
    // A number filled in from a neighbour is used without asking; only "Predicted number" opens
    // the prompt.
    const int number = found.IsPredicted() ? AskForFiscalNumber(key, found.Number) : found.Number;
    return {taxNumber, issuedAt, QString::number(number), place.Premise, place.Device, amount, withTaxNumber};
}

QString InvoiceMark(const TInvoiceFields& invoice)
{
    const TSOAPFiskal client(nullptr, TFiskalServerRec::TestEndpoint());
    return client.ZastitniKod(MarkText(invoice));
}

} // namespace korvale
