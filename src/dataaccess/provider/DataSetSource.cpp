/*
 * Fills a memory dataset from the request's own dataset. The structure is made first, because
 * records can be added only once it is open. The search mode then picks a path: the key's record
 * alone, all records with the key's one marked, or those that pass a text filter. Nothing here
 * sets `DistinctPrediction`, on which LocateDistinctRecord depends, so it has to be set
 * beforehand.
 */
#include "dataaccess/provider/DataSetSource.h"

#include "dataaccess/query/KeyCondition.h"
#include "dataset/filter/FilterExpression.h"

namespace korvale {

namespace {

void CopyRecords(TDataSet& source, const QString& filter, TVoMemoryDataSet& rows)
{
    std::optional<TFilterExpression> condition;
    if (!filter.isEmpty())
        condition.emplace(filter, source.Fields(), TFilterOption::foCaseInsensitive);
    for (int recNo = 1; source.FetchUpTo(recNo); ++recNo) {
        // The filter and AddRecord both read the source's fields, so the peek must stay alive
        // until the record has been copied.
        const TRecordPeek peek(source, recNo);
        if (!condition || condition->Accepts())
            rows.AddRecord(source);
    }
}

QString TextFilter(const TVoDataProviderOpenParams& request)
{
    TVoParamsEx params;
    if (const QString pattern = request.BuildSqlLikePattern(TVoSQLEngine::seMSSQL); !pattern.isEmpty()) {
        for (const QString& field : request.DataSourceInfo.GetSearchFieldNames())
            params.AddParam({}, field, pattern);
    }
    return params.BuildFilterString();
}

void CopyAllAndMarkKey(const TVoDataProviderOpenParams& request, TDataSet& source, TVoMemoryDataSet& rows)
{
    CopyRecords(source, {}, rows);
    for (const TVoKeyAlternative& key : KeyAlternatives(request, false)) {
        rows.DistinctParams = key;
        if (rows.LocateDistinctRecord())
            return;
    }
}

void CopyKeyRecord(const TVoDataProviderOpenParams& request, TDataSet& source, TVoMemoryDataSet& rows)
{
    // Stays when no alternative is found, as LocateDistinctRecord is then not reached; 0 would
    // mean that no key was looked for.
    rows.DistinctRecNo = -1;
    for (const TVoKeyAlternative& key : KeyAlternatives(request, false)) {
        const int recNo = FindKeyRecNo(source, key);
        if (recNo == 0)
            continue;
        if (source.RecNo() != recNo)
            source.SetRecNo(recNo);
        // The row must be there before it is marked: with a prediction of smDistinctOnly, record 1
        // is taken without comparing values.
        rows.AddRecord(source);
        rows.DistinctParams = key;
        rows.LocateDistinctRecord();
        return;
    }
}

} // namespace

void CopyFromDataSet(const TVoDataProviderOpenParams& request, TVoMemoryDataSet& rows)
{
    TDataSet& source = *request.DataSourceInfo.DataSet;
    rows.CreateStructure(source, request.DataSourceInfo.Columns);
    if (request.Filter.SearchMode == TVoSearchMode::smDistinctOnly)
        CopyKeyRecord(request, source, rows);
    else if (request.Filter.SearchMode == TVoSearchMode::smDistinctWithAll)
        CopyAllAndMarkKey(request, source, rows);
    else if (request.ReturnRows > 0)
        CopyRecords(source, TextFilter(request), rows);
}

} // namespace korvale
