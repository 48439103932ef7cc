#pragma once

// The field types that stand for the server's types.

#include "dataset/FieldType.h"

namespace korvale {

/// An exact type where one holds every value of such a decimal, else ftFloat.
TFieldType DecimalType(int precision, int scale);

/// From what the catalogue says of a parameter; a negative length is (max).
TFieldType ParamTypeOf(const QString& typeName, int length, int precision, int scale);

} // namespace korvale
