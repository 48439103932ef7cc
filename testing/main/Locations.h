#pragma once

// Where a test finds the checkout and what was built from it.

#include <QString>

namespace korvale::fixtures {

QString SourcePath(const QString& relativePath);
QString BuildPath(const QString& relativePath);

} // namespace korvale::fixtures
