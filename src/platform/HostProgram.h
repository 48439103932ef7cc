#pragma once

// The program that has loaded the library, and the user who runs it.

#include <QString>

namespace korvale {

// The name of the running executable without its folder; empty if the system cannot tell.
QString ProgramFileName();

// The Windows locale id, such as 0x0424 for Slovenian. Elsewhere that of the invariant locale unless the user's
// language is one that the system serves.
int UserLocaleId();

// Asks Windows to keep so many bytes of the process in memory. Other systems have no such limits.
void SetWorkingSetLimits(size_t minimum, size_t maximum);

} // namespace korvale
