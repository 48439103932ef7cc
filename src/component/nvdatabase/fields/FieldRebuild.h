#pragma once

// Makes a closed dataset's data fields anew from the columns that its source has now.

#include "dataset/DataSet.h"

namespace korvale {

/// A column that stays keeps its field's label, origin, lookup dataset, events and formats. If the columns cannot be
/// found, the fields stay as they are.
void RebuildDataFields(TDataSet& dataSet, bool upperCaseNames);

} // namespace korvale
