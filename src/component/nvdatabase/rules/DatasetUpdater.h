#pragma once

// How a framework dataset is written back: into its referential table if it has one, without the statements that it
// ignores, and with the identity of a new row read into anQId.

#include "sqlserver/update/MSDataSetService.h"
#include "sqlserver/update/MSDataSetUpdater.h"

namespace korvale {

class TnvDataset;

class TnvDatasetUpdater : public TMSDataSetUpdater {
public:
    TnvDatasetUpdater(TMSDataSetService& service, TnvDataset& dataSet);

    // The referential statements are made here, as each record is sent, so that cached updates each get their own.
    int PerformAppend() override;
    int PerformUpdate() override;
    /// An error goes to the update-error hook.
    int PerformDelete() override;

protected:
    int PerformSQL(const QString& sql, TStatementTypes types) override;

private:
    bool Ignores(TStatementTypes types) const;
    bool WritesReferentialTable() const;
    int UserId() const;
    void ReadIdentity() const;

    TnvDataset& FDataSet;
};

class TnvDataSetService : public TMSDataSetService {
public:
    explicit TnvDataSetService(TnvDataset& dataSet);

protected:
    std::unique_ptr<TMSDataSetUpdater> CreateUpdater() override;
};

} // namespace korvale
