#include "component/nvdatabase/hooks/DatasetHooks.h"

#include "component/nvdatabase/Dataset.h"
#include "platform/Owner.h"

namespace korvale {

namespace {

bool ReportsUpdateErrors(const QObject* owner)
{
    if (owner && owner->isWidgetType())
        return owner->property("visible").toBool();
    return qobject_cast<const TnvDatasetCacheBase*>(owner) || qobject_cast<const TDataModule*>(owner);
}

} // namespace

TDatasetHooks& DatasetHooks()
{
    static TDatasetHooks hooks;
    return hooks;
}

void RouteUpdateError(TDataSet& dataSet, const EDatabaseError& error)
{
    int action = TDatasetHooks::RaiseError;
    const auto handler = DatasetHooks().UpdateError.Handler();
    if (handler && !DatasetHooks().UpdateErrorSwitchedOff && ReportsUpdateErrors(OwnerOf(&dataSet)))
        handler(dataSet, error, 0, 0, action);
    if (action == TDatasetHooks::RaiseError)
        throw;
    if (action == TDatasetHooks::AbortUpdate)
        Abort();
}

} // namespace korvale
