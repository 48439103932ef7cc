#pragma once

// CAST, CONVERT and the implicit conversions.

#include "database/engine/values/Types.h"

namespace korvale::testdb {

constexpr int NoStyle = -1;

// Raises the error for a pair of types that no value converts between.
void RequireConvertible(const TSqlType& from, const TSqlType& to, bool isExplicit);

// Fails on bad input and overflow, but cuts text and bytes silently.
TValue Convert(const TValue& value, const TSqlType& from, const TSqlType& to, int style = NoStyle);

// Also checks the pair of types, unless the value is NULL.
TValue ConvertImplicitly(const TValue& value, const TSqlType& from, const TSqlType& to);

// Implicitly, for a value on its way into a column: losing more than trailing blanks is an error.
TValue ConvertForStorage(const TValue& value, const TSqlType& from, const TSqlType& to);

// What is left of a text in code page 1250.
QString ToCodePage(const QString& text);

} // namespace korvale::testdb
