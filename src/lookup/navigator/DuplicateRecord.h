#pragma once

// Starting a new record as a copy of the current one.

#include <QString>

namespace korvale {

class TDataSet;

/// Posts a pending edit, and leaves the dataset inserting the copy. That has no identity and no stamps of time and
/// user, and the texts of the table's key are marked as MarkedAsCopy does.
void DuplicateCurrentRecord(TDataSet& dataSet);

/// With "?" appended or, if the text fills its field, in place of the last character that is none yet.
QString MarkedAsCopy(QString text, int fieldSize);

} // namespace korvale
