/*
 * Swaps the statement of a dataset in place and falls back to the old one when the new one cannot
 * be opened. Requery notes the statement, parameters, open state and row, closes the dataset, and
 * lets the caller's function change it before the open. The fallback hangs on an exception, so the
 * open is made to raise. Callers that want quiet handlers hold the scroll events meanwhile and
 * fire them by hand once the dataset stands on its final row.
 */
#include "lookup/search/Requery.h"

#include "common/sql/SqlLexer.h"
#include "component/nvdatabase/Dataset.h"
#include "dataaccess/query/Params.h"

#include <QScopeGuard>

namespace korvale {

namespace {

void OpenOrRaise(TDataSet& dataSet)
{
    auto* framework = qobject_cast<TnvDataset*>(&dataSet);
    if (!framework) {
        dataSet.Open();
        return;
    }
    // The guard puts the flag back even when Open throws, so the fallback's own Open in Requery
    // runs with the dataset's usual error handling.
    const auto restore = qScopeGuard(
        [framework, raised = framework->DontHandleException()] { framework->SetDontHandleException(raised); });
    framework->SetDontHandleException(true);
    framework->Open();
}

} // namespace

void Requery(TCustomMSDataSet& dataSet, const std::function<void()>& change)
{
    // These are copies, since `change` overwrites the originals. The row must be read before
    // Close.
    const QString sql = dataSet.SQL();
    const TParams params = dataSet.Params();
    const bool wasOpen = dataSet.Active();
    const int recNo = wasOpen ? dataSet.RecNo() : 0;
    const TControlsDisabler quiet(dataSet);
    try {
        dataSet.Close();
        change();
        OpenOrRaise(dataSet);
    } catch (const Exception&) {
        dataSet.Close();
        dataSet.SetSQL(sql);
        dataSet.Params().AssignValues(params);
        if (wasOpen)
            dataSet.Open();
        // A reopened dataset already stands on row 1, and 0 means that it was closed, so neither
        // needs a move.
        if (recNo > 1 && dataSet.Active())
            dataSet.SetRecNo(recNo);
        throw;
    }
}

void AssignFilterParams(TParams& params, const TVoParams& filterParams)
{
    for (const TVoParam& source : filterParams) {
        const bool isDate = source.DataType == TVoGenericDataType::gdtDateTime;
        // A filter parameter that the statement does not use is skipped.
        if (TParam* param = params.FindParam(source.Name)) {
            param->SetDataType(TFieldType::ftUnknown);
            param->SetValue(isDate ? DateParamValue(source.Value) : source.Value);
        }
    }
}

QString ColumnNameOf(const QString& orderEntry)
{
    const TSqlTokens tokens = SignificantSqlTokens(orderEntry);
    const auto isOfName = [](const TSqlToken& token) { return token.IsName() || token.IsSymbol(u"."); };
    // Only a chain of names and dots is cut down to its last name. An entry with brackets of a
    // call, such as "LEN(acKey)", has other symbols and comes back whole, as does an empty one.
    return !tokens.empty() && std::ranges::all_of(tokens, isOfName) ? tokens.back().Name() : orderEntry;
}

TScrollEventsHold::TScrollEventsHold(TDataSet& dataSet)
    : FDataSet(&dataSet)
    , FBeforeScroll(std::exchange(dataSet.BeforeScroll, {}))
    , FAfterScroll(std::exchange(dataSet.AfterScroll, {}))
{
}

TScrollEventsHold::~TScrollEventsHold()
{
    // The QPointer is null if the dataset was destroyed during the hold. The saved handlers then
    // go with this object.
    if (!FDataSet)
        return;
    FDataSet->BeforeScroll = std::move(FBeforeScroll);
    FDataSet->AfterScroll = std::move(FAfterScroll);
}

void FireEvent(TDataSet& dataSet, TDataSetNotifyEvent TDataSet::*event)
{
    // The handler is called through a copy, so it may replace or clear the event while it runs.
    if (const TDataSetNotifyEvent handler = dataSet.*event)
        handler(dataSet);
}

QString TagValue(const TDataSet& dataSet, const QString& name)
{
    const auto* framework = qobject_cast<const TnvDataset*>(&dataSet);
    return framework ? framework->slTag.Value(name) : QString();
}

void SetTagValue(TDataSet& dataSet, const QString& name, const QString& value)
{
    if (auto* framework = qobject_cast<TnvDataset*>(&dataSet))
        framework->slTag.SetValue(name, value);
}

} // namespace korvale
