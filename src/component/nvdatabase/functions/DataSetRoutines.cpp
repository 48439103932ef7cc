// The small routines on a dataset that may be absent.

#include "component/nvdatabase/functions/DbFunctions.h"
#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

QString GetDataSetSQL(const TDataSet* dataSet)
{
    const auto* query = qobject_cast<const TCustomMSDataSet*>(dataSet);
    return query ? query->SQL() : QString();
}

void SetDataSetSQL(TDataSet* dataSet, const QString& sql)
{
    if (auto* query = qobject_cast<TCustomMSDataSet*>(dataSet))
        query->SetSQL(sql);
}

void PostIfEditing(TDataSet* dataSet)
{
    if (dataSet && dataSet->IsEditing())
        dataSet->Post();
}

void OpenOrRefresh(TDataSet* dataSet)
{
    if (dataSet && dataSet->Active())
        dataSet->Refresh();
    else
        OpenDataSet(dataSet);
}

void OpenDataSet(TDataSet* dataSet)
{
    if (dataSet)
        dataSet->Open();
}

void CloseDataSet(TDataSet* dataSet)
{
    if (dataSet)
        dataSet->Close();
}

} // namespace korvale
