#pragma once

// How the values of a lookup's rows are shown.

#include "dataaccess/provider/MemoryDataSet.h"

namespace korvale {

/// A number or a date in `format`, or in the field's own display format when that is empty.
QString FormatFieldValue(const TField& field, const QString& format = {});

/// The source's `DisplayValue` with the values of the current row in place of the fields that it names.
QString DisplayTextOf(const TVoMemoryDataSet& rows, const TVoDataSourceInfo& source);

} // namespace korvale
