#pragma once

#include <QString>

#include <optional>

namespace korvale {

/// The field with this index, counted from 1, of a text split at the delimiter; empty if there are fewer fields, and
/// the whole text for an index below 1. A delimiter between two quotes does not count; the quotes stay in the result.
QString ExtractDelimitedField(QStringView text, int index, QChar delimiter, std::optional<QChar> quote = std::nullopt);

} // namespace korvale
