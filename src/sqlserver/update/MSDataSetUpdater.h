#pragma once

// Sends the statements that write a dataset's current record to the server, and stores what comes back.
// Every operation returns the number of rows affected: 0 when nothing was sent, -1 when the server does not count.

#include "dataset/Field.h"
#include "sqlserver/update/UpdateStatements.h"

namespace korvale {

class TCustomMSDataSet;
class TMSDataSetService;

class TMSDataSetUpdater {
public:
    explicit TMSDataSetUpdater(TMSDataSetService& service);
    virtual ~TMSDataSetUpdater() = default;
    Q_DISABLE_COPY_MOVE(TMSDataSetUpdater)

    TCustomMSDataSet& DataSet() const;

    virtual int PerformAppend();
    virtual int PerformUpdate();
    virtual int PerformDelete();
    virtual int PerformRefreshRecord();

protected:
    /// Sends one statement with the values of the current record, between the dataset's update-execute steps.
    virtual int PerformSQL(const QString& sql, TStatementTypes types);

private:
    int Perform(TStatementType type);
    const TField* IdentityToRead(const QString& sql, TStatementTypes types) const;
    void StoreRow(const TFieldDefs& columns, const QVariantList& values, const TField* only);

    TMSDataSetService& FService;
};

} // namespace korvale
