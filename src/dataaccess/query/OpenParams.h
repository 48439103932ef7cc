#pragma once

// What a lookup asks of its data provider: which source, what to look for, how to match it, and how many rows.

#include "dataaccess/pool/ConnectionPool.h"
#include "dataaccess/source/DataSourceInfo.h"
#include "dataaccess/sql/SQLParser.h"

#include <limits>

namespace korvale {

enum class TVoDataTypeHint { dhGeneric, dhDateTime };
enum class TVoMatchMode { mmAnywhere, mmBeginning };

enum class TVoSearchMode {
    smFullTextSearch, ///< The rows that have the text in a search field.
    smDistinctWithAll, ///< The row of the key, and those that follow it.
    smDistinctOnly, ///< The row of the key.
};

/// Called with two zeros as an open starts, and with the two counts when the row limit stops its fetch.
using TVoFetchStoppedEvent = std::function<void(int rowsShown, int rowsInAll)>;

class TVoDataProviderOpenParams {
public:
    static constexpr int DefaultMaxRecordFetch = 10000;
    /// As `ReturnRows`: the open only counts, and the statement itself runs in the background.
    static constexpr int AllRowsInBackground = std::numeric_limits<int>::max();

    struct TFilter {
        /// The text that was typed, or the key.
        QVariant Pattern = QString();
        TVoDataTypeHint DataTypeHint = TVoDataTypeHint::dhGeneric;
        TVoMatchMode MatchMode = TVoMatchMode::mmAnywhere;
        TVoSearchMode SearchMode = TVoSearchMode::smFullTextSearch;
        /// Its current record holds the values of the other key fields.
        QPointer<TDataSet> KeyStorage;
        /// The key is looked for in the search fields, not in the result field.
        bool UseSearchFields = false;
    };

    /// A request for nothing from the data source "Unassigned".
    TVoDataProviderOpenParams();
    void Init() { *this = {}; }

    /// About the most rows that the background fetches; it holds only with a `LookupHandle`. -1 is the default.
    int GetMaxRecordFetch() const { return FMaxRecordFetch == -1 ? DefaultMaxRecordFetch : FMaxRecordFetch; }
    void SetMaxRecordFetch(int rows) { FMaxRecordFetch = rows; }

    /// The pattern for LIKE; empty when there is no text. Throws EVoDataProviderError when it is of another type.
    QString BuildSqlLikePattern(TVoSQLEngine engine) const;

    QPointer<TVoConnectionPool> ConnectionPool;
    TVoDataSourceInfo DataSourceInfo;
    TFilter Filter;
    TVoSQLOrderBy Sort;
    /// The text may carry its own wildcards: "%", and with `UnderscoreIsWildcard` also "_".
    bool IsFreeEntry = false;
    bool UnderscoreIsWildcard = false;
    /// The rows that are there when the open returns. With 0 a text search gives only the fields.
    int ReturnRows = 0;
    /// How the lookup is told of the row limit, on the provider's thread.
    TVoFetchStoppedEvent LookupHandle;

private:
    int FMaxRecordFetch = DefaultMaxRecordFetch;
};

} // namespace korvale
