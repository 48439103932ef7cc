#pragma once

// Small functions that the lookup data layer shares with the controls above it.

#include <QVariant>

namespace korvale {

/// The text up to its first character 0. Throws EVoError when that holds a carriage return.
QString CopySingleLineString(const QString& source);

/// Unassigned and Null each equal only themselves. A text beside a number is read with the process's format settings.
bool VariantsEqual(const QVariant& left, const QVariant& right);

/// Only the difference of two readings has a meaning.
qint64 MillisecondTicks();

} // namespace korvale
