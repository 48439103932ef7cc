#pragma once

// Calls a stored procedure. Its parameters are read from the server when they are first asked for: "RETURN_VALUE",
// then the procedure's own without their "@". A call gives the outputs, the return value and any rows.

#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

class TMSStoredProc : public TCustomMSDataSet {
    Q_OBJECT

public:
    explicit TMSStoredProc(QObject* owner = nullptr);

    /// As T-SQL writes it, such as "[dbo].[p_list]". Another name closes the dataset and drops the parameters.
    const QString& StoredProcName() const { return FName; }
    void SetStoredProcName(const QString& name);

    /// Finds the parameters, and makes SQL() show the call.
    void PrepareSQL();
    void ExecProc() { Execute(); }

protected:
    void UpdateParams(TParams& params) override;
    TCommand CreateCommand() override;

private:
    QString FName;
    bool FDescribed = false;
};

} // namespace korvale
