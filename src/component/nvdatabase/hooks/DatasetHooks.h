#pragma once

// The process-wide hooks through which a host watches every framework dataset.

#include "component/nvdatabase/hooks/SharedHook.h"
#include "dataset/DataSet.h"

#include <atomic>

namespace korvale {

struct TDatasetHooks {
    /// The actions of `UpdateError`; any other value ignores the error.
    static constexpr int RaiseError = 0;
    static constexpr int AbortUpdate = 1;

    TSharedHook<void(TDataSet& dataSet)> BeforeEdit;
    /// The two integers are 0.
    TSharedHook<void(TDataSet& dataSet, const EDatabaseError& error, int, int, int& action)> UpdateError;
    std::atomic<bool> UpdateErrorSwitchedOff = false;
};

TDatasetHooks& DatasetHooks();

/// An owner of datasets that is not a form.
class TDataModule : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
};

/// For the handler that caught `error`: throws it again, aborts, or returns if it is to be ignored. The hook decides
/// for a dataset whose owner is a visible form or frame, a cached dataset or a data module.
void RouteUpdateError(TDataSet& dataSet, const EDatabaseError& error);

} // namespace korvale
