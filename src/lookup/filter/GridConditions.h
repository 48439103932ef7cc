#pragma once

// A filter criterion as the conditions by which a grid view hides rows.

#include "controls/grids/data/GridFilter.h"
#include "dataaccess/filter/FilterStorage.h"

namespace korvale {

/// A range gives one for each bound. A criterion that restricts nothing, such as ">=" without a value, gives none.
QList<TGridCondition> GridConditionsOf(const TVoStoredCriterion& criterion, const TGridColumn& column);

} // namespace korvale
