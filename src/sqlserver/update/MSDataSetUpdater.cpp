/*
 * Sends the statement for one change to the dataset's current record and stores the values that
 * come back. The Perform methods get the text from the service and pass it to PerformSQL, which
 * binds the record's values, runs the batch between the dataset's before and after steps, and
 * reads the results to the end. An insert can be extended to fetch the new identity value.
 */
#include "sqlserver/update/MSDataSetUpdater.h"

#include "common/sql/SqlText.h"
#include "platform/Literals.h"
#include "sqlserver/CustomMSDataSet.h"
#include "sqlserver/Execution.h"
#include "sqlserver/ObjectName.h"
#include "sqlserver/update/MSDataSetService.h"
#include "sqlserver/update/RecordParams.h"

namespace korvale {

using enum TStatementType;

namespace {

void CheckAllBound(const TParams& params, TCustomMSDataSet& dataSet)
{
    for (const TParam& param : params) {
        if (!param.Bound() && !dataSet.FindParam(param.Name()))
            throw EDAError(0, u"No field corresponds to the parameter '%1'"_s.arg(param.Name()));
    }
}

} // namespace

TMSDataSetUpdater::TMSDataSetUpdater(TMSDataSetService& service)
    : FService(service)
{
}

TCustomMSDataSet& TMSDataSetUpdater::DataSet() const
{
    return FService.DataSet();
}

int TMSDataSetUpdater::PerformAppend()
{
    return Perform(stInsert);
}

int TMSDataSetUpdater::PerformUpdate()
{
    return Perform(stUpdate);
}

int TMSDataSetUpdater::PerformDelete()
{
    return Perform(stDelete);
}

int TMSDataSetUpdater::PerformRefreshRecord()
{
    return Perform(stRefresh);
}

int TMSDataSetUpdater::Perform(TStatementType type)
{
    const QString sql = FService.Statement(type);
    // With no text, as for an update that changes no field, the before and after steps and the
    // strict count check are skipped too.
    return sql.isEmpty() ? 0 : PerformSQL(sql, type);
}

int TMSDataSetUpdater::PerformSQL(const QString& sql, TStatementTypes types)
{
    TCustomMSDataSet& dataSet = DataSet();
    TParams params = RecordParams(dataSet, sql, types);
    dataSet.DoBeforeUpdateExecute(types, params);
    // Comes after the before step, so that it judges the parameters as that step leaves them.
    CheckAllBound(params, dataSet);

    // In the same batch, and so in the same scope, no trigger's insert can be mistaken for ours.
    const TField* identity = IdentityToRead(sql, types);
    // The alias is the field's own name, by which StoreRow finds the field again.
    const QString batch = identity
        ? u"%1; select convert(bigint, scope_identity()) as %2"_s.arg(ClosedSql(sql), QuotedName(identity->FieldName()))
        : sql;
    const auto execution = dataSet.Send(TCommand::Bind(batch, params));

    const bool refreshing = types.testFlag(stRefresh);
    const bool storesAll = refreshing || (dataSet.Options().ReturnParams && !types.testFlag(stDelete));
    int rowsRead = 0;
    for (bool more = execution->HasResult(); more; more = execution->NextResult()) {
        const QList<QVariantList> rows = execution->FetchValues();
        rowsRead += static_cast<int>(rows.size());
        // A result of several rows cannot be matched to the one current record, so it is counted
        // but not stored.
        if (rows.size() == 1 && (storesAll || identity))
            StoreRow(execution->Columns(), rows.first(), storesAll ? nullptr : identity);
    }
    execution->CopyOutputs(params);

    const int count = refreshing ? rowsRead : execution->RowsAffected();
    // A count of -1 is unknown and passes; 0 or 2 throws, after the statement has already run.
    if (dataSet.Options().StrictUpdate && count >= 0 && count != 1)
        throw EDAError(0, u"%1 failed. Found %2 records"_s.arg(refreshing ? u"Refresh"_s : u"Update"_s).arg(count));
    dataSet.DoAfterUpdateExecute(types, params);
    return count;
}

const TField* TMSDataSetUpdater::IdentityToRead(const QString& sql, TStatementTypes types) const
{
    const TCustomMSDataSet& dataSet = DataSet();
    if (!types.testFlag(stInsert) || !dataSet.Options().QueryIdentity)
        return nullptr;
    // Text that opens with another word, such as exec, is sent unchanged.
    if (const TSqlTokens tokens = SignificantSqlTokens(sql); tokens.empty() || !tokens.front().IsWord(u"insert"))
        return nullptr;
    for (const TField& field : dataSet.Fields()) {
        // The first identity field decides; if it already has a value, nothing is read back.
        if (field.Column() >= 0 && dataSet.FieldDefs()[field.Column()].Identity)
            return field.IsNull() ? &field : nullptr;
    }
    return nullptr;
}

void TMSDataSetUpdater::StoreRow(const TFieldDefs& columns, const QVariantList& values, const TField* only)
{
    for (int column = 0; column < columns.Count(); ++column) {
        const TField* field = DataSet().FindField(columns[column].Name);
        if (field && field->Column() >= 0 && (!only || field == only))
            DataSet().StoreValue(*field, ConvertToFieldType(values[column], field->DataType()));
    }
}

} // namespace korvale
