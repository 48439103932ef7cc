#pragma once

// From a document key to an invoice's fields, and from those to its protective mark.

#include "fiscal/invoice/InvoiceQueries.h"
#include "fiscal/mark/ProtectiveMark.h"

namespace korvale {

// Asks the user for a fiscal number that the database cannot tell. Raises if no window can be shown for that.
TInvoiceFields InvoiceOfKey(const TInvoiceQueries& queries, const QString& key, TDateTime issuedAt, double amount);

// Signed with the company's certificate, which is read from the default database each time.
QString InvoiceMark(const TInvoiceFields& invoice);

} // namespace korvale
