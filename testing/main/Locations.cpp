/*
 * Both functions put a relative path after a directory macro set by the build, with a slash
 * between.
 */
#include "main/Locations.h"

namespace korvale::fixtures {

QString SourcePath(const QString& relativePath)
{
    return QString::fromUtf8(KORVALE_SOURCE_DIR "/") + relativePath;
}

QString BuildPath(const QString& relativePath)
{
    return QString::fromUtf8(KORVALE_BINARY_DIR "/") + relativePath;
}

} // namespace korvale::fixtures
