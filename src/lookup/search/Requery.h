#pragma once

// What the search form and the navigator need to open a dataset anew on another statement, and to lose nothing if
// that query fails.

#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

class TVoParams;

/// Closes the dataset, lets `change` give it its statement and parameters, and opens it. If that fails, the dataset
/// is back on its previous statement and record, and the error is raised even if the dataset would have swallowed it.
void Requery(TCustomMSDataSet& dataSet, const std::function<void()>& change);

/// Gives each parameter that the filter has too its value. A date is 1 January 1900 at the earliest.
void AssignFilterParams(TParams& params, const TVoParams& filterParams);

/// "acKey" of "m.[acKey]"; an expression as it is.
QString ColumnNameOf(const QString& orderEntry);

/// Keeps a dataset's scroll events from their handlers for a scope.
class TScrollEventsHold {
public:
    explicit TScrollEventsHold(TDataSet& dataSet);
    ~TScrollEventsHold();
    Q_DISABLE_COPY_MOVE(TScrollEventsHold)

private:
    QPointer<TDataSet> FDataSet;
    TDataSetNotifyEvent FBeforeScroll;
    TDataSetNotifyEvent FAfterScroll;
};

/// Calls the handler, if there is one.
void FireEvent(TDataSet& dataSet, TDataSetNotifyEvent TDataSet::*event);

/// A value of a framework dataset's `slTag`. Any other dataset has none, and keeps none.
QString TagValue(const TDataSet& dataSet, const QString& name);
void SetTagValue(TDataSet& dataSet, const QString& name, const QString& value);

} // namespace korvale
