#pragma once

// Writes the insert, update, delete and refresh statements for a dataset's current record, from what the server
// says of the table. Fields that are not columns of that table are left out.

#include "dataset/Field.h"
#include "sqlserver/update/UpdateStatements.h"
#include "sqlserver/update/UpdateTarget.h"

namespace korvale {

class TCustomMSDataSet;

class TUpdateGenerator {
public:
    explicit TUpdateGenerator(TCustomMSDataSet& dataSet);

    /// Empty when there is nothing to write.
    QString Statement(TStatementType type);

private:
    struct TBoundColumn {
        const TField* Field;
        TFieldDef Column;
    };
    using TColumns = std::vector<TBoundColumn>;

    QString Insert() const;
    QString Update();
    QString Refresh();
    QString KeyCondition(TStatementType type);
    TColumns FindKey() const;
    QStringList PrimaryKey() const;
    std::optional<TColumns> AllOf(const QStringList& columnNames) const;

    TCustomMSDataSet& FDataSet;
    TUpdateTarget FTarget;
    TFieldDefs FTableColumns;
    TColumns FColumns;
    TColumns FKey;
};

} // namespace korvale
