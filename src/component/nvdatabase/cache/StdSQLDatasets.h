#pragma once

// Gives a query over a view or a table the statements that write and reread its rows.

#include <QString>

namespace korvale {

class TnvDataset;

/// The user that the built statements write into the audit columns: 0 until the host says otherwise.
int AuditUserId();
void SetAuditUserId(int userId);

/// Builds the four statements from the fields of the open dataset and its `KeyFields`, and makes `table` its
/// referential table. The identity and the ";"-separated `ignoreFields` are left out.
void sqlSetViewUpdate(TnvDataset& dataSet, const QString& table, const QString& ignoreFields);

} // namespace korvale
