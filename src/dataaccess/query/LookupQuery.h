#pragma once

// From a lookup's request to the statement that answers it. Nothing here reaches the server,
// and nothing that the user typed becomes part of a statement's text.

#include "dataaccess/query/OpenParams.h"
#include "dataaccess/query/ParamsEx.h"

namespace korvale {

/// What a statement depends on besides the request.
struct TVoQueryContext {
    TVoSQLEngine Engine = TVoSQLEngine::seMSSQL;
    /// The lookup stands on a form of documents, whose keys are compared and sorted with their century.
    bool IsDocType = false;
    TVoSortDirection KeyOrder = TVoSortDirection::dsdDescending;
};

struct TVoLookupQuery {
    QString SQL;
    /// Takes the same parameters. Empty when the statement's rows cannot be counted.
    QString CountSQL;
    TVoParamsEx Params;
    /// The fields and values of the row that a search for a key marks.
    TVoParamsEx DistinctParams;
    TVoSQLOrderBy OrderBy;
};

/// For an SQL source. Throws EVoDataProviderError for a pattern of the wrong type or a key field that is missing.
TVoLookupQuery BuildLookupQuery(const TVoDataProviderOpenParams& request, const TVoQueryContext& context = {});

} // namespace korvale
