#pragma once

// Where this code was loaded from.

#include <QString>

namespace korvale {

// The absolute path, with "/" and none at its end, of the folder that holds the shared library, or the program
// when the code is linked into one. Raises EOSError if the system cannot tell.
QString LibraryFolder();

// From now on the library stays in memory until the process ends, even if the host unloads it.
void KeepLibraryLoaded();

} // namespace korvale
