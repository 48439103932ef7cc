#pragma once

// A dataset's filter, parsed against its fields:
//
//   anQty >= 1.5 AND NOT (acName LIKE 'a_c%' OR [Due date] IS NULL) AND adDate < '5.3.2016' AND anActive
//
// Comparisons are = <> != < <= > >=, between fields and literals. A literal takes the type of the field beside it.
// As in SQL, a comparison with a Null field is neither true nor false; "= NULL" and "<> NULL" do test for Null.

#include "dataset/DataSetTypes.h"
#include "dataset/Fields.h"

namespace korvale {

class TFilterExpression {
public:
    /// Throws EDatabaseError for bad syntax, an unknown field or a literal that its field cannot hold.
    TFilterExpression(const QString& filter, const TFields& fields, TFilterOptions options);

    /// Whether the record that the fields show passes.
    bool Accepts() const { return FCondition().value_or(false); }

private:
    std::function<std::optional<bool>()> FCondition;
};

/// SQL's LIKE: "%" stands for any text and "_" for any one character; "[%]" is the character itself.
bool MatchesLikePattern(QStringView text, QStringView pattern, Qt::CaseSensitivity sensitivity);

} // namespace korvale
