#pragma once

// Writes names and values into the text of a filter so that neither can change its meaning.

#include <QString>
#include <QVariant>

namespace korvale {

class TField;

/// In brackets, unless it is one word.
QString FilterFieldName(const QString& name);

/// The value as one literal to compare with the field; NULL for Null and Unassigned. A text that already is exactly one
/// quoted literal is kept. Raises EConvertError if the field is numeric and the value is no number.
QString FilterLiteral(const TField& field, const QVariant& value);

} // namespace korvale
