/*
 * Derives the refresh, insert, update and delete statements of an open dataset from its fields and
 * key fields, so that rows read through a view can be written to one table. The fields are tagged
 * before WritableFields collects them. AuditUserId is read while the insert and update texts are
 * built, so a later SetAuditUserId does not reach statements that already exist.
 */
#include "component/nvdatabase/cache/StdSQLDatasets.h"

#include "common/log/Log.h"
#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "component/nvdatabase/rules/ReferentialStatements.h"
#include "platform/Literals.h"
#include "sqlserver/ObjectName.h"

#include <atomic>

namespace korvale {

namespace {

constinit std::atomic<int> TheAuditUserId = 0;

// Key fields ID and NO with the prefix OLD_ give "ID=:OLD_ID and NO=:OLD_NO", if neither name
// needs quotes.
QString KeyCondition(const TnvDataset& dataSet, const QString& paramPrefix)
{
    QStringList terms;
    for (const QString& name : SplitFieldNames(dataSet.KeyFields()))
        terms << PlainOrQuotedName(name) + u"=:"_s + paramPrefix + name;
    return terms.join(u" and ");
}

void BuildStatements(TnvDataset& dataSet, const QString& table, const QString& ignoreFields)
{
    const QStringList ignored = SplitFieldNames(ignoreFields) << IdentityField.toString();
    dataSet.SetTag(dataSet.Tag() | TagReferential);
    for (TField& field : dataSet.Fields()) {
        if (ignored.contains(field.FieldName(), Qt::CaseInsensitive))
            field.SetTag(field.Tag() | TagNeverWritten);
    }

    const TFieldList fields = WritableFields(dataSet);
    const QString key = KeyCondition(dataSet, {});
    // Rereads from the source of the dataset's own query, not from `table`, so the refreshed row
    // has the view's columns.
    dataSet.SetSQLRefresh(
        u"select %1 from %2 where %3"_s.arg(ColumnList(fields), TdbFunctions::sqlGetTableNameFromSQL(&dataSet), key));
    if (dataSet.IgnoreSQL().testFlag(TStatementType::stInsert))
        dataSet.SetRefreshOptions(dataSet.RefreshOptions() | TRefreshOption::roAfterInsert);
    dataSet.SetSQLInsert(InsertStatement(table, fields, AuditUserId()));
    // The prefix keeps the key's parameters apart from those named after the fields, so a row
    // whose key is edited can be matched by its former value.
    dataSet.SetSQLUpdate(UpdateStatement(table, fields, AuditUserId(), KeyCondition(dataSet, u"OLD_"_s)));
    dataSet.SetSQLDelete(u"delete from %1 where %2"_s.arg(table, key));
    dataSet.SetRITable(table);
}

} // namespace

int AuditUserId()
{
    return TheAuditUserId;
}

void SetAuditUserId(int userId)
{
    TheAuditUserId = userId;
}

void sqlSetViewUpdate(TnvDataset& dataSet, const QString& table, const QString& ignoreFields)
{
    try {
        BuildStatements(dataSet, table, ignoreFields);
    } catch (const Exception& error) {
        // Logged here and passed on. What was set before the error stays on the dataset.
        AddToLogError(error, &dataSet, u"sqlSetViewUpdate"_s);
        throw;
    }
}

} // namespace korvale
