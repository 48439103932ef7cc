#pragma once

// The syntax tree of expressions and queries.

#include "database/Value.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace korvale::testdb {

inline bool SameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// [[database.]schema.]name
struct TObjectName {
    QString Name = {};
    QString Schema = {};
    QString Database = {};

    bool IsTemporary() const { return Name.startsWith(u'#') || Name.startsWith(u'@'); }
    QString Text() const { return Schema.isEmpty() ? Name : Schema + u'.' + Name; }
};

struct TExpression;
struct TQuery;
using TExpressionPtr = std::shared_ptr<const TExpression>;
using TExpressions = std::vector<TExpressionPtr>;
using TQueryPtr = std::shared_ptr<const TQuery>;

struct TOrderItem {
    TExpressionPtr Value;
    bool Descending = false;
};

struct TWindow {
    TExpressions PartitionBy;
    std::vector<TOrderItem> OrderBy;
};

enum class TExpressionKind {
    Literal, // Value, Type
    Null,
    Default,
    DatePart, // Text
    Column, // Text, with its table in Object
    Star, // of the table in Object, or of all
    Variable, // Text, in lower case, and the declared Type
    Arithmetic, // the operator in Text, two operands
    Negation,
    Call, // Object, Operands, Distinct, Window
    Cast, // Type; the value and perhaps a style; Text is "try" if failure gives NULL
    Case, // condition and result in turns, then the ELSE result
    Subquery,
    // The rest are conditions, which T-SQL keeps apart from values.
    Comparison, // the operator in Text
    Logical, // AND or OR in Text
    Not,
    IsNull,
    Like, // the value, the pattern and perhaps an escape character
    In, // the value, then a list or a Query
    Exists,
};

struct TExpression {
    TExpressionKind Kind = TExpressionKind::Null;
    QString Text = {};
    TExpressions Operands = {};
    TObjectName Object = {};
    TSqlType Type = {};
    TValue Value = {};
    TQueryPtr Query = {};
    bool Distinct = false;
    std::shared_ptr<const TWindow> Window = {};

    bool IsCondition() const { return Kind >= TExpressionKind::Comparison; }
};

enum class TJoin { Comma, Cross, Inner, Left, Right, Full };

// A table, view, function call or derived table, and how it joins those before it.
struct TSource {
    TObjectName Object = {};
    bool IsCall = false;
    TExpressions Arguments = {};
    TQueryPtr Query = {};
    QString Alias = {};
    QStringList ColumnNames = {};
    TJoin Join = TJoin::Comma;
    TExpressionPtr On = {};

    QString ExposedName() const { return Alias.isEmpty() ? Object.Name : Alias; }
};

struct TSelectItem {
    TExpressionPtr Value;
    QString Alias = {};
    TExpressionPtr Variable = {}; // assigned in place of returned
};

struct TSelect {
    QString SetOperator = {}; // joins it to the select before: "UNION", "UNION ALL", "EXCEPT", "INTERSECT"
    bool Distinct = false;
    TExpressionPtr Top = {};
    std::vector<TSelectItem> Items = {};
    TObjectName Into = {};
    std::vector<TSource> From = {};
    TExpressionPtr Where = {};
    TExpressions GroupBy = {};
    TExpressionPtr Having = {};
    TQueryPtr Nested = {}; // a query in parentheses, in place of all the above
};

struct TCommonTable {
    QString Name;
    QStringList ColumnNames;
    TQueryPtr Query;
};

struct TQuery {
    std::vector<TCommonTable> With = {};
    std::vector<TSelect> Selects = {};
    std::vector<TExpressions> Rows = {}; // VALUES, in place of Selects
    std::vector<TOrderItem> OrderBy = {};
    TExpressionPtr Offset = {};
    TExpressionPtr Fetch = {};
    bool ForBrowse = false;
    int MaxRecursion = 100;
};

} // namespace korvale::testdb
