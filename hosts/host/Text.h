#pragma once

// Between the host's UTF-8 and the library's UTF-16. The caller frees the results.

#include "library/korvale.h"

// Zeroed memory. Ends the program when there is none.
void* Allocate(size_t count, size_t size);

// A malformed sequence becomes U+FFFD.
KorvaleChar* ToUtf16(const char* text);
char* ToUtf8(KorvaleText text);
