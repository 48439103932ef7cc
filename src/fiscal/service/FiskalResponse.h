#pragma once

// What came of a request to the fiscal service.

#include "common/types/Types.h"

namespace korvale {

struct TFiskalResponse {
    bool IsResponse = false; // For callers to mark a failure; the client never sets it.
    QString FError; // The first error in the service's answer.
    QString DataString; // The whole answer.
    QString IdPoruke; // The message's identifier.
    QString JIR; // The invoice's unique identifier.
    QString DatumVrijeme;
    TnvArrayOfString ErrorArray;

    void Clear() { *this = {}; }
    void AddError(const QString& error) { ErrorArray.append(error); }
    bool IsError() const { return IsResponse || !ErrorArray.isEmpty() || !FError.isEmpty(); }

    // The first error, or all of them, each on its line. The delimiter is not used.
    QString Error(bool onlyFirst, const QString& delimiter = {}) const;
};

} // namespace korvale
