#pragma once

// The binary operators + - * / % & | ^ over every type that has them.

#include "database/engine/values/Types.h"

namespace korvale::testdb {

TSqlType ArithmeticType(char16_t operation, const TSqlType& left, const TSqlType& right);

// The operands are not NULL and belong to the family of `type`, which ArithmeticType gave.
TValue Calculate(char16_t operation, const TValue& left, const TValue& right, const TSqlType& type);

} // namespace korvale::testdb
