#pragma once

// The conditions by which a grid view hides rows. The dataset is not touched.

#include <QList>
#include <QVariant>

namespace korvale {

enum class TGridFilterOperator {
    foEqual,
    foNotEqual,
    foLess,
    foLessEqual,
    foGreater,
    foGreaterEqual,
    foBeginsWith,
    foContains,
    foEndsWith,
    foBlank,
    foNotBlank,
};

inline constexpr int GridFilterOperatorCount = int(TGridFilterOperator::foNotBlank) + 1;

QString OperatorCaption(TGridFilterOperator filterOperator);
bool TakesValue(TGridFilterOperator filterOperator);
/// Whether it looks at the cell's text and not at its value.
bool ComparesText(TGridFilterOperator filterOperator);

class TGridColumn;

struct TGridCondition {
    const TGridColumn* Column = nullptr;
    TGridFilterOperator Operator = TGridFilterOperator::foEqual;
    QVariant Value = {};

    /// Tests the record that the dataset's fields show. Texts compare without case.
    bool Holds() const;
    QString Text() const;
};

struct TGridFilter {
    QList<TGridCondition> Conditions;
    bool MatchAny = false; ///< One condition is enough.

    bool IsEmpty() const { return Conditions.isEmpty(); }
    bool Holds() const;
    bool Uses(const TGridColumn& column) const;
    TGridFilter Without(const TGridColumn& column) const;
    QString Text() const;
};

} // namespace korvale
