#pragma once

// What a data source's field mappings add to a finished statement and change in its parameters.

#include "dataaccess/query/LookupQuery.h"

namespace korvale {

/// Selects each mapped key under the name that the control uses, and lets `OnSQLFieldMapping` adjust the values.
void ApplySQLFieldMappings(const TVoDataProviderOpenParams& request, const TVoQueryContext& context,
    TVoSQLParser& statement, TVoParams& params);

} // namespace korvale
