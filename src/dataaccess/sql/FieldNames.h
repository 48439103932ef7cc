#pragma once

// What the name of a column tells.

#include <QString>

namespace korvale {

/// Letters, digits and underscores, not starting with a digit.
bool IsPlainIdentifier(QStringView name);
/// One plain identifier, or several with dots between them.
bool IsQualifiedIdentifier(QStringView name);
/// "acKey" of "m.acKey". An expression is given back whole.
QString UnqualifiedName(const QString& name);

/// "acKey" or "acKeyView": a document's key, which begins with a two-digit year.
bool IsDocumentKeyField(QStringView name);
/// The business system's numeric columns begin with "an".
bool IsNumberField(const QString& name);

} // namespace korvale
