#pragma once

// The one line of text in which a user's filter is kept: criteria in parentheses, joined by " AND ".
//
//     (acName LIKE (gdtString) '%Novak%') AND (adDate >= (gdtDateTime) '2021-03-01') AND (anPrice = (gdtFloat) NULL)
//
// A range has a backspace and "AND" between its bounds. Quotes inside a text are not doubled.

#include "dataaccess/query/Params.h"

#include <QStringList>

#include <optional>

namespace korvale {

enum class TVoComparisonOperator {
    coEquals,
    coDiffers,
    coContains,
    coStarts,
    coEnds,
    coBetween,
    coGTOrEquals,
    coLTOrEquals,
};

enum class TVoFilterValueCount { fvcSingle, fvcRange };

/// One value, or the low and the high bound. Null where none was entered.
using TVoValueArray = QVariantList;

struct TVoStoredCriterion {
    QString FieldName;
    TVoComparisonOperator Comparison = TVoComparisonOperator::coEquals;
    TVoGenericDataType DataType = TVoGenericDataType::gdtString;
    TVoValueArray Values;
};

TVoFilterValueCount FilterValueCount(TVoComparisonOperator comparison);

/// An entered text as it is compared: without "%" of its own, and with those that the comparison stands for.
QString FilterTextPattern(QString text, TVoComparisonOperator comparison);

/// The criterion without its parentheses. Texts are given as entered and written as FilterTextPattern gives them.
QString FormatFilterCriterion(const TVoStoredCriterion& criterion);
/// The storage string of such criteria.
QString JoinFilterCriteria(const QStringList& criteria);

/// The groups of a storage string, each with its parentheses.
QStringList SplitFilterStorage(const QString& storage);
/// Reads one group. Nothing for an unknown operator or type, or a field that is not a plain or qualified identifier.
/// Texts keep their wildcards. Throws EConvertError for a value that is not of its type.
std::optional<TVoStoredCriterion> ParseFilterCriterion(const QString& group);

} // namespace korvale
