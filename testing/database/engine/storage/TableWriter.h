#pragma once

// Writes rows of one table, whose values have the columns' types already, and names the rule that a row breaks.

#include "database/Engine.h"
#include "database/engine/storage/Catalog.h"
#include "database/engine/storage/Storage.h"

namespace korvale::testdb {

class TTableWriter {
public:
    TTableWriter(TStorage& storage, const TTable& table, TStatementKind kind);

    // Inserts the row, or replaces or deletes the one with that id.
    void Write(const TRow& row, std::int64_t rowId = 0);

    [[noreturn]] void RaiseConflict(const QString& constraint) const;

private:
    QString Verb() const;
    QString Sql() const;
    void RequireValues(const TRow& row) const;
    void RequireUnique(const TIndex& index, const TRow& row, std::int64_t rowId) const;

    TStorage& FStorage;
    const TTable& FTable;
    TStatementKind FKind;
    TCursor FCursor;
};

} // namespace korvale::testdb
