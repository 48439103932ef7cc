#pragma once

// What the business database knows about an invoice. Each question costs one round trip and raises its errors:
// a swallowed one would read as "no row" and end in a wrong mark.
//
// A document key has 13 characters. The first six are its prefix, of which the last four are the document type;
// the other seven are the running number.

#include "platform/DateTime.h"

#include <QString>

namespace korvale {

class TnvDatabase;

struct TIssuingPlace {
    QString Premise;
    QString Device;
};

struct TFiscalNumber {
    int Number = 0;
    QString Status; // "Original number", "Filled deleted number" or "Predicted number".

    // Neither the document nor a neighbour is known, so the number says nothing.
    bool IsPredicted() const { return Status == u"Predicted number"; }
};

class TInvoiceQueries {
public:
    explicit TInvoiceQueries(TnvDatabase& database)
        : FDatabase(database)
    {
    }

    // Whether a build that puts the tax number into the mark had been started by then.
    bool IsDocVersion(TDateTime date) const;

    // That of the company that owns the database.
    QString TaxNumber() const;

    // That of the key's document type.
    TIssuingPlace IssuingPlace(const QString& key) const;

    // The stored number, or else the one that fits between the document's neighbours.
    TFiscalNumber FiscalNumber(const QString& key) const;

private:
    TnvDatabase& FDatabase;
};

} // namespace korvale
