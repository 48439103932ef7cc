#pragma once

// What depends on the data type of a criterion: the fields that have it, its comparisons and its editor.

#include "dataaccess/filter/FilterStorage.h"
#include "dataset/FieldType.h"

class QWidget;

namespace korvale {

class TCustomEdit;

/// gdtUnknown for a field that cannot be filtered by, such as a memo.
TVoGenericDataType CriterionTypeOf(TFieldType type);

/// In the order in which they are offered.
QList<TVoComparisonOperator> ComparisonsOf(TVoGenericDataType type);
QString ComparisonCaption(TVoComparisonOperator comparison);

/// An editor that shows `value`, a text without its wildcards. Its EditingValue is Null while a number or date is
/// missing.
TCustomEdit* CreateValueEditor(TVoGenericDataType type, const QVariant& value, QWidget* parent);

} // namespace korvale
