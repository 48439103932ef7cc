#pragma once

// Turns the values given for some columns into whole rows, with identity and defaults, and inserts them.

#include "database/engine/run/Context.h"
#include "database/engine/storage/TableWriter.h"

namespace korvale::testdb {

// The positions of the named columns, each allowed once.
std::vector<int> ColumnPositions(const TTable& table, const QStringList& names);

// Checks the whole table, after a statement's writes.
void RequireChecksHold(TContext& context, const TTable& table, const TTableWriter& writer);

class TInserter {
public:
    // No names stand for all columns but the identity.
    TInserter(TContext& context, TTablePtr table, const QStringList& names);

    // These three add rows.
    void AddValues(const std::vector<TExpressions>& rows);
    void AddDefaults();
    void AddQuery(const TBinder& binder, const TBoundQuery& query);
    // Returns their number.
    std::int64_t Finish();

    // If set, it receives each row as stored.
    std::vector<TRow>* Written = nullptr;

private:
    void RequireWidth(std::size_t width) const;
    TValue DefaultOf(int column);
    void Add(TRow& values);

    TContext& FContext;
    TTablePtr FTable;
    TTableWriter FWriter;
    std::vector<int> FGiven;
    std::vector<int> FOmitted;
    std::optional<std::int64_t> FLastIdentity;
    std::int64_t FCount = 0;
};

} // namespace korvale::testdb
