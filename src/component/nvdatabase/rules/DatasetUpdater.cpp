#include "component/nvdatabase/rules/DatasetUpdater.h"

#include "component/nvdatabase/Dataset.h"
#include "component/nvdatabase/hooks/DatasetHooks.h"
#include "component/nvdatabase/rules/KeyChange.h"
#include "component/nvdatabase/rules/ReferentialStatements.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

namespace korvale {

using enum TStatementType;

TnvDatasetUpdater::TnvDatasetUpdater(TMSDataSetService& service, TnvDataset& dataSet)
    : TMSDataSetUpdater(service)
    , FDataSet(dataSet)
{
}

/// Of several types the first decides.
bool TnvDatasetUpdater::Ignores(TStatementTypes types) const
{
    const int first = types.toInt() & -types.toInt();
    return FDataSet.IgnoreSQL().testAnyFlags(TStatementTypes::fromInt(first));
}

bool TnvDatasetUpdater::WritesReferentialTable() const
{
    return !FDataSet.Options().UpdateAllFields && (FDataSet.Tag() & TagReferential) != 0
        && !FDataSet.RITable().isEmpty();
}

int TnvDatasetUpdater::UserId() const
{
    return FDataSet.Database() ? FDataSet.Database()->anUserID() : 0;
}

int TnvDatasetUpdater::PerformAppend()
{
    if (Ignores(stInsert))
        return 0;
    if (WritesReferentialTable())
        FDataSet.SetSQLInsert(InsertStatement(FDataSet.RITable(), FieldsToWrite(FDataSet), UserId()));
    return TMSDataSetUpdater::PerformAppend();
}

int TnvDatasetUpdater::PerformUpdate()
{
    if (Ignores(stUpdate))
        return 0;
    MarkChangedKeys(FDataSet);
    if (WritesReferentialTable()) {
        TFieldList fields = FieldsToWrite(FDataSet);
        std::erase_if(fields, [](const TField* field) { return (field->Tag() & TagKeyChanged) != 0; });
        if (fields.empty()) {
            // Nothing is left to set. The statement stays, since the next one takes its condition from it.
            RunKeyChangeProcedures(FDataSet);
            return 0;
        }
        const QString condition = ConditionOf(FDataSet.SQLUpdate());
        if (condition.isEmpty())
            throw MissingCondition(FDataSet.RITable());
        FDataSet.SetSQLUpdate(UpdateStatement(FDataSet.RITable(), fields, UserId(), condition));
    }
    return TMSDataSetUpdater::PerformUpdate();
}

int TnvDatasetUpdater::PerformDelete()
{
    try {
        return Ignores(stDelete) ? 0 : TMSDataSetUpdater::PerformDelete();
    } catch (const EDatabaseError& error) {
        RouteUpdateError(FDataSet, error);
        return 0;
    }
}

int TnvDatasetUpdater::PerformSQL(const QString& sql, TStatementTypes types)
{
    if (Ignores(types))
        return 0;
    const int rows = TMSDataSetUpdater::PerformSQL(sql, types);
    if (types.testFlag(stInsert) && FDataSet.State() == TDataSetState::dsInsert)
        ReadIdentity();
    return rows;
}

void TnvDatasetUpdater::ReadIdentity() const
{
    TField* field = FDataSet.FindField(IdentityField.toString());
    if (!field || !field->IsNull())
        return;
    try {
        const QVariant identity = FDataSet.UsedConnection().QueryRows(u"Select @@IDENTITY"_s).value(0).value(0);
        if (TryVarToInt64(identity).value_or(0) > 0) {
            field->SetReadOnly(false);
            field->SetValue(identity);
        }
    } catch (const Exception&) {
        // The row is in, and failing the post would invite inserting it twice.
    }
}

TnvDataSetService::TnvDataSetService(TnvDataset& dataSet)
    : TMSDataSetService(dataSet)
{
}

std::unique_ptr<TMSDataSetUpdater> TnvDataSetService::CreateUpdater()
{
    return std::make_unique<TnvDatasetUpdater>(*this, static_cast<TnvDataset&>(DataSet()));
}

} // namespace korvale
