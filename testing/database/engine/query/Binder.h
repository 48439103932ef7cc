#pragma once

// Resolves the names and types of one statement, checks it as SQL Server would, and writes it as SQL for SQLite.
// Expressions are in BindExpression.cpp, calls in BindCall.cpp, FROM in BindSource.cpp, the rest in BindQuery.cpp.

#include "database/engine/query/Environment.h"
#include "database/engine/storage/Storage.h"

#include <QHash>
#include <QSet>

namespace korvale::testdb {

struct TBound {
    QString Sql = {};
    TSqlType Type = {};
    bool Nullable = true;
    bool Untyped = false; // the literal NULL, which takes any type
    std::optional<TValue> Constant = {};
    // For a plain column of a table.
    TTablePtr Table = {};
    int Column = 0;
};

struct TBoundColumn {
    QString Name;
    TBound Value;
};

using TBoundColumns = std::vector<TBoundColumn>;

// Its SQL names the columns c0, c1 and so on.
struct TBoundQuery {
    QString Sql;
    TBoundColumns Columns;
};

// Rows that exist only in memory.
struct TRowSet {
    QString Name = {};
    std::vector<TColumnDefinition> Columns = {};
    std::vector<TRow> Rows = {};
};

class TBinder {
public:
    explicit TBinder(IEnvironment& environment);

    TBound Bind(const TExpression& expression);
    TBoundQuery Bind(const TQuery& query);
    // The row id and the columns of the source exposed as `target`, then the items of the query's one select.
    TBoundQuery BindChange(const TQuery& query, const QString& target);
    // The items over rows in memory. The sets run side by side, each under its name.
    TBoundQuery BindOver(const std::vector<TSelectItem>& items, std::vector<TRowSet> sets);
    // An implicit conversion.
    TBound Coerce(const TBound& value, const TSqlType& type);

    const TProgram& Program() const { return FProgram; }
    bool Reads(const TTable& table) const { return FTablesRead.contains(table.StoredName); }

private:
    using TValues = std::span<const TValue>;
    using TCompute = std::function<TValue(TValues)>;
    enum class TCallMode { NullOnNull, Always, Volatile };

    // A source as the expressions of its select see it.
    struct TRange {
        QString Name;
        QString Alias;
        TBoundColumns Columns;
    };

    struct TScope {
        std::vector<TRange> Ranges = {};
        bool AllowsAggregates = false;
        bool HasAggregates = false;
    };

    struct TBoundSelect {
        TBoundColumns Items = {};
        QString Clauses = {}; // from FROM on
        bool Distinct = false;
        bool Limited = false;
        std::vector<TRange> Ranges = {};
    };

    // A common table while its own later selects are bound.
    struct TRecursion {
        QString Name;
        QString StoredName;
        QStringList ColumnNames;
        TBoundColumns Columns = {};
        QString UsedAs = {}; // the alias under which the current select reads it
    };

    struct TCallSite {
        std::vector<TBound> Arguments;
        std::size_t Callback = 0;
    };

    // The names in sight. A view or function starts from none.
    struct TNames {
        std::vector<TScope> Scopes = {};
        std::vector<TCommonTable> CommonTables = {};
        TRecursion* Recursion = nullptr;
        QHash<QString, TBound> Parameters = {};
        int Depth = 0;
    };

    TBound Constant(const TValue& value, const TSqlType& type);
    TBound Call(
        std::vector<TBound> arguments, const TSqlType& type, TCompute compute, TCallMode mode = TCallMode::NullOnNull);
    void AbsorbFirstArgument(std::vector<TBound>& arguments, TCompute& compute) const;
    TBound CoerceFamily(const TBound& value, const TSqlType& type);
    TBound CoerceToText(const TBound& value);
    static TSqlType TypeOfAll(const std::vector<TBound>& values);
    static QString Compared(const TBound& value);
    static QString List(const std::vector<TBound>& values);
    std::vector<TBound> BindAll(const TExpressions& expressions);
    TBound BindVariable(const TExpression& variable);
    TBound BindArithmetic(char16_t operation, TBound left, TBound right);
    TBound BindNegation(const TBound& value);
    TBound BindCast(const TExpression& cast);
    TBound BindCase(const TExpression& choice);
    TBound BindComparison(const QString& operation, const TBound& left, const TBound& right);
    TBound BindLike(const TExpression& like);
    TBound BindIn(const TExpression& in);
    TBoundQuery BindSingleColumn(const TQuery& query);
    TBound BindSubquery(const TQuery& query);

    static bool IsAggregate(const TExpression& expression);
    TBound BindCall(const TExpression& call);
    TBound BindBuiltIn(const TExpression& call);
    TBound BindBuiltInArgument(char kind, const TExpression& argument);
    TBound BindNullHandling(const QString& name, std::vector<TBound> arguments);
    TBound BindAggregate(const TExpression& call);
    TBound BindSum(const TBound& value, const QString& arguments, bool average);
    QString BindWindow(const TWindow& window);
    TBound BindFunction(const TExpression& call);
    std::vector<TBound> BindArguments(const TRoutine& function, const TExpressions& arguments);

    static TBoundColumns ColumnsUnder(const QString& alias, TBoundColumns columns);
    static void NameColumns(TBoundColumns& columns, const QStringList& names, const QString& table);
    QString NewAlias();
    QString BindFrom(const std::vector<TSource>& sources);
    TBoundQuery BindSource(const TSource& source, const QString& alias);
    TBoundQuery BindTable(const TTablePtr& table);
    TBoundQuery BindRoutine(const TRoutine& routine, const TSource& source);
    TBoundQuery BindCommonTable(std::size_t index);
    TBoundQuery BindRowSet(TRowSet rowSet);
    TBoundQuery BindWithin(TNames names, const std::function<TBoundQuery()>& bind);
    static const TBoundColumn* FindColumn(const TScope& scope, const TExpression& column);
    TBound BindColumn(const TExpression& column) const;

    static TBoundQuery Render(const TBoundSelect& select);
    static TBoundSelect Wrap(const TBoundQuery& query);
    TBoundQuery BindCompound(const TQuery& query, TRecursion* recursion);
    TBoundSelect BindMember(const TSelect& select);
    TBound RecursionDepth(const QString& alias);
    void Unify(std::vector<TBoundSelect>& selects);
    TBoundSelect BindSelect(const TSelect& select, const TQuery& ordering);
    std::vector<TSelectItem> ExpandStars(const std::vector<TSelectItem>& items) const;
    QString BindOrder(const std::vector<TOrderItem>& order, const std::vector<TSelectItem>& items,
        const TBoundSelect& select, TExpressions& computed);
    int OrderPosition(
        const TExpression& value, const std::vector<TSelectItem>& items, const TBoundColumns& columns) const;
    QString BindLimit(const TExpressionPtr& count, const TExpressionPtr& offset);
    QString Signature(const TExpression& expression) const;
    void RequireGrouped(const TExpression& expression, const QSet<QString>& groups) const;

    IEnvironment& FEnvironment;
    TProgram FProgram;
    TNames FNames;
    QHash<QString, TCallSite> FCallSites; // by their SQL
    QSet<QString> FTablesRead;
    QSet<QString> FAssignedVariables;
    int FAliasCount = 0;
    int FMaxRecursion = 100;
};

} // namespace korvale::testdb
