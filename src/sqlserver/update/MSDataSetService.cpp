/*
 * Chooses the text of an update statement and creates the updater that sends it. Both the updater
 * and the generator are made on first use and then kept.
 */
#include "sqlserver/update/MSDataSetService.h"

#include "sqlserver/CustomMSDataSet.h"
#include "sqlserver/update/MSDataSetUpdater.h"
#include "sqlserver/update/UpdateGenerator.h"

namespace korvale {

TMSDataSetService::TMSDataSetService(TCustomMSDataSet& dataSet)
    : FDataSet(dataSet)
{
}

TMSDataSetService::~TMSDataSetService() = default;

TMSDataSetUpdater& TMSDataSetService::Updater()
{
    if (!FUpdater)
        FUpdater = CreateUpdater();
    return *FUpdater;
}

std::unique_ptr<TMSDataSetUpdater> TMSDataSetService::CreateUpdater()
{
    return std::make_unique<TMSDataSetUpdater>(*this);
}

QString TMSDataSetService::Statement(TStatementType type)
{
    const TUpdateStatements* const given[] = {FDataSet.UpdateObject(), &FDataSet.UpdateStatements()};
    for (const TUpdateStatements* statements : given) {
        // A text of blanks counts as not given.
        if (statements && !statements->Of(type).trimmed().isEmpty())
            return statements->Of(type);
    }
    // Making a generator asks the server for the table's columns, so one is kept for later
    // records.
    if (!FGenerator)
        FGenerator = std::make_unique<TUpdateGenerator>(FDataSet);
    return FGenerator->Statement(type);
}

} // namespace korvale
