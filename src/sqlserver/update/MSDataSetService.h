#pragma once

// What a dataset needs in order to be written back: the statement for each kind of change, and the updater that
// sends it. One is made at the first change after an open, and lasts until the close.

#include "sqlserver/update/UpdateStatements.h"

#include <memory>

namespace korvale {

class TCustomMSDataSet;
class TMSDataSetUpdater;
class TUpdateGenerator;

class TMSDataSetService {
public:
    explicit TMSDataSetService(TCustomMSDataSet& dataSet);
    virtual ~TMSDataSetService();
    Q_DISABLE_COPY_MOVE(TMSDataSetService)

    TCustomMSDataSet& DataSet() const { return FDataSet; }
    TMSDataSetUpdater& Updater();

    /// That of the update object, else the dataset's own, else one generated for the current record, which is
    /// empty when there is nothing to write. Throws EDAError when none can be generated.
    QString Statement(TStatementType type);

protected:
    virtual std::unique_ptr<TMSDataSetUpdater> CreateUpdater();

private:
    TCustomMSDataSet& FDataSet;
    std::unique_ptr<TMSDataSetUpdater> FUpdater;
    std::unique_ptr<TUpdateGenerator> FGenerator;
};

} // namespace korvale
