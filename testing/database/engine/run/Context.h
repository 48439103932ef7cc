#pragma once

// The state of one session, and the few things that every statement does with it.

#include "database/engine/query/Binder.h"
#include "database/engine/storage/Transaction.h"

#include <deque>

namespace korvale::testdb {

// What the sessions of one database share.
struct TSharedState {
    QString Name;
    QString Path;
    TCatalog Catalog = {};
    std::atomic<int> NextObjectId = 1001;
};

// A running batch, procedure or function.
struct TFrame {
    QString Procedure = {};
    QHash<QString, TValue> Variables = {};
    QHash<QString, TObject> TableVariables = {};
    QStringList TemporaryTables = {}; // those that it created
    TSqlType ResultType = IntType;
    TValue Result = {};
};

// A procedure's SET statements end with it.
struct TOptions {
    bool NoCount = false;
    bool AbortOnError = false;
    bool FormatOnly = false;
    bool Browse = false;
    QString IdentityInsert = {}; // the table's stored name
};

class TContext : public IEnvironment {
public:
    TContext(TSharedState& shared, const TLogin& login);

    const TSessionFacts& Facts() const override { return Session; }
    int TransactionCount() const override { return Transaction.Count(); }
    TValue Variable(const QString& name) const override { return Frames.back().Variables.value(name); }
    TObject FindObject(const TObjectName& name) const override;
    TCatalog::TObjects Objects() const override { return Shared.Catalog.All(); }

    TTablePtr RequireTable(const TObjectName& name) const;
    void RequireNotCancelled() const;

    // With the expression's own type.
    TArgument Evaluate(const TExpression& expression);
    TValue Evaluate(const TExpression& expression, const TSqlType& type);
    bool Holds(const TExpression& condition);
    void Assign(const TExpression& variable, const TValue& value, const TSqlType& type);

    // These two return the number of rows. `visit` may move from the row.
    std::int64_t ForEachRow(const TBinder& binder, const TBoundQuery& query, const std::function<void(TRow&)>& visit);
    std::int64_t SendRows(const TBinder& binder, const TBoundQuery& query, bool browse = false);
    void ReportCount(TStatementKind kind, std::int64_t count);

    TSharedState& Shared;
    TStorage Storage;
    TCatalog Temporary;
    TTransaction Transaction;
    TSessionFacts Session;
    TOptions Options;
    std::deque<TFrame> Frames;
    IResultSink* Sink = nullptr;
    int TryDepth = 0; // above 0, an error is thrown on in place of reported
    int FunctionDepth = 0;

private:
    TValue ValueOf(const TBinder& binder, const TBound& value);
};

} // namespace korvale::testdb
