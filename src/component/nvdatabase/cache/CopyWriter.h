#pragma once

// Writes the change of a copy to the database, and trashes the copies that it makes stale.

#include "sqlserver/update/UpdateStatements.h"

namespace korvale {

class TnvDatasetCache;
class TVirtualTableCache;

/// Inserts, updates or deletes the copy's current record. Where the cached dataset has no statement for that, one is
/// generated for the table of its query.
void WriteCopyChange(TnvDatasetCache& owner, const TVirtualTableCache& copy, TStatementType change);

} // namespace korvale
