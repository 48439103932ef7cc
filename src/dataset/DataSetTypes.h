#pragma once

// The states, options and event types of datasets.

#include <QFlags>

#include <functional>

namespace korvale {

class EDatabaseError;
class TDataSet;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum class TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
Q_DECLARE_FLAGS(TLocateOptions, TLocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TLocateOptions)

/// Unless foNoPartialCompare is set, a text that ends in "*" equals every value that starts with the rest of it.
enum class TFilterOption { foCaseInsensitive = 1, foNoPartialCompare = 2 };
Q_DECLARE_FLAGS(TFilterOptions, TFilterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TFilterOptions)

/// What to do about a failed edit, post or delete: raise the error, abort in silence, or try again.
enum class TDataAction { daFail, daAbort, daRetry };

enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum class TUpdateKind { ukModify, ukInsert, ukDelete };
enum class TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };

/// What a dataset tells its data sources and their links.
enum class TDataEvent {
    deFieldChange,
    deRecordChange,
    deDataSetChange,
    deDataSetScroll,
    deLayoutChange,
    deUpdateRecord,
    deUpdateState,
    deCheckBrowseMode,
};

using TDataSetNotifyEvent = std::function<void(TDataSet&)>;
using TDataSetErrorEvent = std::function<void(TDataSet&, const EDatabaseError&, TDataAction&)>;

/// Names a record through edits, filters and sorting, until the dataset is closed or refreshed.
struct TBookmark {
    int Row = -1;
    quint64 Generation = 0;

    bool operator==(const TBookmark&) const = default;
};

} // namespace korvale
