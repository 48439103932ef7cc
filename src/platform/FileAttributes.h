#pragma once

// What depends on a file's attributes. A link is taken as itself, never as what it leads to.

#include <QString>

namespace korvale {

// Where files have no such attributes, those whose name starts with a dot.
bool IsHiddenOrSystem(const QString& path);

// Deletes a file or a link even if it is read-only. What cannot be deleted keeps its attributes.
bool ForceDelete(const QString& path);

} // namespace korvale
