#pragma once

// Answers a lookup's request from a dataset, in memory.

#include "dataaccess/provider/MemoryDataSet.h"

namespace korvale {

/// Gives `rows` the fields of the request's dataset, which is open, and the records that are asked for.
/// The dataset moves only for smDistinctOnly, to the record that was found.
void CopyFromDataSet(const TVoDataProviderOpenParams& request, TVoMemoryDataSet& rows);

} // namespace korvale
