#pragma once

// Finds, replaces and removes the criterion on one field in a condition. A field is known by its name, quoted or
// not and in any case; "a" is found in "t.a" too. Sub-selects are passed over: their criteria are their own.

#include <QString>

#include <optional>

namespace korvale {

bool ConditionMentions(QStringView condition, QStringView fieldName);

// No value unless the field's first mention starts a comparison, LIKE, BETWEEN, IN or IS NULL.
// An empty `criterion` removes that one, with the parentheses and NOT around it and its joining word.
std::optional<QString> WithCriterionReplaced(QStringView condition, QStringView fieldName, QStringView criterion);

// Every criterion on the field removed as above, wherever it stands; the field's other mentions stay, as in a
// function's arguments, a CASE or a sub-select. A cut costs about what it takes away, so the cost grows with the
// length of the condition; only a criterion whose value holds others is looked at again after each of their cuts.
QString WithoutCriteria(QStringView condition, QStringView fieldName);

} // namespace korvale
