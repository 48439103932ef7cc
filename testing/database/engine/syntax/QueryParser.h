#pragma once

// The grammar of expressions (ExpressionParser.cpp) and of queries (QueryParser.cpp).

#include "database/engine/syntax/TokenStream.h"

#include <QHash>

namespace korvale::testdb {

class TQueryParser : public TTokenStream {
public:
    using TTokenStream::TTokenStream;

    // A variable is known from its declaration to the end of the batch, whichever way control flows.
    void DeclareVariable(const QString& name, const TSqlType& type);

protected:
    static TExpressionPtr Node(TExpression expression);

    TExpressionPtr Value();
    TExpressionPtr Condition();
    TExpressionPtr Variable();
    TExpressions ParenthesisedValues();
    TExpressionPtr ValueOrDefault();
    bool AtAssignmentOperator(int ahead) const;
    // "= value", or "+= value" and its kin, which apply to `target`.
    TExpressionPtr AssignedValue(const TExpressionPtr& target);
    TExpressionPtr Unary();

    std::vector<TCommonTable> CommonTables();
    TQuery Query();
    TQueryPtr Subquery();
    TQuery ValueRows();
    TSelectItem SelectItem();
    TExpressionPtr Top();
    std::vector<TSource> From();
    void TableHints();
    void QueryHints(TQuery& query);

private:
    TExpressionPtr RequireValue(TExpressionPtr expression) const;
    TExpressionPtr RequireCondition(TExpressionPtr expression) const;
    TExpressionPtr Disjunction();
    TExpressionPtr Conjunction();
    TExpressionPtr Negation();
    TExpressionPtr Predicate();
    TExpressionPtr NegatablePredicate(const TExpressionPtr& left);
    TExpressionPtr Sum();
    TExpressionPtr Product();
    TExpressionPtr Primary();
    TExpressionPtr Literal();
    TExpressionPtr Case();
    TExpressionPtr Cast();
    TExpressionPtr Convert();
    TExpressionPtr ColumnOrCall();
    TExpressionPtr Call(const TObjectName& function);

    TSelect Select();
    std::vector<TOrderItem> OrderItems();
    TSource Source();
    std::optional<TJoin> JoinOperator();
    QString Alias();

    QHash<QString, TSqlType> FVariables;
};

} // namespace korvale::testdb
