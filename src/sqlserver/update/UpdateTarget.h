#pragma once

// The table that a query's changes go to, and which of the result's columns are that table's, read from the text.

#include "sqlserver/ObjectName.h"

#include <QHash>

namespace korvale {

class TUpdateTarget {
public:
    /// `updatingTable` may be empty for the first table of the query. Throws EDAError when there is no table.
    TUpdateTarget(const QString& sql, const QString& updatingTable);

    const TObjectName& Table() const { return *FTable; }
    /// The name that a column of the result has in the table, if the table has it at all.
    /// Empty for an expression, for a column of another table, and where that cannot be told.
    QString ColumnOf(const QString& resultName, const QStringList& allResultNames) const;

private:
    void FindTable(const QString& from, const QString& updatingTable);
    void ReadItem(const QString& item);
    bool IsOwn(const QString& qualifier) const;

    std::optional<TObjectName> FTable;
    /// What the query calls the table; empty when it does not read it directly, and then any column may be its own.
    QString FQualifier;
    QHash<QString, QString> FListed; ///< By the result's name in lower case.
    bool FSelectsAll = false;
    bool FOthersComeFirst = false;
    bool FIsFirstTable = true;
};

} // namespace korvale
