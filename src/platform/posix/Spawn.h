#pragma once

#include "platform/Process.h"

namespace korvale {

// Starts the program that the first word names, with the others as its arguments. Null when that fails.
std::unique_ptr<IProcess> Spawn(const QStringList& words, const QString& workDir, bool captureOutput);

} // namespace korvale
