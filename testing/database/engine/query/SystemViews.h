#pragma once

// The catalogue as tables: sys.objects, sys.columns, sys.parameters and the like, with their most used columns.

#include "database/engine/query/Binder.h"

namespace korvale::testdb {

// Nothing if there is no such view.
std::optional<TRowSet> SystemView(const TObjectName& name, const IEnvironment& environment);

} // namespace korvale::testdb
